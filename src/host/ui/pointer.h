#pragma once

#include "host/base/types.h"

namespace ombrix::ui {

/// A finger, or the mouse, as widgets see it. All in screen pixels.
struct Pointer {
    Vec2 position{0};
    Vec2 delta{0};   ///< since the previous event
    Vec2 travel{0};  ///< since the press
};

/// A component that reacts to pointers on its node. While it runs, the node can be touched.
class PointerListener {
public:
    virtual bool wantsPointer() const { return true; }

    virtual void OnHover(bool /*over*/) {}
    virtual void OnPress(bool /*down*/, const Pointer&) {}
    /// Runs before the node's click handler.
    virtual void OnClick(const Pointer&) {}

    /// A drag is offered to the pressed node, then to its ancestors. Taking it ends the press without a click.
    virtual bool TakeDrag(const Pointer&) { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// Offered like a drag; true when it was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~PointerListener() = default;
};

}  // namespace ombrix::ui
