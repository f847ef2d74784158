#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/table_enums.h"

// Red-dot checks that all companions share, and those of pets and immortal companions.
namespace ombrix::prompt {

/// Whether a battle slot is free for a companion. `kind` is the level numerical of its family.
bool ChuZhan(NumericalType kind, u32 monsterID);
/// Whether the plain or the better re-roll can be paid for.
bool BaptizeSkill(BaptizeMaterialSubType subType);
/// Whether a recipe of this type can be paid for.
bool XingJunHeChengTab(ExchangeType type);
/// Whether a destined bond can be activated.
bool YuanFen();

/// The dot on the card of a pet, a sky god or a star lord. For a star lord it may also run `XingJunZiZhi`.
bool PetItem(u32 monsterID, NumericalType kind);
/// Whether a pet's aptitude can rise.
bool PetZiZhi(u32 petID);

/// The dot on the card of an immortal companion.
bool XianLvItem(u32 monsterID);
/// Whether an immortal companion's next star can be paid for.
bool ShengXing(u32 monsterID);

}  // namespace ombrix::prompt
