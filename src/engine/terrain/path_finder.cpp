#include "engine/terrain/path_finder.h"

#include <array>
#include <limits>

#include "engine/core/format.h"

namespace ombrix {
namespace {

/// The cost of a step in each direction, clockwise from up: 10 straight, 14 diagonal.
constexpr std::array<u32, 8> DIRG{10, 14, 10, 14, 10, 14, 10, 14};
/// The neighbour in each direction, y growing downward. The order decides between equally cheap paths.
constexpr std::array<Vec2i, 8> DIRXY{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr i32 kOpenListCapacity = 100;

// The slopes at which one direction gives way to the next: tan 22.5 and tan 67.5 degrees.
constexpr double TAN_PI8 = 0.41421356237309503;
constexpr double TAN_PI38 = 2.414213562373095;

i32 CenterOf(i32 cell, i32 cellSize) {
    return cell * cellSize + cellSize / 2;
}

}  // namespace

std::string PathNode::ToString() const {
    return Format("{0}[{1},{2}]", f, x, y);
}

void PathNode::Clear() {
    *this = {.x = x, .y = y, .clearflag = clearflag};
}

bool PathFinder::Init(u32 width, u32 height, std::span<const u8> blocks) {
    if (blocks.empty() || blocks.size() != u64{width} * height) return false;
    _width = width;
    _height = height;
    _blocks = blocks;
    _nodes.resize(blocks.size());
    for (size_t index = 0; index < _nodes.size(); ++index) {
        _nodes[index] = {.x = static_cast<u16>(index % width), .y = static_cast<u16>(index / width)};
    }
    _openList = PriorityQueue<PathNode>(kOpenListCapacity);
    return true;
}

GridPath PathFinder::FindPath(u16 srcX, u16 srcY, u16 dstX, u16 dstY, i32 gridWidth, i32 gridHeight, u8 ignoreBlock,
                              bool isFullList) {
    if (_nodes.empty()) return {};
    NextGeneration();
    const engine::DirectionType heading = Dir(CenterOf(srcX, gridWidth), CenterOf(srcY, gridHeight),
                                              CenterOf(dstX, gridWidth), CenterOf(dstY, gridHeight));
    _srcNode = GetNode(srcX, srcY);
    _dstNode = GetNode(dstX, dstY);
    _ignoreBlock = ignoreBlock;
    if (heading == engine::DirectionType::None || !_srcNode || !_dstNode) return {};
    if (!CanPass(dstX, dstY)) return {};  // rather than flood the whole map to find that out

    _openList.Clear();
    _openList.Enqueue(*_srcNode);
    const u32 estimate = DIRG[0] * static_cast<u32>(std::abs(srcX - dstX) + std::abs(srcY - dstY));
    while (_openList.Count() > 0) {
        const PathNode cheapest = _openList.Dequeue();
        PathNode& node = *GetNode(cheapest.x, cheapest.y);
        if (node.status != PathNode::Status::Closed && Expand(node, estimate)) return ExtractPath(isFullList);
    }
    return {};
}

void PathFinder::NextGeneration() {
    _visitedCount = 0;
    if (++_clearFlag < std::numeric_limits<u32>::max()) return;
    Init(_width, _height, _blocks);
    _clearFlag = 1;
}

bool PathFinder::Expand(PathNode& node, u32 estimate) {
    node.status = PathNode::Status::Closed;
    ++_visitedCount;
    for (u8 dir = 0; dir < DIRXY.size(); ++dir) {
        const Vec2i cell = Vec2i(node.x, node.y) + DIRXY[dir];
        if (!CanPass(cell.x, cell.y)) continue;

        PathNode& neighbour = *GetNode(cell.x, cell.y);
        const u32 cost = node.g + DIRG[dir];
        if (neighbour.status == PathNode::Status::Closed) continue;
        if (neighbour.status == PathNode::Status::Open && neighbour.g <= cost) continue;

        neighbour.status = PathNode::Status::Open;
        neighbour.g = cost;
        neighbour.f = cost + estimate;
        neighbour.dir = dir;
        if (&neighbour == _dstNode) return true;
        _openList.Enqueue(neighbour);
    }
    return false;
}

const PathNode& PathFinder::ParentOf(const PathNode& node) const {
    const Vec2i parent = Vec2i(node.x, node.y) - DIRXY[node.dir];
    return _nodes[parent.x + parent.y * size_t{_width}];
}

GridPath PathFinder::ExtractPath(bool isFullList) const {
    const auto walkBack = [&](auto visit) {
        const PathNode* next = nullptr;
        for (const PathNode* node = _dstNode; node != _srcNode; next = node, node = &ParentOf(*node)) {
            if (!next || isFullList || next->dir != node->dir) visit(*node);
        }
    };
    size_t count = 0;
    walkBack([&](const PathNode&) { ++count; });
    GridPath path(count);
    walkBack([&](const PathNode& node) { path[--count] = {node.x, node.y}; });
    return path;
}

bool PathFinder::Contains(i32 x, i32 y) const {
    return static_cast<u32>(x) < _width && static_cast<u32>(y) < _height;
}

PathNode* PathFinder::GetNode(i32 x, i32 y) {
    if (!Contains(x, y)) return nullptr;
    PathNode& node = _nodes[x + y * size_t{_width}];
    if (node.clearflag != _clearFlag) {
        node.clearflag = _clearFlag;
        node.Clear();
    }
    return &node;
}

bool PathFinder::CanPass(i32 x, i32 y) const {
    if (!Contains(x, y)) return false;
    const u8 flag = _blocks[x + y * size_t{_width}];
    return flag != ToNumber(GridFlag::Block) || flag == _ignoreBlock;
}

engine::DirectionType PathFinder::Dir(i32 fromX, i32 fromY, i32 toX, i32 toY) {
    using enum engine::DirectionType;
    const double dx = static_cast<double>(toX) - fromX;
    const double dy = static_cast<double>(toY) - fromY;
    if (dx == 0 && dy == 0) return None;

    const double slope = dx == 0 ? TAN_PI38 : std::abs(dy / dx);
    if (slope <= TAN_PI8) return dx < 0 ? Left : Right;
    if (slope >= TAN_PI38) return dy < 0 ? Up : Down;
    if (dx > 0) return dy < 0 ? RightUp : RightDown;
    return dy < 0 ? LeftUp : LeftDown;
}

}  // namespace ombrix
