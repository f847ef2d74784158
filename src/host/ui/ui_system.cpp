/*
 * Connects the host's frame with the widgets. Input events go through Dispatch, pointer and wheel
 * events to one shared Gestures object and keyboard events to the focused text field. Submit runs
 * the layout once more and then passes the windows on in the order of Root::Windows. HitTest walks
 * the same order backwards, so what is painted last is asked first.
 */
#include "host/ui/ui_system.h"

#include "host/input/input.h"
#include "host/ui/font.h"
#include "host/ui/gestures.h"
#include "host/ui/hit_area.h"
#include "host/ui/layout_schedule.h"
#include "host/ui/root.h"
#include "host/ui/text_input.h"

namespace ombrix::ui {
namespace {

constexpr int kFirstRenderQueue = 3000;

// Created on first use and shared by Dispatch and LastPointerPosition, which is how the latter
// knows the position of the latest event.
Gestures& TheGestures() {
    static Gestures gestures;
    return gestures;
}

void DispatchKeyboard(const InputEvent& event) {
    // Looked up anew for each event, because an earlier one in the same frame may have moved the
    // focus. Without a focused field the event is dropped.
    const Ref<TextInput> field = TextInput::Focused();
    if (!field) return;
    if (event.kind == InputEvent::Kind::KeyDown) {
        field->PressKey(event.key);
    } else if (event.kind == InputEvent::Kind::Text) {
        field->Type(event.text);
    } else {
        // Only Composition is left here, as Dispatch passes on just three kinds.
        field->Compose(event.text);
    }
}

bool Takes(const Node& node, Vec2 uiPoint) {
    if (!IsHittable(node)) return false;
    // The point is taken into the node's own space before it is compared with the hit rectangle; a
    // node for which there is no such point takes nothing.
    const std::optional<Vec2> point = UiToLocal(node, uiPoint);
    return point && HitRect(node).Contains(*point);
}

Ref<Node> TopmostTaker(const PaintOrder& order, Vec2 uiPoint) {
    const auto stretches = order.stretches();
    for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch) {
        // Alpha and clip are tested once for a whole stretch, which spares testing its nodes.
        // Something fully transparent, be it a stretch or a single step, lets the touch through to
        // what lies below.
        if (stretch->alpha <= 0 || !stretch->clip.Contains(uiPoint)) continue;
        const auto steps = order.StepsOf(*stretch);
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->alpha > 0 && Takes(*step->node, uiPoint)) return step->node;
        }
    }
    return {};
}

}  // namespace

void ProcessInput() {
    for (const InputEvent& event : Input::events()) Guarded("input", [&] { Dispatch(event); });
}

void Dispatch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    Gestures& gestures = TheGestures();
    // There is no default case, so a compiler with switch warnings on can point out a new event
    // kind that has no branch.
    switch (event.kind) {
        case Kind::PointerDown: return gestures.Press(event.finger, event.position);
        case Kind::PointerMove: return gestures.Move(event.finger, event.position);
        case Kind::PointerUp: return gestures.Release(event.finger, event.position);
        case Kind::PointerCancel: return gestures.Cancel(event.finger);
        case Kind::Wheel: return gestures.Wheel(event.position, event.wheel);
        case Kind::KeyDown:
        case Kind::Text:
        case Kind::Composition: return DispatchKeyboard(event);
    }
}

void Layout() {
    LayoutSchedule::Inst().Run();
}

void Submit(gfx::Frame& frame) {
    Layout();  // components that started after the layout phase may have filled lists
    Font::Inst().Trim();
    // The same variable is handed to every window in turn, back to front, starting from the first
    // queue.
    int runningQueue = kFirstRenderQueue;
    for (const Ref<Root>& window : Root::Windows()) window->Submit(frame, runningQueue);
}

Ref<Node> HitTest(Vec2 screenPoint) {
    const auto windows = Root::Windows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        // The first window with a taker ends the search. A window without one lets the point pass
        // to the window behind it.
        if (const Ref<Node> node = TopmostTaker((*window)->paintOrder(), ScreenToUi(screenPoint))) return node;
    }
    return {};
}

Vec2 LastPointerPosition() {
    return TheGestures().lastPosition();
}

}  // namespace ombrix::ui
