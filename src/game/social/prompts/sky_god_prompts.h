#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/prompt_type.h"

// Red-dot checks of one sky god.
namespace ombrix::prompt {

/// Points the talent, destiny and awakening dots at an owned god, and says whether any of them is lit.
/// They show at the next `UpdateRedPoint`.
bool SkyGodTalent(u32 godID);
/// Writes to `tab` whether the god can rise in a line; for god 0, whether any god can.
void SkyGodTalentTab(PromptType tab, NumericalType line, u32 godID);
/// Whether the god's next breakthrough is within reach.
bool SkyGodBreakThrough(u32 godID);
/// Whether the god's sacred beast can be fed or, once it is full, raised.
bool SkyGodShengShou(u32 godID);

}  // namespace ombrix::prompt
