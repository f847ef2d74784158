#pragma once

// What the scene displays of the timed activities show of the activity's daily tasks. The tasks count one score
// towards rising goals, so the goal is that of the first task still to claim and the progress that of the last.

#include <string>

#include "game/player/task_data.h"

namespace ombrix {

struct SceneTask {
    TaskPtr task;  // null when every task has been claimed
    u32 cur = 0;
    u32 max = 0;
};

/// The task to show from a list that is not empty.
SceneTask ShownSceneTask(const TaskList& tasks);
/// The progress towards the goal: red while short of it, green once there.
std::string SceneTaskProgress(const SceneTask& shown);
/// Claims a finished task, or tells the player that it is not finished; nothing for no task or a claimed one.
void ClaimSceneTask(const TaskPtr& task);

}  // namespace ombrix
