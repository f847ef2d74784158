#pragma once

#include "engine/core/singleton.h"
#include "engine/time/priority_queue.h"
#include "engine/time/timer_node.h"

namespace ombrix {

/// Timers ordered by due time. They join the heap through a late call, so that no pass runs a timer twice or runs one
/// that was added during it.
class TimerQueue : public Tracked {
public:
    void Add(TimerHandle node);
    void Remove(const TimerHandle& node, bool exec);
    /// Runs every timer that is due. A repeating one counts its next delay from now and never catches up.
    void Exec();

    /// Timers that are still going to run.
    int count() const;

private:
    /// Carries its own due time, so that ordering the heap touches no timer.
    struct Entry {
        u64 due = 0;
        TimerHandle node;

        /// The timer that is due first is the greater.
        int CompareTo(const Entry& other) const { return (due < other.due) - (due > other.due); }
    };

    void Insert(TimerHandle node);
    void Admit();

    PriorityQueue<Entry> _nodes;
    std::vector<Entry> _joining;
    std::vector<Entry> _due;  ///< the pass's due timers; kept for its room
};

/// Main-thread timers on the milliseconds of the `OmbrixTime` clock.
///
///     _timer = TimerManager::Inst().AddListener({this, &BossPanel::Tick}, 1000, kForever);
///     TimerManager::Inst().AddListener([] { ... }, 500, 1);
///     CancelTimer(_timer);
///
/// Components say it shorter, with `After` and `Every`.
class TimerManager : public OmbrixSingleton<TimerManager> {
public:
    /// Runs `listener` every `delay` milliseconds, `repeat` times or `kForever`; at the earliest in the next frame.
    TimerHandle AddListener(Callback listener, u32 delay, u32 repeat);
    /// Ends a timer, with `exec` after running it once more. Null and ended timers are fine.
    void RemoveListener(const TimerHandle& timer, bool exec = false);

    /// When the timer was added, in clock milliseconds; 0 for null.
    u64 GetStartTime(const TimerHandle& timer) const { return timer ? timer->start : 0; }
    u64 GetDelay(const TimerHandle& timer) const { return timer ? timer->delay : 0; }

    int timerCount() const { return _timerCore.count(); }

    void Update() { _timerCore.Exec(); }

private:
    TimerQueue _timerCore;
};

/// Ends the timer, if there is one, and clears the handle.
void CancelTimer(TimerHandle& timer);

}  // namespace ombrix
