#pragma once

#include "host/scene/node.h"
#include "host/ui/callback.h"
#include "host/ui/geometry.h"

namespace ombrix::ui {

class Painter;

/// The order in which the elements of one node are painted.
enum class PaintLayer : u8 { None, Background, Picture, Overlay, Text };

/// Base of every component of the toolkit. A node may carry several, and a clone keeps their state but no handlers.
class Element : public Component {
public:
    static constexpr bool kCopyOnClone = true;

    virtual PaintLayer paintLayer() const { return PaintLayer::None; }
    /// Paints in the node's own space.
    virtual void Paint(Painter&) const {}

    /// Runs `Arrange` if anything it depends on has changed since it last ran; true if it did.
    bool ArrangeIfStale();

protected:
    void OnEnable() override;

    /// Whether this element places nodes, and so takes part in the layout phase.
    virtual bool arranges() const { return false; }
    /// Differs whenever `Arrange` may have something to do.
    virtual u32 layoutStamp() const { return node().revision(); }
    virtual void Arrange() {}

    /// Sets a field that shows; false, and no repaint, when it has that value already.
    template <class Field, class Value>
    bool Change(Field& field, Value&& value) {
        if (field == value) {
            return false;
        }
        field = std::forward<Value>(value);
        node().Touch();
        return true;
    }

private:
    friend class LayoutSchedule;

    struct LayoutState {
        std::optional<u32> stamp;
        bool scheduled = false;
    };

    Uncloned<LayoutState> _layout;
};

}  // namespace ombrix::ui
