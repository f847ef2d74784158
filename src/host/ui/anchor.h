#pragma once

#include "host/ui/element.h"

namespace ombrix::ui {

enum class Edge : u8 { Left, Right, Bottom, Top };

/// Keeps edges of a node's widgets at a distance from a target node's, or from the screen's. One anchored edge on an
/// axis moves the node; two also resize it; with none at all the node covers its target.
class Anchor final : public Element {
public:
    /// A place along the target: `relative` runs from 0 (left, bottom) to 1 (right, top); `absolute` adds pixels.
    struct Point {
        float relative = 0;
        float absolute = 0;
    };

    static void Describe(ClassBuilder<Anchor> type);

    /// Empty for the screen. A target without widgets is a point.
    Ref<Node> target() const { return _target; }
    void SetTarget(Ref<Node> target);

    const std::optional<Point>& PointOf(Edge edge) const { return _points[ToNumber(edge)]; }
    void SetEdge(Edge edge, float relative, float absolute);
    /// Keeps the edge's relative part; an edge that was free takes the same edge of the target.
    void SetOffset(Edge edge, float absolute);
    /// Moves the node, and its anchored edges with it.
    void MoveBy(Vec2 offset);
    /// Follows the target now rather than before the next draw.
    void Apply();

protected:
    bool arranges() const override { return true; }
    u32 layoutStamp() const override;
    void Arrange() override { Apply(); }

private:
    std::optional<Rect> TargetRect() const;
    Rect Place(const Rect& own, const Rect& target) const;

    Ref<Node> _target;
    std::array<std::optional<Point>, 4> _points;
};

}  // namespace ombrix::ui
