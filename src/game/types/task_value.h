#pragma once

#include <vector>

#include "game/types/task_enums.h"
#include "host/base/ordered_map.h"

namespace ombrix {

/// What one target of a task or an activity asks for.
struct TaskValue {
    TaskUpdateType type = TaskUpdateType::None;
    u32 value = 0;
    u32 maxValue = 0;
    std::vector<u32> dataValues{};
};

/// By TaskTargetKey, in the order written.
using TaskTargets = OrderedMap<u32, TaskValue>;

/// The parts are not masked: one that is too wide runs into its neighbour.
constexpr u32 TaskTargetKey(TaskTargetType type, u32 subtype, u32 id) {
    return static_cast<u32>(type) << 24 | subtype << 16 | id;
}

}  // namespace ombrix
