#pragma once

#include "host/ui/panel.h"
#include "host/ui/pointer.h"

namespace ombrix::ui {

OMBRIX_ENUM(Movement, u8, Horizontal, Vertical, Both);

/// A clipping panel whose content the player drags, from any child too. It scrolls by moving its node one way and its
/// clip offset the other, so code may also set those two itself.
class ScrollView : public Panel, public PointerListener {
public:
    static constexpr float kDefaultSpringStrength = 10;

    static void Describe(ClassBuilder<ScrollView> type);

    ScrollView() : Panel(/*clips=*/true) {}

    Movement movement() const { return _movement; }
    void SetMovement(Movement movement) { _movement = movement; }
    /// Where content rests after a reset, and while it is smaller than the view.
    void SetContentPivot(Pivot pivot) { _contentPivot = pivot; }
    /// Whether content returns into the view after a drag, or when it changes. On by default.
    void SetRestrictWithinPanel(bool restrict) { _restricted = restrict; }
    void SetDraggable(bool draggable) { _draggable = draggable; }

    /// What the content covers, in the node's space.
    Rect contentBounds() const;
    bool dragging() const { return _motion.dragging; }
    /// Dragged, gliding or springing.
    bool moving() const;

    /// These act at once, on an up-to-date layout, and end any glide or spring.
    void ResetPosition();
    /// 0 shows the left or top end and 1 the other; only the axes of the movement count.
    void SetScrollFraction(float x, float y);
    Vec2 scrollFraction() const;
    void KeepInBounds();
    /// Scrolls just far enough to show a descendant.
    void Reveal(const Node& item);

    /// Moves the content by `offset` and leaves the view where it is.
    void ScrollBy(Vec2 offset);
    /// Eases the node's local position to `target`, covering about `strength` times the remaining way each second.
    void SpringTo(Vec3 target, float strength = kDefaultSpringStrength);
    void Stop();

    void OnPress(bool down, const Pointer&) override;
    bool TakeDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override;
    bool OnWheel(float notches) override;

protected:
    void OnDisable() override;
    bool arranges() const override { return true; }
    u32 layoutStamp() const override;
    void Arrange() override;

private:
    struct Spring {
        Vec2 target;
        float strength;
    };
    struct Motion {
        std::optional<Spring> spring;
        Vec2 velocity{0};
        Vec2 draggedThisFrame{0};
        bool dragging = false;
        Rect knownContent;
    };

    void OnFrame() override;
    void FollowSpring(float seconds);
    void Glide(float seconds);
    void SpringBack();
    /// The move that closes the gap between content and view.
    Vec2 Correction() const;
    /// 1 for each axis that scrolls, else 0.
    Vec2 axes() const;
    /// How much larger than the view the content is.
    Vec2 slack() const;
    void PrepareToJump();

    Uncloned<Motion> _motion;
    Movement _movement = Movement::Vertical;
    Pivot _contentPivot = Pivot::TopLeft;
    bool _restricted = true;
    bool _draggable = true;
};

}  // namespace ombrix::ui
