/*
 * Collects gains and passes them to `BroadcastManager` as one list when the pending list is
 * cleared. Drops share a single list, while rewards have one for each trigger. `AddDrop` stands
 * apart from both: it raises its event at once.
 */
#include "game/battle/drop_manager.h"

#include "engine/event/event_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/battle_records.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

/// A gain that is listed already keeps its quality and its trigger.
void AddTo(DropManager::Gains& gains, const BroadcastCapitalData& gain) {
    // Keeps a gain of nothing from becoming an entry of its own.
    if (gain.count() == 0) return;
    for (BroadcastCapitalData& listed : gains) {
        // Two of an item and later three more become one entry of five. The same id with another
        // type or sub type is listed separately.
        if (listed.itemID() == gain.itemID() && listed.subType() == gain.subType() && listed.type() == gain.type()) {
            listed.SetCount(listed.count() + gain.count());
            return;
        }
    }
    gains.push_back(gain);
}

}  // namespace

void DropManager::AddDropBroadcasts(u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality,
                                    TriggerType trigger) {
    AddTo(_dropBroadcasts, {id, subType, type, count, quality, trigger});
}

void DropManager::ClearDropBroadcast() {
    // The list is emptied before the call, so gains that arrive during the announcement start a
    // new one.
    BroadcastManager::Inst().AddItemListBroadcast(std::exchange(_dropBroadcasts, {}));
}

void DropManager::AddRewardBroadcasts(u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality,
                                      TriggerType trigger) {
    AddTo(_rewardBroadcastDic[trigger], {id, subType, type, count, quality, trigger});
}

void DropManager::ClearRewardBroadcasts(TriggerType trigger) {
    // The list is passed before the erase, as the reference points into the map. For a trigger
    // without rewards the lookup creates an empty list, which the erase removes again.
    BroadcastManager::Inst().AddItemListBroadcast(GetRewardBroadcasts(trigger));
    _rewardBroadcastDic.erase(trigger);
}

void DropManager::AddDrop(u32 id, u32 subType, CapitalType type, u32 count, EquipQuality quality) {
    if (count != 0) Dispatch<EventTypes::AddDrop>(std::make_shared<DropData>(id, subType, type, count, quality));
}

void DropManager::Reset() {
    _dropBroadcasts.clear();
    _rewardBroadcastDic.clear();
}

}  // namespace ombrix
