#pragma once

#include "host/base/types.h"
#include "host/ui/view.h"

// A pet's name as its cards show it: the name in its quality's colour, with the letters of its grade just before it.
namespace ombrix {

/// Writes the name (the one the player chose, else its kind's) and the grade, and sets the grade beside the name.
void ShowPetName(ui::View name, ui::View quality, u32 petID);
/// Puts the grade's letters 15 px before the name's left edge, at the name's height; for a name that has changed.
/// The grade's grid is aligned on its right.
void PlacePetQuality(ui::View name, ui::View quality);

}  // namespace ombrix
