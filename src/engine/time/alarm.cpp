#include "engine/time/alarm.h"

#include "engine/core/late_call.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"

namespace ombrix {
namespace {

// A timer's 32-bit milliseconds reach only 49 days, so longer waits go in steps.
constexpr u32 kLongestStep = 30 * kSecondsPerDay;

}  // namespace

void Alarm::Set(u32 timestamp, std::function<void()> action) {
    Cancel();
    const u32 now = OmbrixTime::timestamp();
    if (timestamp <= now) {
        // A late call cannot be withdrawn, but the timer node that it runs can.
        _pending = NewTimerNode(std::move(action), 0, 1);
        OmbrixLateCall::Call([node = _pending] { node->Exec(); });
    } else if (timestamp - now <= kLongestStep) {
        _pending = TimerManager::Inst().AddListener(std::move(action), (timestamp - now) * 1000, 1);
    } else {
        _pending = TimerManager::Inst().AddListener({this, &Alarm::Set, timestamp, action}, kLongestStep * 1000, 1);
    }
}

void Alarm::Cancel() {
    CancelTimer(_pending);
}

}  // namespace ombrix
