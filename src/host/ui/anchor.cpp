#include "host/ui/anchor.h"

#include "host/scene/scene.h"
#include "host/ui/widget.h"

namespace ombrix::ui {
namespace {

// Going through world space and back is not exact; without a tolerance an anchor would never come to rest.
constexpr float kTolerance = 0.01f;

constexpr std::array<std::pair<Edge, Edge>, 2> kEdgesByAxis{{{Edge::Left, Edge::Right}, {Edge::Bottom, Edge::Top}}};

}  // namespace

OMBRIX_COMPONENT(Anchor);

void Anchor::Describe(ClassBuilder<Anchor> type) {
    const auto edgeOf = [](Edge edge) { return [edge](Anchor& self, Vec2 at) { self.SetEdge(edge, at.x, at.y); }; };
    type.Link("anchorTarget", &Anchor::_target)
        .Property<Vec2>("anchorLeft", edgeOf(Edge::Left))
        .Property<Vec2>("anchorRight", edgeOf(Edge::Right))
        .Property<Vec2>("anchorBottom", edgeOf(Edge::Bottom))
        .Property<Vec2>("anchorTop", edgeOf(Edge::Top));
}

void Anchor::SetTarget(Ref<Node> target) {
    _target = target;
    node().Touch();
}

void Anchor::SetEdge(Edge edge, float relative, float absolute) {
    _points[ToNumber(edge)] = Point{relative, absolute};
    node().Touch();
}

void Anchor::SetOffset(Edge edge, float absolute) {
    const float sameEdge = edge == Edge::Right || edge == Edge::Top ? 1 : 0;
    SetEdge(edge, PointOf(edge) ? PointOf(edge)->relative : sameEdge, absolute);
}

void Anchor::MoveBy(Vec2 offset) {
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        for (const Edge edge : {kEdgesByAxis[axis].first, kEdgesByAxis[axis].second}) {
            if (auto& point = _points[ToNumber(edge)]) point->absolute += offset[axis];
        }
    }
    node().SetLocalPosition(node().localPosition() + Vec3(offset, 0));
}

u32 Anchor::layoutStamp() const {
    return Scene::Inst().revision();  // the target, or any ancestor of either, may have moved
}

void Anchor::Apply() {
    const std::optional<Rect> target = TargetRect();
    if (!target) return;

    const Vec2 position = node().localPosition();
    const Rect own = Translate(OwnRect(node()), position);
    const Rect wanted = Place(own, *target);
    if (glm::length(wanted.size() - own.size()) > kTolerance) {
        for (const Ref<Widget>& widget : node().GetAll<Widget>()) widget->SetSize(wanted.size());
    }
    const Vec2 move = wanted.min() - OwnRect(node()).min() - position;
    if (glm::length(move) > kTolerance) node().SetLocalPosition(node().localPosition() + Vec3(move, 0));
}

/// In the space of the node's parent. None once the target is gone, and while the parent has no extent.
std::optional<Rect> Anchor::TargetRect() const {
    const Ref<Node> parent = node().parent();
    const bool followsScreen = _target.id() == 0;
    if (!parent || (!followsScreen && !_target)) return std::nullopt;
    if (_target == parent) return OwnRect(*parent);

    const Rect onScreen = followsScreen ? kScreenRect : TransformRect(OwnRect(*_target), UiMatrix(*_target));
    const std::optional<Vec2> min = UiToLocal(*parent, onScreen.min());
    const std::optional<Vec2> max = UiToLocal(*parent, onScreen.max());
    if (!min || !max) return std::nullopt;
    return Rect::FromCorners(*min, *max);
}

Rect Anchor::Place(const Rect& own, const Rect& target) const {
    if (std::ranges::none_of(_points, [](const auto& point) { return point.has_value(); })) {
        return target.empty() ? AlignIn(target, own.size(), Pivot::Center) : target;
    }

    Vec2 min = own.min();
    Vec2 max = own.max();
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        const auto placeOf = [&](const Point& point) {
            return target.min()[axis] + target.size()[axis] * point.relative + point.absolute;
        };
        const std::optional<Point>& low = PointOf(kEdgesByAxis[axis].first);
        const std::optional<Point>& high = PointOf(kEdgesByAxis[axis].second);
        if (!low && !high) continue;
        min[axis] = low ? placeOf(*low) : placeOf(*high) - own.size()[axis];
        max[axis] = high ? placeOf(*high) : min[axis] + own.size()[axis];
    }
    return Rect::FromCorners(min, max);
}

}  // namespace ombrix::ui
