#pragma once

#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "game/types/item_records.h"

namespace ombrix {

/// Holds back the announcement of gains: a battle's drops until its result is closed, and the rewards of a trigger
/// until the panel that lists them is. Gains of the same thing are summed.
class DropManager : public OmbrixSingleton<DropManager> {
public:
    using Gains = std::vector<BroadcastCapitalData>;

    void AddDropBroadcasts(u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality, TriggerType trigger);
    const Gains& GetDropBroadcasts() const { return _dropBroadcasts; }
    /// Announces the drops and forgets them.
    void ClearDropBroadcast();

    void AddRewardBroadcasts(u32 id, u32 subType, CapitalType type, u64 count, EquipQuality quality,
                             TriggerType trigger);
    const Gains& GetRewardBroadcasts(TriggerType trigger) { return _rewardBroadcastDic[trigger]; }
    /// Announces a trigger's rewards and forgets them.
    void ClearRewardBroadcasts(TriggerType trigger);

    /// Raises `AddDrop` for a gain, and keeps nothing.
    void AddDrop(u32 id, u32 subType, CapitalType type, u32 count, EquipQuality quality);

    /// Forgets every pending gain without announcing it.
    void Reset();

private:
    Gains _dropBroadcasts;
    std::map<TriggerType, Gains> _rewardBroadcastDic;
};

}  // namespace ombrix
