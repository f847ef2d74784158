#pragma once

#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "host/scene/ref.h"

namespace ombrix {

/// Ticks the row of `list` whose bound value is `chosen` and clears the tick of every other: for toggles of which one
/// stands for what is shown, set again after a choice or a refusal, since a toggle flips before its handler runs.
template <class T>
void CheckBoundRow(NodeRef list, T chosen) {
    ForEachRow(list, [&](Row row, int) { row.Checked("", OmbrixParamBinder::GetParam<T>(row) == chosen); });
}

/// Binds each row of `list` to the tab of its place (the first row to `Tab{}`), for `CheckBoundRow`, and makes a tap
/// on it call `onTap` with that tab while `owner` lives.
template <class Tab, class OnTap>
void BindTabRows(NodeRef list, Owner owner, OnTap onTap) {
    ForEachRow(list, [&](Row row, int index) {
        const auto tab = static_cast<Tab>(index);
        OmbrixParamBinder::BindParams(row, {tab});
        row.OnClick(owner, [onTap, tab] { onTap(tab); });
    });
}

}  // namespace ombrix
