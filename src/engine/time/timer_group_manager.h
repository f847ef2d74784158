#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "engine/time/timer_group.h"

namespace ombrix {

/// Keeps started groups for code that holds only their ids.
class TimerGroupManager : public OmbrixSingleton<TimerGroupManager> {
public:
    /// Starts a group of these rules and gives its id; 0 for an empty or malformed text.
    u32 Start(std::string_view timeStr);
    /// Null for an unknown id.
    std::shared_ptr<TimerGroup> GetGroup(u32 id) const;
    void Stop(u32 id);
    void Remove(u32 id);
    /// Removes every group.
    void Destroy();

private:
    std::unordered_map<u32, std::shared_ptr<TimerGroup>> _groups;
};

}  // namespace ombrix
