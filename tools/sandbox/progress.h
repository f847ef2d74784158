#pragma once

#include "game/net/records/task_records.h"
#include "game/types/task_value.h"

// How far the role has come with the targets of tasks and activities.
namespace ombrix::sandbox {

class Game;

/// For the targets that cannot be read off the role, as its level or its stage can: waves beaten, items smelted ...
void CountDeed(Game& game, TaskTargetType type, u32 count = 1);

struct Progress {
    std::vector<StTaskProgress> targets;  ///< None goes beyond what it asks for.
    bool completed = true;
};

/// `AdvancedLevel` and `AssistLevel` name their numerical type as the target's id.
Progress ProgressOf(Game& game, const TaskTargets& targets);

/// Records a task as claimed, without its reward.
void MarkClaimed(Game& game, u16 taskID);
bool IsClaimed(Game& game, u16 taskID);

/// Offers an activity; call it while the role is set up. Its `targets`, `needCapitals` and `rewards` work at once.
void AddActivity(Game& game, StDynTaskData definition);

}  // namespace ombrix::sandbox
