/*
 * Keeps the buffs of a unit by id and raises `BuffIconEvent` when one comes or goes. Refreshing
 * and clearing raise no event, and no timer runs here.
 */
#include "game/battle/buff_container.h"

#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/types/event_types.h"

namespace ombrix {

// Keeps pointers to the configuration rows and copies nothing, so the rows must outlive the buff.
BuffData::BuffData(const DCBuff& buffCfg)
    : _buffCfg(&buffCfg), _buffEx(DataConfigExtraFactory::GetBuffEx(buffCfg.id)) {}

u32 BuffData::id() const {
    return _buffCfg->id;
}

std::span<const BuffAffectData> BuffData::affects() const {
    // A buff without an extra row has no effects, so `HasBuff` does not find it by type.
    if (!_buffEx) return {};
    return _buffEx->affects;
}

u32 BuffData::buffCD() const {
    // An interval of 500 and a count of 4 make 2000 ms.
    return _buffCfg->interval * _buffCfg->count;
}

void BuffContainer::AddBuff(u32 buffID) {
    const DCBuff* row = DataConfigFactory::GetBuff(buffID);
    if (buffID == 0 || !row || _buffs.contains(row->id)) return;

    const auto buff = std::make_shared<BuffData>(*row);
    buff->startTime = OmbrixTime::time();
    _buffs[row->id] = buff;
    StartBuffAffect(*buff);
    Dispatch<EventTypes::BuffIconEvent>(true, buff);
}

void BuffContainer::UpdateBuff(u32 buffID) {
    if (const BuffPtr buff = GetBuffData(buffID)) buff->startTime = OmbrixTime::time();
}

void BuffContainer::RemoveBuff(u32 buffID) {
    // This pointer keeps the buff alive past the erase, so the event can still carry it while the
    // container no longer lists it.
    const BuffPtr buff = GetBuffData(buffID);
    if (!buff) return;
    CloseBuffAffect(*buff);
    _buffs.erase(buffID);
    Dispatch<EventTypes::BuffIconEvent>(false, buff);
}

void BuffContainer::ClearBuffAffect() {
    for (const auto& [id, buff] : _buffs) CloseBuffAffect(*buff);
    _buffs.clear();
}

bool BuffContainer::HasBuff(BuffAffectType type) const {
    if (type == BuffAffectType::None) return false;
    for (const auto& [id, buff] : _buffs) {
        if (std::ranges::count(buff->affects(), type, &BuffAffectData::type) > 0) return true;
    }
    return false;
}

}  // namespace ombrix
