#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/terrain/terrain_enums.h"
#include "engine/time/priority_queue.h"

namespace ombrix {

/// The cells of a walk, without the one it starts on. Empty when there is no way.
using GridPath = std::vector<Vec2i>;

/// What a search knows about one cell.
struct PathNode {
    enum class Status : u8 { Untouched, Open, Closed };

    /// A lower `f` is greater, so that the open list yields it first.
    int CompareTo(const PathNode& other) const { return (f < other.f) - (f > other.f); }
    std::string ToString() const;
    void Clear();

    u16 x = 0;
    u16 y = 0;
    u8 dir = 0;  // of the step that led here, which also tells the parent
    Status status = Status::Untouched;
    u32 f = 0;
    u32 g = 0;
    u32 clearflag = 1;  // the search that last reset this node
};

/// Finds walks over the eight neighbours of each cell, cutting corners.
///
/// Paths go to the server, so the way they come out is fixed: cells are expanded by their cost from the start, and the
/// search stops when it first touches the goal. Nodes are made once and reset when a search meets them, so a search
/// costs only the cells it visits and allocates only its result.
class PathFinder {
public:
    /// Keeps a view of `blocks`, one `GridFlag` byte a cell, row by row. False when the sizes do not agree.
    bool Init(u32 width, u32 height, std::span<const u8> blocks);

    /// The turning points and the goal or, with `isFullList`, every cell. An `ignoreBlock` of 1 walks through blocked
    /// cells. The start may be blocked; a start that is the goal gives no path.
    GridPath FindPath(u16 srcX, u16 srcY, u16 dstX, u16 dstY, i32 gridWidth, i32 gridHeight, u8 ignoreBlock,
                      bool isFullList);

    /// Null outside the grid.
    PathNode* GetNode(i32 x, i32 y);
    bool CanPass(i32 x, i32 y) const;
    static engine::DirectionType Dir(i32 fromX, i32 fromY, i32 toX, i32 toY);

    /// How many cells the last search expanded.
    u32 visitedCount() const { return _visitedCount; }

private:
    bool Contains(i32 x, i32 y) const;
    void NextGeneration();
    /// True when the goal is among the neighbours.
    bool Expand(PathNode& node, u32 estimate);
    const PathNode& ParentOf(const PathNode& node) const;
    GridPath ExtractPath(bool isFullList) const;

    u32 _width = 0;
    u32 _height = 0;
    std::vector<PathNode> _nodes;
    std::span<const u8> _blocks;
    u8 _ignoreBlock = 0;
    u32 _clearFlag = 0;
    u32 _visitedCount = 0;
    // Copies: a cell that gets cheaper is queued again, which spares rebuilding the heap.
    PriorityQueue<PathNode> _openList;
    PathNode* _srcNode = nullptr;
    PathNode* _dstNode = nullptr;
};

}  // namespace ombrix
