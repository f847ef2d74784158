#pragma once

#include <functional>

#include "engine/time/timer_node.h"

namespace ombrix {

/// One pending action at a timestamp, however far ahead. Setting it again, or destroying it, cancels that action.
class Alarm {
public:
    Alarm() = default;
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm() { Cancel(); }

    /// A time that has come already rings with the next late calls.
    void Set(u32 timestamp, std::function<void()> action);
    void Cancel();

private:
    TimerHandle _pending;
};

}  // namespace ombrix
