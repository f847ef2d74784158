#pragma once

#include <functional>
#include <string_view>

#include "game/types/ui_enums.h"
#include "game/view/ui/node_ref.h"
#include "host/ui/view.h"

// Lists made of item templates. A list is any node, usually a grid or a table; its rows go when it does.
namespace ombrix {

using Row = ui::View;

/// A new last row, at scale 1.
Row AddRow(NodeRef list, std::string_view item, UIPrefabType folder = UIPrefabType::Item);
/// Shows the row at `index`, or a new last one when the list is too short.
Row ReuseRow(NodeRef list, int index, std::string_view item, UIPrefabType folder = UIPrefabType::Item);
void HideRowsFrom(NodeRef list, int index);
/// Destroys every row, at once.
void ClearRows(NodeRef list);

/// The page made from the component template `name`, which is loaded into `holder` on first use.
ui::View LoadPage(NodeRef holder, std::string_view name);

namespace detail {

template <class Fill, class Entry>
void FillRow(Fill& fill, Row row, Entry& entry, int index) {
    if constexpr (std::invocable<Fill&, Row, Entry&, int>) {
        fill(row, entry, index);
    } else {
        fill(row, entry);
    }
}

}  // namespace detail

/// One row for each entry: reuses the rows there are, adds what is missing and hides the surplus.
/// `fill` takes (Row, entry) or (Row, entry, int index), and must set all that differs between entries.
template <class Entries, class Fill>
void FillRows(NodeRef list, std::string_view item, Entries&& entries, Fill fill) {
    int index = 0;
    for (auto&& entry : entries) {
        detail::FillRow(fill, ReuseRow(list, index, item), entry, index);
        ++index;
    }
    HideRowsFrom(list, index);
}

/// The same for the slots that a template already has: entries beyond the last slot are left out.
template <class Entries, class Fill>
void FillSlots(NodeRef list, Entries&& entries, Fill fill) {
    int index = 0;
    for (auto&& entry : entries) {
        const Row slot = Row(list).Child(index);
        if (!slot) break;
        slot->SetActive(true);
        detail::FillRow(fill, slot, entry, index++);
    }
    HideRowsFrom(list, index);
}

/// Visits every child, shown or not, with its index.
void ForEachRow(NodeRef list, const std::function<void(Row, int)>& visit);

}  // namespace ombrix
