/*
 * Stores frame handlers under a key made from action and index, and runs the matching one on
 * dispatch; a frame without a handler is passed over silently.
 */
#include "engine/anim/frame_events.h"

#include "engine/core/debug.h"

namespace ombrix {

bool FrameEvents::Add(u32 action, u32 index, EventHandler handler) {
    if (_handlers.emplace(Key(action, index), std::move(handler)).second) return true;
    OmbrixDebug::Error("Animation2D: frame {0} of action {1} has an event already.", index, action);
    return false;
}

void FrameEvents::Dispatch(u32 action, u32 index) const {
    const auto found = _handlers.find(Key(action, index));
    if (found != _handlers.end()) EventHandler(found->second).Dispatch();  // a copy: it may remove itself
}

}  // namespace ombrix
