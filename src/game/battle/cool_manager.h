#pragma once

#include <map>

#include "engine/core/singleton.h"
#include "engine/time/timer_node.h"
#include "host/base/types.h"

namespace ombrix {

enum class CoolType : u8 { Skill, Consume };

/// The cool-downs of units: of one skill or item (`subID`), and of its whole group (0 for none). Each is a timer that
/// is held under a key until it runs. Times are milliseconds.
class CoolManager : public OmbrixSingleton<CoolManager> {
public:
    /// Starts, or restarts, those of the two whose duration is not 0. Returns `id` when the single one started, else
    /// the key of the group's, else 0.
    u64 Add(CoolType type, u32 id, u16 subID, u32 cd, u8 group, u32 groupCD);
    bool IsCooling(CoolType type, u32 id, u16 subID, u8 group) const;

    void Remove(CoolType type, u32 id, u16 subID, u8 group);
    void RemoveCool(CoolType type, u32 id, u16 subID);
    void RemoveGroupCool(CoolType type, u32 id, u16 subID, u8 group);

    /// The earlier start of the two; 0 when neither runs.
    u64 GetStartTime(CoolType type, u32 id, u16 subID, u8 group) const;
    /// The longer of the two full durations, not the time left; 0 when neither runs.
    float GetCD(CoolType type, u32 id, u16 subID, u8 group) const;

private:
    /// By unit id and key.
    using Table = std::map<std::pair<u32, u32>, TimerHandle>;

    TimerHandle SingleTimer(CoolType type, u32 id, u16 subID) const;
    TimerHandle GroupTimer(CoolType type, u32 id, u8 group) const;

    Table _cools;
    Table _coolGroups;
};

}  // namespace ombrix
