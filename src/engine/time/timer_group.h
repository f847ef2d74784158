#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/guid.h"
#include "engine/time/alarm.h"
#include "engine/time/time_span.h"

namespace ombrix {

/// A set of calendar rules, such as "[*][*][w1-5][20:00-21:00];[*][*][*][00:00]". A range of times is a window, a
/// single time a trigger.
///
/// Once started it follows them through time and raises `TimerGroupStart`, `TimerGroupEnd` and `TimerGroupTrigger`
/// with its id. Of windows that overlap it follows the one that begins first.
class TimerGroup {
public:
    u32 id() const { return _id; }
    const std::vector<TimeSpan>& spanList() const { return _timeSpans; }

    // The last window that closed and the last trigger that fired; 0 before the first.
    u32 lastBeginTime() const { return _last.begin; }
    u32 lastEndTime() const { return _last.end; }
    u32 lastTriggerTime() const { return _lastTriggerTime; }
    // The current or next window and the next trigger; 0 when there is none or the group is not started.
    u32 nearBeginTime() const { return _near.begin; }
    u32 nearEndTime() const { return _near.end; }
    u32 nearTriggerTime() const { return _nearTriggerTime; }

    /// Adds the rules of a text. A malformed one is logged.
    bool Parse(std::string_view timeStr);
    /// Whether a rule holds the moment. A group without rules holds every moment but 0.
    bool Contain(u32 ts) const;

    void Start();
    void Stop();
    /// Stops, and drops the rules.
    void Destroy();
    /// Appends the rules to `group`, or to a new group.
    std::shared_ptr<TimerGroup> Clone(std::shared_ptr<TimerGroup> group = nullptr) const;

    /// The window and the trigger that the group would follow from `ts`. When no window is left, that is the one-off
    /// period that ended last.
    bool GetNearSpanTime(u32 ts, u32& begin, u32& end) const;
    bool GetNearTriggerTime(u32 ts, u32& trigger) const;

    // The triggers from `begin` to `end`, both included.
    bool HasTrigger(u32 begin, u32 end) const;
    u32 HasTriggerCount(u32 begin, u32 end) const;
    void ForeachTrigger(u32 begin, u32 end, const std::function<void(u32 trigger)>& func) const;

    // The windows that lie wholly from `begin` to `end`.
    bool HasTimeSegment(u32 begin, u32 end) const;
    u32 HasTimeSegmentCount(u32 begin, u32 end) const;
    void ForeachTimeSegment(u32 begin, u32 end, const std::function<void(u32 begin, u32 end)>& func) const;

    std::string ToString() const;

private:
    TimestampSpan GetNearTimeSpan(u32 time) const;
    u32 GetNearTrigger(u32 time) const;
    u32 FirstTriggerWithin(u32 begin, u32 end) const;
    TimestampSpan FirstWindowWithin(u32 begin, u32 end) const;

    void AwaitWindow();
    void OpenWindow();
    void CloseWindow();
    void AwaitTrigger();
    void FireTrigger();

    u32 _id = OmbrixGUID<TimerGroup>::Build();
    bool _hasStarted = false;
    std::vector<TimeSpan> _timeSpans;
    Alarm _timeSpanTimer;
    Alarm _triggerTimer;
    TimestampSpan _last;
    TimestampSpan _near;
    u32 _lastTriggerTime = 0;
    u32 _nearTriggerTime = 0;
};

}  // namespace ombrix
