#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ui/view.h"

// The strip of featured companions that drifts by itself across a draw screen.
namespace ombrix {

/// How often the strip takes a step, in milliseconds.
inline constexpr u32 kFeaturedStripStep = 500;

/// Fills the scroll view `strip`, whose "Grid" is a wrap-around list, with a "HeadItem" row for each entry of `items`
/// (an item id as text) whose item and companion (the item's `shape`) are in the tables: the item's quality frame and
/// the companion's icon. A tap hands `onTap` the companion that the row shows, also once the list has recycled it.
void ShowFeaturedStrip(Owner owner, ui::View strip, std::vector<std::string> items, std::function<void(u16)> onTap);

/// One step of the drift: the strip springs 200 units to the left of where it stands, with `strength`; a step replaces
/// the one under way.
void StepFeaturedStrip(ui::View strip, float strength);

}  // namespace ombrix
