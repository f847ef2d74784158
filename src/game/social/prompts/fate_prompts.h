#pragma once

#include <set>

#include "game/types/item_enums.h"

// Red-dot checks of the fate stones.
namespace ombrix::prompt {

/// Whether a stone in the slots from `first` to before `end` can rise, or a spare one can fill an empty slot.
bool Fate(EquipType first, EquipType end, bool hasSpareStone);
// Whether a worn stone can be strengthened or awakened.
bool FateIntensify();
bool FateAwake();
/// Whether the bag holds three red stones.
bool FateSynthesise();
/// The item subtypes of the stones that are worn in the other slots.
std::set<u32> HasFateEquipType(EquipType slot);

}  // namespace ombrix::prompt
