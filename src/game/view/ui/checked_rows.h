#pragma once

#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"

namespace ombrix {

/// Ticks the row of `list` whose bound value is `chosen` and clears the tick of every other: for toggles of which one
/// stands for what is shown, set again after a choice or a refusal, since a toggle flips before its handler runs.
template <class T>
void CheckBoundRow(NodeRef list, T chosen) {
    ForEachRow(list, [&](Row row, int) { row.Checked("", OmbrixParamBinder::GetParam<T>(row) == chosen); });
}

}  // namespace ombrix
