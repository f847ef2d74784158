/*
 * Holds the player's money, bag room and numericals, and reports reads of them to one replaceable
 * watcher per kind. A numerical lies in a map under its packed type and subtype, and the getters
 * for stage, rank, camp and settings go through GetNumerical, so the watcher hears of those reads
 * too. SetNumerical writes the map alone, while UpdateNumerical sends a request. Time limits lie
 * in a second map under the same keys.
 */
#include "game/player/player_unit.h"

#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/records/player_records.h"
#include "game/player/guide_manager.h"
#include "game/player/numerical_reads.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kBagFull{599};

// A function-local static is built on first use, so a watcher can be registered even during the
// start-up of another file's statics.
NumericalReadWatcher& ReadWatcher() {
    static NumericalReadWatcher watcher;
    return watcher;
}

MoneyReadWatcher& MoneyWatcher() {
    static MoneyReadWatcher watcher;
    return watcher;
}

ItemReadWatcher& ItemWatcher() {
    static ItemReadWatcher watcher;
    return watcher;
}

}  // namespace

// Replaces the previous watcher; there is no list of them.
void WatchNumericalReads(NumericalReadWatcher watcher) {
    ReadWatcher() = std::move(watcher);
}

void WatchMoneyReads(MoneyReadWatcher watcher) {
    MoneyWatcher() = std::move(watcher);
}

void WatchItemReads(ItemReadWatcher watcher) {
    ItemWatcher() = std::move(watcher);
}

void NoteItemRead(u32 itemID) {
    if (const auto& watcher = ItemWatcher()) watcher(itemID);
}

PlayerUnit::PlayerUnit() = default;
PlayerUnit::~PlayerUnit() = default;

void PlayerUnit::SetScene(SceneRuleType type, u16 index) {
    _sceneType = type;
    _sceneIdx = index;
}

u64 PlayerUnit::GetMoney(MoneyType type) const {
    if (const auto& watcher = MoneyWatcher()) watcher(*this, type);
    return ValueAt(_money, ToNumber(type));
}

void PlayerUnit::UpdateMoney(MoneyType type, u64 value) {
    // Where At gives null for the type, the call changes nothing.
    if (u64* balance = At(_money, ToNumber(type))) *balance = value;
}

bool PlayerUnit::CheckBag(u32 checkCount, bool broadcast) const {
    const u64 held = _itemContainer.GetItemCount(0, ItemContainerType::EquipBag);
    // The sum is 64 bits wide, so a large `checkCount` cannot wrap around. With 100 grids and 98
    // pieces held, 2 more fit exactly and 3 do not.
    if (held + checkCount <= GetNumerical(NumericalType::BackpackGridCount)) return true;

    if (broadcast) {
        OpenPanel(PanelEnum::SmeltPanel);
        AddBroadcast(TextOf(kBagFull));
    }
    return false;
}

u32 PlayerUnit::GetNumerical(NumericalType type, Subtype subtype) const {
    if (const auto& watcher = ReadWatcher()) watcher(*this, type, subtype);
    // A find, unlike `[]`, files no entry, so reading an absent value does not make
    // ContainNumerical true. Only that method tells a stored 0 from a missing value.
    const auto found = _numericals.find(NumericalKey(type, subtype));
    return found != _numericals.end() ? found->second : 0;
}

void PlayerUnit::SetNumerical(NumericalType type, Subtype subtype, u32 value) {
    _numericals[NumericalKey(type, subtype)] = value;
}

bool PlayerUnit::ContainNumerical(NumericalType type, Subtype subtype) const {
    if (const auto& watcher = ReadWatcher()) watcher(*this, type, subtype);
    return _numericals.contains(NumericalKey(type, subtype));
}

void PlayerUnit::UpdateNumerical(NumericalType type, Subtype subType, u32 value) {
    // Stored before the request goes out, so that code reading the setting right after this call
    // sees the new value.
    if (type == NumericalType::ClientSaveValues) SetNumerical(type, subType, value);
    PlayerMsgSender::UpdateNumerical(type, subType, value);
}

bool PlayerUnit::ExecNumericalOperator(NumericalType type, Subtype subType, u32 value, bool isPrompt) {
    // Looks up the row one level above the stored one: at level 4 it needs the row for 5, and no
    // row means there is nothing to advance to. `value` plays no part in the checks and is passed
    // on as given. The materials are looked at only once the conditions hold. True means that the
    // request was sent, not that the server granted it.
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(type, subType, GetNumerical(type, subType) + 1);
    if (!next || !_itemContainer.CheckItemByList(next->needNumerical, isPrompt) ||
        !_itemContainer.CheckItemByList(next->materials, isPrompt)) {
        return false;
    }
    UpdateNumerical(type, subType, value);
    return true;
}

bool PlayerUnit::IsSettingOn(ClientSaveType setting) const {
    // Exactly 1 counts as on; an absent setting reads as 0 and is off.
    return GetNumerical(NumericalType::ClientSaveValues, setting) == 1;
}

TimeLimitData* PlayerUnit::GetNumericalTimeLimit(NumericalType type, Subtype subType) {
    const auto found = _numericalsTimeLimit.find(NumericalKey(type, subType));
    // The pointer leads into the map. It survives the adding of other entries, but not
    // ClearNumericalTimeLimit for the same key.
    return found != _numericalsTimeLimit.end() ? &found->second : nullptr;
}

void PlayerUnit::ClearNumericalTimeLimit(NumericalType type, Subtype subType) {
    _numericalsTimeLimit.erase(NumericalKey(type, subType));
}

void PlayerUnit::AddTimeLimitData(const StTimeLimitData& stData) {
    // A second limit for the same key overwrites the first in place.
    _numericalsTimeLimit[NumericalKey(stData.type, stData.subType)] = {
        .type = stData.type,
        .subtype = stData.subType,
        .createTime = stData.createTime,
        .durationTime = stData.durationTime,
    };
}

u32 PlayerUnit::passLevelID() const {
    return std::max(GetNumerical(NumericalType::PassLevelID), 1u);
}

u32 PlayerUnit::arenaHistoryRank() const {
    // A rank set on the unit wins, and 0 stands for none: with 0 set and 35 in the numerical, the
    // result is 35.
    return _arenaHistoryRank != 0 ? _arenaHistoryRank : GetNumerical(NumericalType::MiscNumerical, MiscType::ArenaRank);
}

u32 PlayerUnit::crossWarCamp() const {
    return GetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleCamp);
}

u32 PlayerUnit::crossWarCityTime() const {
    return GetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyTime);
}

void PlayerUnit::UpdateGuideID(u32 guideID, bool save) {
    _guideID = guideID;
    if (guideID == 0) GuideManager::Inst().FinishGuide();
    if (save) UpdateNumerical(NumericalType::ClientSaveValues, ClientSaveType::GuideID, guideID);
    // Comes last, so that listeners already find the new step in the unit and, if saved, in the
    // settings.
    Dispatch<EventTypes::UpdateGuide>();
}

}  // namespace ombrix
