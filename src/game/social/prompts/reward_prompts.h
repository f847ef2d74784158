#pragma once

#include "game/player/task_data.h"

// Red-dot checks of task rewards and the VIP pages.
namespace ombrix::prompt {

/// Whether a task of the list can be claimed.
bool AchievementPrompt(const TaskList& tasks);
/// The same for the tasks of a kind. With `isHave`, each task stands for the equipment slot of its position, and is
/// passed over once that slot holds something better than red.
bool CheckTaskReward(TaskType type, TaskSubType subType, bool isHave = false);

/// Whether the gift of a VIP level (from 1) can be bought. Asks for the shop's goods until they have come.
bool VipGift(i32 page);
/// Whether the reward of a VIP level can be claimed; for page 0, that of any level.
bool VipPrivileges(i32 page);

}  // namespace ombrix::prompt
