#pragma once

#include "host/ui/element.h"
#include "host/ui/pointer.h"

namespace ombrix::ui {

/// A node's collider, and its handlers for gestures other than the click.
///
/// A node with a click handler or a control can be touched without one. Add it to stop touches that nothing handles,
/// to touch more or less than the widgets cover, or to disable it: touches then pass through the node.
class HitArea : public Element, public PointerListener {
public:
    using PressHandler = Callback<bool, const Pointer&>::Function;
    using DragHandler = Callback<const Pointer&>::Function;

    static void Describe(ClassBuilder<HitArea> type);

    /// It covers the node's widgets; a size of its own is centred on them.
    Vec2 size() const;
    void SetSize(Vec2 size) { _hitSize = size; }
    /// Whether it stops touches even when nothing on the node handles them.
    void SetSolid(bool solid) { _solid = solid; }

    void SetOnPress(Owner owner, PressHandler handler) { _onPress.Set(owner, std::move(handler)); }
    void SetOnDragStart(Owner owner, DragHandler handler) { _onDragStart.Set(owner, std::move(handler)); }
    void SetOnDrag(Owner owner, DragHandler handler) { _onDrag.Set(owner, std::move(handler)); }
    void SetOnDragEnd(Owner owner, DragHandler handler) { _onDragEnd.Set(owner, std::move(handler)); }
    bool hasHandler() const { return _onPress || handlesDrags(); }

    bool wantsPointer() const override { return _solid || hasHandler(); }
    void OnPress(bool down, const Pointer& pointer) override { _onPress(down, pointer); }
    bool TakeDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override { _onDrag(pointer); }
    void OnDragEnd(const Pointer& pointer) override { _onDragEnd(pointer); }

private:
    friend Rect HitRect(const Node& node);

    bool handlesDrags() const { return _onDragStart || _onDrag || _onDragEnd; }

    Uncloned<Callback<bool, const Pointer&>> _onPress;
    Uncloned<Callback<const Pointer&>> _onDragStart;
    Uncloned<Callback<const Pointer&>> _onDrag;
    Uncloned<Callback<const Pointer&>> _onDragEnd;
    std::optional<Vec2> _hitSize;
    Vec2 _nodeSize{0};  // stands in for widgets on a node that has none
    Pivot _pivot = Pivot::Center;
    bool _solid = true;
};

/// Where a node can be touched, in its own space: its hit area's size, else its own widgets, else its descendants'.
Rect HitRect(const Node& node);
/// Whether a touch within `HitRect` stops at this node.
bool IsHittable(const Node& node);
/// Switches one node's collider, also for handlers that are bound later.
void SetHittable(Node& node, bool hittable);

}  // namespace ombrix::ui
