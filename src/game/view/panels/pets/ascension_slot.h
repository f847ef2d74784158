#pragma once

#include <string_view>

#include "game/types/item_enums.h"
#include "host/ui/view.h"

namespace ombrix {

/// A slot of the saintess's ascension as its rows show it: the piece worn there, its grade and quality frame, or the
/// slot's own empty look, greyed.
void ShowAscensionSlot(ui::View row, EquipType slot, std::string_view icon, std::string_view grade);

}  // namespace ombrix
