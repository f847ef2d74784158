#pragma once

// Red-dot checks of the saintess's ascension equipment.
namespace ombrix::prompt {

/// Whether a slot can be strengthened.
bool FeiShengEquipUp();
/// Whether three pieces of a level, and the money to merge them, are held.
bool FeiShengCompound();

}  // namespace ombrix::prompt
