#pragma once

#include <string>
#include <string_view>

#include "game/view/ui/game_helper.h"
#include "host/ui/view.h"

// What the pages of `DanmedicinePanel` have in common.
namespace ombrix::danmedicine {

// Wordings of an attribute, from its name and its value, and the colours of the name and of the bonus.
inline constexpr std::string_view kBonusLine = "[{2}]{0}[-] [{3}]+{1}[-]";
inline constexpr std::string_view kPlainLine = "{0}: {1}";

std::string AttrLine(std::string_view pattern, AttributeType type, u32 value);
/// One plain line for each attribute of a list, `times` over.
std::string AttrLines(const OmbrixDataFunc& attributes, u32 times = 1);
/// The eight main attributes, always in the same order, on the children of `labels`.
void ShowTotals(ui::View labels, AttrMap sums, std::string_view pattern);

/// The item that a step takes, with `count` behind its name, and how many are held, following each item update.
/// False, and nothing changes, unless the material is an item of the table.
bool ShowStepMaterial(ui::View block, const ConfigCapital& material, u32 count);

}  // namespace ombrix::danmedicine
