#pragma once

#include <memory>
#include <span>

#include "game/types/affect_data.h"
#include "host/base/ordered_map.h"

namespace ombrix {

class BattleUnit;
struct DCBuff;
struct DCBuffEx;

/// One buff on one unit.
class BuffData {
public:
    explicit BuffData(const DCBuff& buffCfg);

    u32 id() const;
    const DCBuff& buffCfg() const { return *_buffCfg; }
    std::span<const BuffAffectData> affects() const;
    /// Its whole duration, in milliseconds.
    u32 buffCD() const;

    /// Engine seconds at which it was added or last refreshed.
    float startTime = 0;

private:
    const DCBuff* _buffCfg;
    const DCBuffEx* _buffEx;
};

using BuffPtr = std::shared_ptr<BuffData>;

/// The buffs on a unit. They stay until they are removed, whatever their duration.
class BuffContainer {
public:
    explicit BuffContainer(BattleUnit& owner) : _owner(owner) {}

    BattleUnit& owner() const { return _owner; }

    /// Ignores an unknown buff, and one that is on the unit already.
    void AddBuff(u32 buffID);
    /// Restarts its clock.
    void UpdateBuff(u32 buffID);
    void RemoveBuff(u32 buffID);
    /// Removes them all without an event.
    void ClearBuffAffect();

    BuffPtr GetBuffData(u32 buffID) const { return _buffs.Get(buffID); }
    const OrderedMap<u32, BuffPtr>& GetAllBuff() const { return _buffs; }
    bool HasBuff(BuffAffectType type) const;
    /// Whether this very object is on the unit.
    bool IsExitBuff(const BuffPtr& data) const { return data && GetBuffData(data->id()) == data; }

    // The server works every effect into the numbers that it sends, and a buff has no look of its own.
    void StartBuffAffect(const BuffData&) {}
    void CloseBuffAffect(const BuffData&) {}
    void AddBuffEffect(const BuffData&) {}
    void RemoveBuffEffect(const BuffData&) {}

private:
    BattleUnit& _owner;
    OrderedMap<u32, BuffPtr> _buffs;
};

}  // namespace ombrix
