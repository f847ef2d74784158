#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"

namespace ombrix {
class ItemData;
}

// Red-dot checks of the lines that grow in stages: mount, wing and the like. `line` is a line's level numerical.
namespace ombrix::prompt {

/// Whether any of the checks below holds, or the bag has a better piece for one of the line's four slots.
/// With `isSkin`, also whether one of the skins (the items of `itemSubType`, levels in `skinType`) can rise.
bool AdcanceTab(NumericalType line, EquipType firstSlot, NumericalType skillType,
                ItemSubType itemSubType = ItemSubType::Max, bool isSkin = false,
                NumericalType skinType = NumericalType::Max);

/// Whether the next level has materials, and they are held.
bool Advance(NumericalType line);
/// Whether a stage reward can be claimed.
bool AdvanceReward(NumericalType line);
/// Whether an attribute pill can be used.
bool ArrtDan(NumericalType line);
/// Whether an item raises the line by a whole stage, and has not expired.
bool IsShootUpItem(const ItemData& item, NumericalType line);
/// Whether the bag holds such an item.
bool CanShootUp(NumericalType line);
/// Whether a learned skill can rise.
bool AdvanceSkill(NumericalType skillType, u32 skillID);
/// Whether one of the skins can be activated or raised.
bool AdvanceSkin(NumericalType skinType, ItemSubType itemSubType);

}  // namespace ombrix::prompt
