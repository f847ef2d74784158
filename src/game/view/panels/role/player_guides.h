#pragma once

#include "host/base/types.h"

// The steps of the guide table that point into `PlayerPanel`.
namespace ombrix::player_guide {

inline constexpr u32 kEquipAll = 12;
inline constexpr u32 kLeaveRole = 13;
inline constexpr u32 kUpgradeSkills = 22;
inline constexpr u32 kLeaveSkills = 23;
inline constexpr u32 kLeaveAdvance = 73;

}  // namespace ombrix::player_guide
