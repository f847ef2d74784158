/*
 * Shows a long or endless list with a few row nodes, which are moved and refilled as the view
 * scrolls. Entries are counted by ordinals from 0; Arrange finds the first one due, places a row
 * for each that follows and calls the filler where a row has changed its entry. The seats remember
 * which row last held which ordinal, so clearing them makes every row due for filling again. Only
 * active children count as rows.
 */
#include "host/ui/recycling_list.h"

#include "host/base/numbers.h"
#include "host/ui/grid.h"
#include "host/ui/scroll_view.h"

namespace ombrix::ui {
namespace {

// Far enough that nobody scrolls there, near enough that positions keep their precision.
constexpr int kMaxEntries = 100'000;

}  // namespace

OMBRIX_COMPONENT(RecyclingList);

void RecyclingList::Describe(ClassBuilder<RecyclingList> type) {
    type.Property("itemSize", &RecyclingList::SetItemSize);
}

float RecyclingList::itemSize() const {
    const Ref<Grid> grid = Get<Grid>();
    if (!grid) return _itemSize;
    return horizontal() ? grid->cellWidth() : grid->cellHeight();
}

void RecyclingList::SetIndexRange(int min, int max) {
    if (Change(_range, Range{min, max})) _seats.clear();
}

void RecyclingList::SetEndless() {
    if (Change(_range, std::optional<Range>())) _seats.clear();
}

void RecyclingList::SetOnFillItem(Owner owner, Filler filler) {
    _filler.Set(owner, std::move(filler));
    // A new filler has to see all rows again; touching the node marks a change, whereas Refill
    // arranges at once.
    _seats.clear();
    node().Touch();
}

void RecyclingList::Refill() {
    _seats.clear();
    Arrange();
}

Rect RecyclingList::extent() const {
    const Ref<Node> first = RowAt(0);
    if (!first || entryCount() == 0) return {};

    // The first row may hold any entry just now, so its position is taken out of its bounds before
    // they are moved to the first and last places.
    const Rect row = Translate(BoundsInParent(*first), -Vec2(first->localPosition()));
    return Translate(row, PlaceOf(0)).Union(Translate(row, PlaceOf(entryCount() - 1)));
}

u32 RecyclingList::layoutStamp() const {
    const Ref<ScrollView> view = node().GetInParents<ScrollView>();
    // The rows due depend on the view, so its node's revision counts where there is one.
    return (view ? view->node() : node()).revision();
}

void RecyclingList::Arrange() {
    const int rowCount = this->rowCount();
    _seats.resize(rowCount);
    if (rowCount == 0) return;

    const int first = FirstOrdinal(rowCount);
    // A filler may destroy this list, hence the check before each round.
    for (int ordinal = first; ordinal < first + rowCount && alive(); ++ordinal) {
        // An entry keeps its row while it stays in range. With 5 rows, going from 7..11 to 8..12
        // changes only slot 2, from entry 7 to 12.
        const int slot = ordinal % rowCount;
        const Ref<Node> row = RowAt(slot);
        if (!row) continue;
        row->SetLocalPosition({PlaceOf(ordinal), row->localPosition().z});

        _seats.resize(rowCount);  // a filler may have reset the list
        const Seat seat{row.id(), ordinal};
        // The seat is recorded before the filler runs, so a reset made by the filler is not
        // undone. Rows beyond the last entry are placed but not filled.
        if (std::exchange(_seats[slot], seat) != seat && ordinal < entryCount()) {
            _filler(row, slot, RealIndexOf(ordinal));
        }
    }
}

int RecyclingList::rowCount() const {
    int count = 0;
    for (int index = 0; index < node().childCount(); ++index) count += node().Child(index)->active();
    return count;
}

Ref<Node> RecyclingList::RowAt(int slot) const {
    for (int index = 0; index < node().childCount(); ++index) {
        const Ref<Node> child = node().Child(index);
        // The slot counts down on active children only, so hidden ones take no number.
        if (child->active() && slot-- == 0) return child;
    }
    return {};
}

int RecyclingList::entryCount() const {
    if (!_range) return kMaxEntries;
    // Computed in 64 bits, as the widest range would overflow an int. A maximum below the minimum
    // gives 0.
    return static_cast<int>(std::clamp<i64>(i64{_range->max} - _range->min + 1, 0, kMaxEntries));
}

int RecyclingList::entriesPerLine() const {
    const Ref<Grid> grid = Get<Grid>();
    // Several entries share a line only if the grid fills its lines across the scrolling
    // direction.
    const bool linesRunAcross = grid && (grid->direction() == Direction::Horizontal) != horizontal();
    return linesRunAcross ? std::max(grid->maxPerLine(), 1) : 1;
}

bool RecyclingList::horizontal() const {
    const Ref<ScrollView> view = node().GetInParents<ScrollView>();
    return view && view->movement() == Movement::Horizontal;
}

int RecyclingList::RealIndexOf(int ordinal) const {
    if (!_range) return ordinal;
    // A range that ends at or below zero counts down from its maximum: in -9..0, ordinal 3 is -3.
    // In 5..9 it is 8.
    return _range->max <= 0 ? _range->max - ordinal : _range->min + ordinal;
}

Vec2 RecyclingList::PlaceOf(int ordinal) const {
    const int perLine = entriesPerLine();
    const Ref<Grid> grid = Get<Grid>();
    const Vec2 inFirstLine = grid ? grid->CellCenter(ordinal % perLine, perLine) : Vec2(0);
    const int line = ordinal / perLine;
    const float distance = static_cast<float>(line) * itemSize();
    return inFirstLine + (horizontal() ? Vec2(distance, 0) : Vec2(0, -distance));
}

int RecyclingList::FirstOrdinal(int rowCount) const {
    const Ref<ScrollView> view = node().GetInParents<ScrollView>();
    if (!view) return 0;

    // The rows are spread evenly round the middle of the view; in a list of set length, rows too few to fill it
    // start at its first line.
    const Rect shown = view->rect();
    const auto lineAt = [&](Vec2 point) {
        const Vec2 offset = Vec2(node().ToLocal(view->node().ToWorld({point, 0}))) - PlaceOf(0);
        return SafeDivide(horizontal() ? offset.x : -offset.y, itemSize());
    };
    const float middleLine = lineAt(shown.center());
    // Places are the middles of lines, so half a line is added to find the one under the view's
    // leading edge: 3.2 gives 3, 3.6 gives 4.
    const float firstLine = std::floor(lineAt(horizontal() ? Vec2(shown.x, shown.center().y)
                                                           : Vec2(shown.center().x, shown.max().y)) + 0.5f);
    const float lines = static_cast<float>(rowCount) / static_cast<float>(entriesPerLine());
    const float centred = static_cast<float>(RoundHalfEven(middleLine - (lines - 1) / 2));
    const i64 first = i64{RoundHalfEven(_range ? std::min(centred, firstLine) : centred)} * entriesPerLine();
    // The last rows stop at the end of the list: 100 entries in 10 rows start at 90 at most. With
    // fewer entries than rows the start is 0.
    return static_cast<int>(std::clamp<i64>(first, 0, std::max(0, entryCount() - rowCount)));
}

}  // namespace ombrix::ui
