#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "host/base/types.h"

namespace ombrix {

/// The repeat count of a timer that runs until it is removed.
inline constexpr u32 kForever = 0;

/// One timer. Callers only hold it as a `TimerHandle`; its fields belong to the queue or wheel it is in.
class TimerNode {
public:
    TimerNode(Callback listener, u64 delay, u32 repeat);

    /// False once the timer is removed or its owner is gone. A timer that has used up its runs stays alive.
    bool alive() const { return !_removed && _listener.alive(); }

    void Exec();
    /// Ends the timer, with `exec` after one last run. It leaves its queue when it reaches the front.
    void Remove(bool exec);
    /// Counts a run; true when another is to come.
    bool CountRun() { return alive() && (forever || --repeat > 0); }

    u64 start = 0;  ///< the clock, in milliseconds, when the timer was made
    bool forever = false;
    u64 delay = 0;
    u64 left = 0;    ///< in a queue the due time, in a wheel the time still to wait
    u32 repeat = 0;  ///< runs still to come

private:
    bool _removed = false;
    bool _running = false;
    Callback _listener;
};

/// Null stands for no timer. Dropping a handle does not end its timer.
using TimerHandle = std::shared_ptr<TimerNode>;

/// A new timer, not yet in any queue.
TimerHandle NewTimerNode(Callback listener, u64 delay, u32 repeat);

}  // namespace ombrix
