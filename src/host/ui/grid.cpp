/*
 * Places the shown children of a node, either at the centres of equal cells or packed into rows
 * and columns of varying size. Arrange collects the items, asks the subclass for one position per
 * item through PlacesOf, and moves the children whose outcome changed. The last outcome is kept in
 * _placements, which Reposition empties to force every child back into place.
 */
#include "host/ui/grid.h"

#include <numeric>

#include "host/base/numbers.h"
#include "host/ui/layout_schedule.h"
#include "host/ui/recycling_list.h"

namespace ombrix::ui {
namespace {

/// A child's bounds relative to its own position, so that moving it does not change them.
Rect ExtentOf(const Node& item) {
    Mat4 shape = LocalMatrix(item);
    // Clears the translation but keeps rotation and scale, so a scaled child still counts at its
    // scaled size.
    shape[3] = Vec4(0, 0, 0, 1);
    return TransformRect(Bounds(item), shape);
}

float Span(const std::vector<float>& sizes, float gap) {
    // The sum starts with the gaps between entries: sizes 10, 20 and 30 with gap 5 give 10 + 60 =
    // 70.
    return std::accumulate(sizes.begin(), sizes.end(), gap * static_cast<float>(Count(sizes) - 1));
}

}  // namespace

OMBRIX_COMPONENT(Grid);
OMBRIX_COMPONENT(Table);

void Container::Describe(ClassBuilder<Container> type) {
    Widget::Describe(type);
    type.Property("align", &Container::SetAlignment).Property("sortByName", &Container::SetSortByName);
}

std::vector<Ref<Node>> Container::items() const {
    std::vector<Ref<Node>> shown = node().children();
    std::erase_if(shown, [](const Ref<Node>& child) { return !child->active(); });
    // The sort is stable, so children of equal name keep their order in the node.
    if (_sortByName) std::ranges::stable_sort(shown, {}, [](const Ref<Node>& child) { return child->name(); });
    return shown;
}

void Container::AddChild(Ref<Node> item) {
    item->SetParent(node());
    item->SetLocalScale(1);
    item->SetLayerRecursively(node().layer());
}

void Container::Reposition() {
    // What lies below is arranged first, because a table measures its children's bounds to place
    // them.
    ArrangeDescendants(node());
    _placements.clear();
    Arrange();
}

// Children are moved only when the outcome differs from last time, so a child that a tween moves stays where it is.
void Container::Arrange() {
    // An enabled recycling list on the same node takes over the placing, and _placements is left
    // as it was.
    if (const Ref<RecyclingList> list = Get<RecyclingList>(); list && list->enabled()) {
        list->ArrangeIfStale();
        return;
    }

    const std::vector<Ref<Node>> shown = items();
    // PlacesOf is not called without items: a table with no items would have zero columns and
    // divide by them.
    const std::vector<Vec2> places = shown.empty() ? std::vector<Vec2>() : PlacesOf(shown);
    std::vector<Placement> placements;
    for (size_t i = 0; i < shown.size(); ++i) {
        const Placement& placement = placements.emplace_back(Placement{shown[i].id(), places[i]});
        // The item's id is compared as well as its place, so a different child in the same slot is
        // still moved.
        if (i < _placements.size() && _placements[i] == placement) continue;
        shown[i]->SetLocalPosition({placement.place, shown[i]->localPosition().z});
    }
    _placements = std::move(placements);
}

void Grid::Describe(ClassBuilder<Grid> type) {
    Container::Describe(type);
    type.Property("cell", &Grid::SetCellSize)
        .Property("direction", &Grid::SetDirection)
        .Property("maxPerLine", &Grid::SetMaxPerLine);
}

Vec2 Grid::CellCenter(int index, int count) const {
    // Without a limit the line is made long enough for every index, and at least 1 keeps the
    // divisions below valid.
    const int perLine = _maxPerLine > 0 ? _maxPerLine : std::max({count, index + 1, 1});
    Vec2 cell(index % perLine, index / perLine);
    Vec2 lastCell(std::min(count, perLine) - 1, (count - 1) / perLine);
    // Cells are counted as if lines were horizontal, then swapped: with 3 per line, index 5 is
    // cell (2, 1), or (1, 2) when vertical.
    if (_direction == Direction::Vertical) {
        std::swap(cell.x, cell.y);
        std::swap(lastCell.x, lastCell.y);
    }

    // The centres are aligned within the box that the centres of cells may take up.
    const Vec2 margin = glm::min(_cellSize, size()) / 2.0f;
    // The margin is at most half the size, so a cell larger than the box leaves no negative room:
    // width 60 with cells of 100 gives a margin of 30 and a box of width 0.
    const Rect box = Deflate(rect(), {margin.x, margin.y, margin.x, margin.y});
    const Rect centers = AlignIn(box, lastCell * _cellSize, alignment());
    return {centers.x + cell.x * _cellSize.x, centers.max().y - cell.y * _cellSize.y};
}

std::vector<Vec2> Grid::PlacesOf(const std::vector<Ref<Node>>& items) const {
    std::vector<Vec2> places;
    for (int i = 0; i < Count(items); ++i) places.push_back(CellCenter(i, Count(items)));
    return places;
}

void Table::Describe(ClassBuilder<Table> type) {
    Container::Describe(type);
    type.Property("columns", &Table::SetColumns)
        .Property("gap", &Table::SetGap)
        .Property("cellAlign", &Table::SetCellAlignment);
}

std::vector<Vec2> Table::PlacesOf(const std::vector<Ref<Node>>& items) const {
    // Columns beyond the number of items are dropped, since their gaps would widen the block and
    // shift its alignment.
    const size_t columns = _columns > 0 ? std::min<size_t>(_columns, items.size()) : items.size();
    std::vector<Rect> extents;
    std::vector<float> widths(columns);
    // Rounds up, so that a partly filled last row has a height too: 7 items in 3 columns give 9 /
    // 3 = 3 rows.
    std::vector<float> heights((items.size() + columns - 1) / columns);
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect& extent = extents.emplace_back(ExtentOf(*items[i]));
        widths[i % columns] = std::max(widths[i % columns], extent.width);
        heights[i / columns] = std::max(heights[i / columns], extent.height);
    }

    const Rect block = AlignIn(rect(), {Span(widths, _gap.x), Span(heights, _gap.y)}, alignment());
    std::vector<Vec2> places;
    // Starts one gap above the block, because each row subtracts its gap first: with top 100, gap
    // 10 and height 40, the first row begins at 110 - 50 = 60.
    Rect cell{.y = block.max().y + _gap.y};
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % columns == 0) {
            cell.x = block.x;
            cell.height = heights[i / columns];
            cell.y -= cell.height + _gap.y;
        }
        cell.width = widths[i % columns];
        // Subtracting the extent's minimum turns a corner into a node position: a child reaching
        // from -20 to 20 whose left edge belongs at 100 is put at 120.
        places.push_back(AlignIn(cell, extents[i].size(), _cellAlignment).min() - extents[i].min());
        cell.x += cell.width + _gap.x;
    }
    return places;
}

}  // namespace ombrix::ui
