#include "engine/time/timer_wheel.h"

#include <algorithm>

#include "engine/time/ombrix_time.h"

namespace ombrix {
namespace {

// For each wheel: its slots, and the milliseconds of one slot.
constexpr std::array<u64, 5> WHEEL_SIZE_LIST = {256, 64, 64, 64, 64};
constexpr std::array<u64, 5> WHEEL_DELAY_FACTOR_LIST = {1, 256, 16'384, 1'048'576, 67'108'864};
constexpr u64 kReach = u64{1} << 32;
constexpr u64 kLongestGap = 1'999;

}  // namespace

TimerWheel::TimerWheel() : _lastTick(OmbrixTime::millitimestamp()) {}

void TimerWheel::Add(TimerHandle node) {
    if (node->left >= kReach) return;
    node->left = std::max<u64>(node->left, 1);

    // An outer slot comes up only when the wheels inside it have come round, so the way they have gone is still owed.
    u64 slots = node->left;
    u64 innerProgress = 0;
    size_t wheel = 0;
    for (; slots >= WHEEL_SIZE_LIST[wheel]; ++wheel) {
        innerProgress += _ticks[wheel] * WHEEL_DELAY_FACTOR_LIST[wheel];
        slots /= WHEEL_SIZE_LIST[wheel];
    }
    node->left = node->left + innerProgress - slots * WHEEL_DELAY_FACTOR_LIST[wheel];
    _wheels[wheel][(_ticks[wheel] + slots) % WHEEL_SIZE_LIST[wheel]].push_back(std::move(node));
}

void TimerWheel::Remove(const TimerHandle& node, bool exec) {
    if (node) node->Remove(exec);
}

void TimerWheel::Exec() {
    const u64 now = OmbrixTime::millitimestamp();
    const u64 elapsed = now - std::exchange(_lastTick, now);
    if (elapsed > kLongestGap) return;
    for (u64 step = 0; step < elapsed; ++step) Step();
}

// Every wheel turns before any slot is emptied, so that a node placed during the step sees the wheels agree.
void TimerWheel::Step() {
    size_t turned = 0;
    bool cameRound = true;
    for (; cameRound && turned < kWheelCount; ++turned) {
        _ticks[turned] = (_ticks[turned] + 1) % WHEEL_SIZE_LIST[turned];
        cameRound = _ticks[turned] == 0;
    }
    for (size_t wheel = 0; wheel < turned; ++wheel) EmptySlot(wheel);
}

void TimerWheel::EmptySlot(size_t wheel) {
    for (TimerHandle& node : std::exchange(_wheels[wheel][_ticks[wheel]], {})) {
        if (!node->alive()) continue;
        if (node->left == 0) {
            node->Exec();
            if (!node->CountRun()) {
                node->Remove(false);
                continue;
            }
            node->left = node->delay;
        }
        Add(std::move(node));
    }
}

}  // namespace ombrix
