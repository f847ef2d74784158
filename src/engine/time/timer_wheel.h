#pragma once

#include <array>
#include <vector>

#include "engine/time/timer_node.h"

namespace ombrix {

/// A hierarchical timing wheel, the constant-time alternative to `TimerQueue`. Five wheels cover 2^32 milliseconds.
class TimerWheel {
public:
    TimerWheel();

    /// Places a node whose `left` is the time to wait. One of 2^32 ms or more is ignored; 0 waits one millisecond.
    void Add(TimerHandle node);
    void Remove(const TimerHandle& node, bool exec);
    /// Steps through the milliseconds since the last pass. A gap of two seconds or more is skipped, not made up for.
    void Exec();

private:
    static constexpr size_t kWheelCount = 5;
    static constexpr size_t kMaxSlots = 256;

    void Step();
    void EmptySlot(size_t wheel);

    u64 _lastTick;
    std::array<u64, kWheelCount> _ticks{};
    std::array<std::array<std::vector<TimerHandle>, kMaxSlots>, kWheelCount> _wheels;
};

}  // namespace ombrix
