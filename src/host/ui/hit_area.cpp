/*
 * Decides which area of a node can be touched and whether a touch stops there. HitRect finds the
 * area, IsHittable asks the node's click handler and listeners, and SetHittable switches the
 * collider.
 */
#include "host/ui/hit_area.h"

#include "host/ui/widget.h"

namespace ombrix::ui {

OMBRIX_COMPONENT(HitArea);

void HitArea::Describe(ClassBuilder<HitArea> type) {
    type.Property("size", &HitArea::_nodeSize)
        .Property("hitSize", &HitArea::SetSize)
        .Property("pivot", &HitArea::_pivot)
        .Property("solid", &HitArea::SetSolid);
}

Vec2 HitArea::size() const {
    return HitRect(node()).size();
}

bool HitArea::TakeDrag(const Pointer& pointer) {
    // A handler for any stage of the drag is enough to take it, even without one for its start.
    if (!handlesDrags()) return false;
    _onDragStart(pointer);
    return true;
}

Rect HitRect(const Node& node) {
    Rect covered = OwnRect(node);
    const Ref<HitArea> area = node.Get<HitArea>();
    if (area && covered.empty()) covered = AlignIn({}, area->_nodeSize, area->_pivot);
    if (covered.empty()) covered = Bounds(node);
    return area && area->_hitSize ? AlignIn(covered, *area->_hitSize, Pivot::Center) : covered;
}

bool IsHittable(const Node& node) {
    // Checked first, so a disabled hit area overrides click handlers and the other listeners.
    if (const Ref<HitArea> area = node.Get<HitArea>(); area && !area->enabled()) return false;
    return node.hasClickHandler() || std::ranges::any_of(node.componentList(), [](const auto& component) {
               const auto* listener = dynamic_cast<const PointerListener*>(component.get());
               return listener != nullptr && component->enabled() && listener->wantsPointer();
           });
}

void SetHittable(Node& node, bool hittable) {
    Ref<HitArea> area = node.Get<HitArea>();
    if (!area) {
        if (hittable) return;
        area = node.Add<HitArea>();
        // An added area is solid by default and would stop touches that nothing handles once it is
        // enabled again.
        area->SetSolid(false);
    }
    area->SetEnabled(hittable);
}

}  // namespace ombrix::ui
