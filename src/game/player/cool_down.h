#pragma once

#include "engine/time/timer_node.h"

namespace ombrix {

/// A wait that counts down in whole seconds, between two requests that must not be repeated at will.
class CoolDown : public Tracked {
public:
    void Start(u32 seconds);
    void Cancel();

    bool running() const { return _secondsLeft != 0; }
    u32 secondsLeft() const { return _secondsLeft; }

private:
    void Tick() { --_secondsLeft; }

    u32 _secondsLeft = 0;
    TimerHandle _timer;
};

}  // namespace ombrix
