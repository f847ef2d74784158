#pragma once

#include <functional>

#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "host/ui/view.h"

namespace ombrix {

struct ConfigCapital;

/// What the treasure screens share beside the draw itself: the row of draw buttons, the prize pool and the odds.
namespace draws {

/// The draw buttons from the left: a coin draw, a single and a ten draw; any further one is a coin draw too.
TreasureBtnType ButtonOf(int index);

using OnDraw = std::function<void(TreasureBtnType, const ConfigCapital&)>;

/// Each child of `buttons` shows the cost of its draw of `kind` in its own picture and "NeedCapitalLab", and its
/// "BuyBtn" calls `onDraw`. A child whose draw has no cost keeps its look and takes no tap.
void InitTreasureBtns(Owner owner, ui::View buttons, MiscType kind, const OnDraw& onDraw);

/// Whether a cell that the pool does not reach keeps its look or is hidden; a page that shows several pools in turn
/// hides them, so that no prize of the last pool stays.
enum class SpareCells { Keep, Hide };

/// The prizes of the ui-config row (`type`, `subtype`) in the children of `cells`, in order. Nothing changes when the
/// row is missing.
void ShowPrizes(ui::View cells, u16 type, u16 subtype, SpareCells spare);

/// The odds of the ui-config row (`type`, `subtype`), in a reminder; nothing when the row is missing.
void ShowOdds(u16 type, u16 subtype);

}  // namespace draws
}  // namespace ombrix
