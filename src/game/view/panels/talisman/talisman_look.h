#pragma once

#include "game/player/item_data.h"
#include "host/ui/view.h"

namespace ombrix {

/// Fills the "Quality" frame, the "Icon" and the "Name" that every kind of talisman cell has.
void ShowTalismanLook(ui::View cell, const ItemData& talisman);

}  // namespace ombrix
