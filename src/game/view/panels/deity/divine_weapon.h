#pragma once

#include <string>

#include "game/types/numerical_enums.h"
#include "host/ui/view.h"

// What the panels of the divine weapons share: the rows of a weapon's lines, the stage being worked on, the lines of
// a level beside the next, and the tips of the weapon spirit.
namespace ombrix {

struct DCItem;
struct DCNumerical;
struct DCNumericalEx;

/// Null for an id that is no item.
const DCItem* WeaponItem(u32 weaponID);
/// A row of a line whose rows go by the weapon's quality.
const DCNumericalEx* QualityRow(NumericalType line, const DCItem& weapon, u32 level);
const DCNumerical* QualityPlainRow(NumericalType line, const DCItem& weapon, u32 level);
/// The stage being worked on at `level`: that of the next row, else of this one, else 1.
u32 WorkingStage(NumericalType line, const DCItem& weapon, u32 level);
/// The stages completed before `stage`; a row of stage 0 counts none rather than wrapping round.
constexpr u32 StagesBefore(u32 stage) {
    return stage > 0 ? stage - 1 : 0;
}

struct LevelAttrStyle {
    std::string_view attrColor{};
    std::string_view valueColor{};
};

/// Entry `index` of the current row, or of the next one while there is no current row, in which case its value reads
/// 0 at level 0; empty where there is none.
std::string CurrentAttrText(const DCNumericalEx* current, const DCNumericalEx* next, int index, u32 level,
                            LevelAttrStyle style = {});
/// Entry `index` of the next row with its real value; empty where there is none.
std::string NextAttrText(const DCNumericalEx* next, int index, LevelAttrStyle style = {});

/// Sends the next step of a line whose rows go by the weapon's quality, once its materials are there; a player
/// without them is told.
void RaiseQualityLine(NumericalType line, u32 weaponID);

/// Fills the tips of the weapon spirit, a "QiLingTipsComponent": this level's attributes beside the next, and what
/// the next level asks.
void ShowQiLingTips(ui::View tips);
/// Shows `group` with the tips of the weapon spirit, which are loaded into `tips` on first use and hide the group
/// again when tapped beside.
void OpenQiLingTips(ui::View group, ui::View& tips);

}  // namespace ombrix
