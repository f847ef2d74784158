#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/prompt_type.h"

// Red-dot checks of one star lord.
namespace ombrix::prompt {

/// Points the aptitude, enlightenment and meridian dots at an owned lord, and says whether any of them is lit. `type`
/// is one of the three, or `XingJunZiZhi` for all. They show at the next `UpdateRedPoint`.
bool XingJunZiZhi(PromptType type, u32 lordID);
/// Whether the lord's stars or immortal tool can rise.
bool XingJunShengXingItem(NumericalType line, u32 lordID);
/// Whether the bag holds anything that star lords are raised with.
bool HasXingJunMaterial();

}  // namespace ombrix::prompt
