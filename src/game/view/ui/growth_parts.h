#pragma once

#include <string>

#include "game/data/capital_conditions.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/panel_enum.h"
#include "game/types/subtype.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/view.h"

// What the pages that raise something have in common: power, experience and the cost of the next level.
namespace ombrix {

struct DCNumericalEx;

/// Of a level's attributes; 0 without a row.
i64 PowerOf(const DCNumericalEx* row);
/// Writes the figure, behind its emblem, on the child "PowerValue" of a `PowerDisplay`.
void ShowPower(ui::View display, i64 power);

/// "exp/need" on the label, and that share on the bar.
void ShowExpBar(ui::View bar, ui::View label, u32 exp, u32 need);
/// "name+value" with the stored number, also for a percentage; compare `GameHelper::GetAttrText`.
std::string RawAttrText(const ConfigAttribute& attr, bool valueZero = false);

/// Adds the attributes of a level's row to a sum; nothing without the row.
void AddLevelAttrs(AttrMap& sum, NumericalType type, Subtype subtype, u32 level);
/// What the main player wears in the `slots` slots from `first` on adds up to; nothing for `EquipType::Max`.
AttrMap WornAttrs(EquipType first, int slots);

/// The parts of a card of a level now and the next that follow from which of the two there are: the next level's
/// attributes and the "open" mark with both, the "not open" mark and the unlock condition without a level now, the
/// next level's text while there is one, and the "maximum" mark after the last.
void ShowLevelSteps(ui::View card, bool hasCurrent, bool hasNext);

/// Whether the main player has a level's materials; false without a row. With `isPrompt` they are told what is missing.
bool HoldsMaterials(const DCNumericalEx* row, bool isPrompt = false);
/// Like `ShowMaterial`, for the cost beside an experience bar: enough is written in the neutral colour.
void ShowStepCost(ui::View icon, ui::View count, const ConfigCapital& material);
/// Whether buying these goods yields the item.
bool GoodsGive(u16 goodsID, u32 itemID);
/// Lists where a material is to be had. Whichever source the player follows leads back to that tab of that panel.
void OpenMaterialSources(const ConfigCapital& material, PanelEnum backTo, Subtype tab);

/// The `index`-th slot of the equipment that begins at `first`.
constexpr EquipType SlotOf(EquipType first, int index) {
    return static_cast<EquipType>(static_cast<int>(first) + index);
}

}  // namespace ombrix
