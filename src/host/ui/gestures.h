#pragma once

#include <map>

#include "host/scene/node.h"
#include "host/ui/pointer.h"

namespace ombrix::ui {

/// Turns the presses, moves and releases of each finger into hovers, clicks and drags on nodes.
class Gestures {
public:
    /// How far a finger may wander, in pixels, before its press is offered as a drag.
    static constexpr float kDragThreshold = 12;

    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Release(int finger, Vec2 position);
    /// Ends a finger's gesture without a click.
    void Cancel(int finger);
    void Wheel(Vec2 position, float notches);

    Vec2 lastPosition() const { return _lastPosition; }

private:
    struct Contact {
        Pointer pointer;
        Ref<Node> pressed;  // empty once a drag has taken over
        Ref<Component> dragged;
    };

    static void OfferDrag(Contact& contact);
    static void Click(Ref<Node> node, const Pointer& pointer);
    void Hover(Ref<Node> node);

    std::map<int, Contact> _contacts;
    Ref<Node> _hovered;
    Vec2 _lastPosition{0};
};

}  // namespace ombrix::ui
