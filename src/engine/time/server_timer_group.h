#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/guid.h"
#include "engine/time/alarm.h"
#include "engine/time/time_span.h"

namespace ombrix {

class TimerGroup;

/// A span of server days that names what it counts from.
struct ServerTimeSpan {
    u16 begin = 0;
    u16 end = 0;
    bool mergeTime = false;
};

/// Spans of days counted from the game server's opening ("o1-o7") or from its last merge ("m3"); day 1 is the local day
/// of that moment. `mergeTime` is 0 for a server that was never merged.
///
/// Once started it raises `ServerTimerGroupStart` and `ServerTimerGroupEnd` with its id.
class ServerTimerGroup {
public:
    u32 id() const { return _id; }
    /// Day numbers, both ends included, in ascending order.
    const TimeSpan::Values& openTimeSpanList() const { return _openTimeSpans; }
    const TimeSpan::Values& mergeTimeSpanList() const { return _mergeTimeSpans; }

    // The last span that ended; 0 before the first.
    u32 lastBeginTime() const { return _last.begin; }
    u32 lastEndTime() const { return _last.end; }
    // The current or next span. They keep their values after the last span and after `Stop`.
    u32 nearBeginTime() const { return _near.begin; }
    u32 nearEndTime() const { return _near.end; }

    /// Adds the spans of a text such as "o3,o5-o6,m1-m3". A malformed one empties the group.
    bool Parse(std::string_view timeStr);
    /// Whether `ts` lies on one of the days. A group without spans holds every moment.
    bool Contain(u32 openTime, u32 mergeTime, u32 ts) const;
    /// The current or next span seen from `ts`.
    TimestampSpan GetNextTimeSpan(u32 openTime, u32 mergeTime, u32 ts) const;

    void Start(u32 openTime, u32 mergeTime);
    void Stop();
    /// Stops, and drops the spans.
    void Destroy();
    /// Appends the spans to `group`, or to a new group.
    std::shared_ptr<ServerTimerGroup> Clone(std::shared_ptr<ServerTimerGroup> group = nullptr) const;

    std::string ToString() const;

private:
    bool AddSpan(const std::vector<std::string>& ends);
    void AwaitSpan(u32 openTime, u32 mergeTime);
    void OpenSpan(u32 openTime, u32 mergeTime);
    void CloseSpan(u32 openTime, u32 mergeTime);

    u32 _id = OmbrixGUID<TimerGroup>::Build();
    bool _hasStarted = false;
    Alarm _timer;
    TimestampSpan _near;
    TimestampSpan _last;
    TimeSpan::Values _openTimeSpans;
    TimeSpan::Values _mergeTimeSpans;
};

}  // namespace ombrix
