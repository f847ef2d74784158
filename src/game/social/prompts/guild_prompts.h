#pragma once

#include "host/base/types.h"

// Red-dot checks of the guild screen.
namespace ombrix::prompt {

/// Guild skills are numbered from 0, the advanced ones from here.
constexpr u32 kFirstAdvancedTroopsSkill = 100;

/// Whether a donation is left today, and can be paid for.
bool TroopsContribution();
/// Whether applicants are waiting for the main player's decision.
bool TroopsApply();
/// Whether one of the skills from `firstIndex` on is below `maxLevel` and can be paid for.
bool TroopsSkillPrompt(u32 firstIndex, u32 maxLevel);

}  // namespace ombrix::prompt
