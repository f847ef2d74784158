/*
 * Turns a queue of posted events into one frame's event list and touch states. Post only appends
 * to the queue; BeginFrame ages the touches, then takes events from the front until one would
 * overwrite a phase that polling code has yet to see. Everything lives in one file-wide state
 * without a lock, so posting and polling belong on one thread.
 */
#include "host/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace ombrix {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMouseFinger = 0;

struct State {
    std::deque<InputEvent> pending;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    Vec2 mouse;
    bool textEntry = false;
};

State state;

Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::fingerID);
    return found == state.touches.end() ? nullptr : &*found;
}

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool IsPointerEvent(const InputEvent& event) {
    // Relies on the order of Kind: the pointer kinds come first and PointerCancel is the last of
    // them.
    return event.kind <= Kind::PointerCancel;
}

/// Code that polls once a frame would miss a phase if the event were taken now.
bool MustWait(const InputEvent& event) {
    const Touch* touch = IsPointerEvent(event) ? FindTouch(event.finger) : nullptr;
    if (!touch || touch->phase == TouchPhase::Stationary) return false;
    // Moves may pile onto a move, but nothing else may share a frame with a fresh phase. In a
    // quick tap, the down sets Began and the up waits; next frame the touch is Stationary and the
    // up is taken.
    return touch->phase != TouchPhase::Moved || event.kind != Kind::PointerMove;
}

void TrackPointer(const InputEvent& event) {
    if (event.finger == kMouseFinger) state.mouse = event.position;

    Touch* touch = FindTouch(event.finger);
    if (!touch) {
        // Only a press starts a touch. A mouse moving with no button held just updates the
        // position above.
        if (event.kind == Kind::PointerDown) state.touches.push_back({event.finger, TouchPhase::Began, event.position});
        return;
    }

    // The order matters: a lift at a new position is first marked Moved, then Ended, and Ended
    // must win.
    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    if (event.kind == Kind::PointerUp) touch->phase = TouchPhase::Ended;
    if (event.kind == Kind::PointerCancel) touch->phase = TouchPhase::Canceled;
    // Deltas add up over the frame: moves from 10 to 14 to 20 leave 10.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
}

}  // namespace

std::span<const InputEvent> Input::events() {
    // The view holds only until the next BeginFrame or Reset changes the list.
    return state.events;
}

std::span<const Touch> Input::touches() {
    return state.touches;
}

Vec3 Input::mousePosition() {
    return {state.mouse, 0};
}

bool Input::mouseHeld() {
    const Touch* touch = FindTouch(kMouseFinger);
    return touch && !IsLifted(*touch);
}

bool Input::mousePressed() {
    const Touch* touch = FindTouch(kMouseFinger);
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::mouseReleased() {
    const Touch* touch = FindTouch(kMouseFinger);
    return touch && touch->phase == TouchPhase::Ended;
}

void Input::SetTextEntry(bool active) {
    state.textEntry = active;
}

bool Input::textEntry() {
    return state.textEntry;
}

void Input::Post(InputEvent event) {
    state.pending.push_back(std::move(event));
}

void Input::PostPointerDown(Vec2 position, int finger) {
    Post({.kind = Kind::PointerDown, .finger = finger, .position = position});
}

void Input::PostPointerMove(Vec2 position, int finger) {
    Post({.kind = Kind::PointerMove, .finger = finger, .position = position});
}

void Input::PostPointerUp(Vec2 position, int finger) {
    Post({.kind = Kind::PointerUp, .finger = finger, .position = position});
}

void Input::PostKey(Key key) {
    Post({.kind = Kind::KeyDown, .key = key});
}

void Input::PostText(std::string_view text) {
    Post({.kind = Kind::Text, .text = std::string(text)});
}

bool Input::hasPending() {
    return !state.pending.empty();
}

void Input::BeginFrame() {
    state.events.clear();
    // Lifted touches have been visible for one frame and go now. The rest must become Stationary
    // before the loop below, because MustWait judges by their phase.
    std::erase_if(state.touches, IsLifted);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }

    // The first event that must wait also holds back all those behind it, other fingers and keys
    // included, so the order of input is kept.
    while (!state.pending.empty() && !MustWait(state.pending.front())) {
        if (IsPointerEvent(state.pending.front())) TrackPointer(state.pending.front());
        state.events.push_back(std::move(state.pending.front()));
        state.pending.pop_front();
    }
}

void Input::Reset() {
    state = {};
}

}  // namespace ombrix
