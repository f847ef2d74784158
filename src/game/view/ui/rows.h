#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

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

/// The widgets, by path within a row ("" is the row itself), whose bound values a hidden row loses, so that no update
/// or answer that looks a row up by what it was bound with finds one that is no longer shown.
struct Unbind {
    template <std::convertible_to<std::string_view>... Paths>
    explicit Unbind(Paths... within) : paths{std::string_view(within)...} {}

    std::vector<std::string_view> paths;
};

/// Hides the rows from `index` on, and takes what was bound to them at the paths of `unbind`.
void HideRowsFrom(NodeRef list, int index, const Unbind& unbind = Unbind());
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

/// One row for each entry: reuses the rows there are, adds what is missing and hides the surplus, which loses what
/// was bound at the paths of `unbind`. `fill` takes (Row, entry) or (Row, entry, int index), and must set all that
/// differs between entries.
template <class Entries, class Fill>
void FillRows(NodeRef list, std::string_view item, Entries&& entries, const Unbind& unbind, Fill fill) {
    int index = 0;
    for (auto&& entry : entries) {
        detail::FillRow(fill, ReuseRow(list, index, item), entry, index);
        ++index;
    }
    HideRowsFrom(list, index, unbind);
}
template <class Entries, class Fill>
void FillRows(NodeRef list, std::string_view item, Entries&& entries, Fill fill) {
    FillRows(list, item, std::forward<Entries>(entries), Unbind(), std::move(fill));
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
