#pragma once

#include "host/base/types.h"

// Red-dot checks of one spirit child.
namespace ombrix::prompt {

constexpr u32 kAnyYuHunSlot = 9;

/// The dot on its card in the spirit pages: activation, or else skills, spirit slots, soul gems and talent.
bool LingTongItem(u32 childID);
/// Whether it can be activated or raised.
bool LingTongAttrTab(u32 childID);
/// Whether one of its spirit slots can rise.
bool YuLingItem(u32 childID);
/// Whether the soul gem in a slot (0 to 5) can rise, or the bag has one for the empty slot.
bool YuHunItem(u32 childID, u32 slot = kAnyYuHunSlot);
/// Whether its talent can rise.
bool TianFu(u32 childID);

}  // namespace ombrix::prompt
