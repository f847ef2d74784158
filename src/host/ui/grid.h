#pragma once

#include "host/ui/widget.h"

namespace ombrix::ui {

/// What grids and tables share: they place the shown children of their node, by themselves after a change.
/// Given a size, a container aligns its content within that box; without one, on its node's position.
class Container : public Widget {
public:
    static void Describe(ClassBuilder<Container> type);

    Pivot alignment() const { return _alignment; }
    void SetAlignment(Pivot alignment) { Change(_alignment, alignment); }
    void SetSortByName(bool sort) { Change(_sortByName, sort); }

    /// The shown children, in the order in which they are placed.
    std::vector<Ref<Node>> items() const;
    /// Makes `item` the last child, at scale 1.
    void AddChild(Ref<Node> item);
    /// Places the children now rather than before the next draw.
    void Reposition();

protected:
    bool arranges() const override { return true; }
    void Arrange() override;
    void OnChildrenChanged() override { _placements.clear(); }

    /// Where each item's node belongs.
    virtual std::vector<Vec2> PlacesOf(const std::vector<Ref<Node>>& items) const = 0;

private:
    struct Placement {
        u32 item;
        Vec2 place;

        bool operator==(const Placement&) const = default;
    };

    Uncloned<std::vector<Placement>> _placements;
    Pivot _alignment = Pivot::TopLeft;
    bool _sortByName = false;
};

/// Puts each child's position at the centre of a cell; all cells are alike. Without a size, a top-left grid has the
/// centre of its first cell at its own position.
class Grid : public Container {
public:
    static void Describe(ClassBuilder<Grid> type);

    Vec2 cellSize() const { return _cellSize; }
    float cellWidth() const { return _cellSize.x; }
    float cellHeight() const { return _cellSize.y; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    void SetCellWidth(float width) { SetCellSize({width, _cellSize.y}); }
    void SetCellHeight(float height) { SetCellSize({_cellSize.x, height}); }

    /// Cells run rightwards or downwards, and start a new line after `maxPerLine` (0: never).
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction) { Change(_direction, direction); }
    int maxPerLine() const { return _maxPerLine; }
    void SetMaxPerLine(int count) { Change(_maxPerLine, count); }

    /// The centre of the cell at `index` when there are `count` cells.
    Vec2 CellCenter(int index, int count) const;

protected:
    std::vector<Vec2> PlacesOf(const std::vector<Ref<Node>>& items) const override;

private:
    Vec2 _cellSize{100};
    int _maxPerLine = 0;
    Direction _direction = Direction::Horizontal;
};

/// Packs children of any size into rows from the top: a column is as wide, and a row as high, as its largest child.
class Table : public Container {
public:
    static void Describe(ClassBuilder<Table> type);

    /// 0 for a single row.
    int columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }
    void SetGap(Vec2 gap) { Change(_gap, gap); }
    /// Where a child sits in a cell that is larger than it.
    void SetCellAlignment(Pivot alignment) { Change(_cellAlignment, alignment); }

protected:
    std::vector<Vec2> PlacesOf(const std::vector<Ref<Node>>& items) const override;

private:
    Vec2 _gap{0};
    int _columns = 1;
    Pivot _cellAlignment = Pivot::Left;
};

}  // namespace ombrix::ui
