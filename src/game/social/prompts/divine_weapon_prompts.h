#pragma once

#include "game/types/numerical_enums.h"

// Red-dot checks of one divine weapon. All but the first are false for a weapon that is not owned.
namespace ombrix::prompt {

/// Whether it can be activated or raised, or any of the checks below holds.
bool ShenQiItem(u32 itemID);

// Whether its spirit, its awakening or its origin can rise.
bool ShenQiJiLing(u32 itemID);
bool ShenQiAwake(u32 itemID);
bool ShenYuan(u32 itemID);
/// Whether refining can still improve it, and the bag holds something to refine with.
bool LianShen(u32 itemID);
/// Whether its soul can be condensed, or one of its three soul lines can rise.
bool ShenQiYuanHun(u32 itemID);
bool YuanHun(NumericalType soulLine, u32 itemID);

}  // namespace ombrix::prompt
