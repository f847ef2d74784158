#pragma once

#include <functional>
#include <string>

#include "game/types/numerical_enums.h"
#include "game/view/ui/rows.h"

// What the marriage windows share: the day's count, the wedding grades and the pictures of their rewards.
namespace ombrix {

struct DCDynamicEx;

/// One of the couple's values.
u32 Marriage(MarriageSubtype subtype);
/// The marriages still possible today: one while none has been counted.
std::string MarriagesLeftText();
/// The wedding grade's cost and rewards; null for a grade without a row.
const DCDynamicEx* GradeRow(u32 grade);

/// Each reward slot of a grade: the frame of `quality` and the icon of the slot's row of `grade`, which stays empty
/// without its row. A tap hands the slot's index to `onOpenTips`, when there is one.
void ShowGradeRewards(ui::View slots, u32 grade, u32 quality, Owner owner, std::function<void(int)> onOpenTips = {});

}  // namespace ombrix
