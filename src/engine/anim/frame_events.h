#pragma once

#include <functional>
#include <map>

#include "engine/core/value.h"
#include "host/scene/ref.h"

namespace ombrix {

/// What happens at one frame of a 2D animation. It is skipped once `thisObj` is gone.
struct EventHandler {
    using Function = std::function<void(const Args&)>;

    Owner thisObj;
    Function callback;
    Args callbackArgs;

    void Dispatch() const {
        if (callback && thisObj.alive()) callback(callbackArgs);
    }
};

/// At most one handler for each frame of each action.
class FrameEvents {
public:
    /// False, with a log line, when the frame has a handler; that one stays.
    bool Add(u32 action, u32 index, EventHandler handler);
    void Remove(u32 action, u32 index) { _handlers.erase(Key(action, index)); }
    void Dispatch(u32 action, u32 index) const;

private:
    static u32 Key(u32 action, u32 index) { return index | action << 8; }

    std::map<u32, EventHandler> _handlers;
};

}  // namespace ombrix
