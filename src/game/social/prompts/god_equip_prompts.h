#pragma once

#include "game/types/item_enums.h"
#include "game/types/tab_enums.h"

// Red-dot checks of the god equipment.
namespace ombrix::prompt {

/// The dot of one slot on one tab of the panel. The soldier-soul tab has none.
bool GodEquipItem(EquipType slot, GodEquipTabType tabType);

/// The piece that an empty god-equipment slot starts with, from the setting that lists one per slot.
u32 InitialGodEquipPiece(EquipType slot);

}  // namespace ombrix::prompt
