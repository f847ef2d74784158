#pragma once

#include "game/types/task_enums.h"

// Red-dot checks of the activities that the server defines.
namespace ombrix::prompt {

/// Whether a running activity of the type has a reward to claim by hand, or with `isBuy` an offer to take.
/// `isCheckRewardTime` counts a reward only during its time for claims.
bool UpdateDynTask(DynTaskType activityType, bool isBuy = false, bool isCheckRewardTime = false);
/// Whether the growth package is on sale and has a reward to claim.
bool GrowthPackage();

}  // namespace ombrix::prompt
