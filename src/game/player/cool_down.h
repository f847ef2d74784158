#pragma once

#include "engine/core/callback.h"
#include "engine/time/timer_node.h"

namespace ombrix {

/// A wait that counts down in whole seconds, between two requests that must not be repeated at will.
///
///     _showItemCD.Start(5, {this, &PlayerManager::UpdateShowItemCD});
///     void PlayerManager::UpdateShowItemCD() { _showItemCD.Update(); }
class CoolDown : public Tracked {
public:
    /// `onSecond` runs once a second, as long as the wait lasts, and is to call `Update`.
    void Start(u32 seconds, Callback onSecond);
    void Cancel();
    /// One second less; the timer ends with the last one.
    void Update();

    bool running() const { return _secondsLeft != 0; }
    u32 secondsLeft() const { return _secondsLeft; }

private:
    u32 _secondsLeft = 0;
    TimerHandle _timer;
};

}  // namespace ombrix
