#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/ombrix_time.h"

namespace ombrix {

/// The levels of a time rule. A time of day (`HM`) is hour * 100 + minute, up to 2400.
enum class TimeType : i32 { Year, Month, Day, HM, Max };

/// One value, or a range of values, at some level of a time rule.
struct TimeSpanValue {
    static constexpr u16 kNone = 65'535;

    u16 begin = 0;
    u16 end = kNone;  ///< `kNone` for a single value

    bool isRange() const { return end != kNone; }
    u16 last() const { return isRange() ? end : begin; }

    TimeSpanValue Clone() const { return *this; }
    int CompareTo(const TimeSpanValue& other) const;
    /// The first value at or above `value` that this one holds; `kNone` when there is none.
    u16 GetNearValue(u16 value) const;
    std::string ToString() const;

    auto operator<=>(const TimeSpanValue&) const = default;
};

/// The timestamps of a period's first moment and of the moment after it; both 0 for no period.
struct TimestampSpan {
    u32 begin = 0;
    u32 end = 0;

    std::string ToString() const;

    bool operator==(const TimestampSpan&) const = default;
};

/// Fills `pattern` with the year, month, day, hour and minute of `begin` ({0} to {4}) and of `end` ({5} to {9}), as
/// local dates.
std::string FormatSpan(std::string_view pattern, u32 begin, u32 end);

/// One calendar rule, such as "[*][*][w1-5][20:00-21:00]". `TimerGroup` parses and follows them.
struct TimeSpan {
    using Values = std::vector<TimeSpanValue>;

    bool isBeginEnd = true;   ///< one continuous period, from the first values to their ends
    bool isWeekDay = false;   ///< the day list holds weekdays
    bool hasTrigger = false;  ///< some time of day is a single time
    bool hasSpanHM = false;   ///< some time of day is a range, or any time will do
    std::array<Values, static_cast<size_t>(TimeType::Max)> times;  ///< an empty list means any value

    const Values& values(TimeType type) const { return times[static_cast<size_t>(type)]; }

    TimeSpan Clone() const { return *this; }

    /// Appends `value` to a list or, with `next`, makes it the end of `prev`; `newval` tells which. Returns the list's
    /// last value, valid until the next push, or null when `value` does not exist at that level.
    TimeSpanValue* Push(TimeSpanValue* prev, TimeType type, i32 value, bool next, bool& newval);

    /// Whether every level holds `date`. "Any" year, month or day means the present one.
    bool Contain(const OmbrixDate& date) const;
    /// Whether one level holds `date`.
    bool Contain(TimeType type, const OmbrixDate& date) const;
    /// Whether one level holds `value`, the level's value of the date whose timestamp is `checkTS`; "any" is measured
    /// against `nowDate`.
    bool Contain(TimeType type, u32 checkTS, const OmbrixDate& nowDate, u16 value) const;

    /// The current or next window seen from `date`. A begin-end rule has only one, which may be over.
    TimestampSpan GetTime(const OmbrixDate& date) const;
    bool GetTime(const OmbrixDate& date, OmbrixDate& begin, OmbrixDate& end) const;
    void GetBeginEndTime(const OmbrixDate& date, OmbrixDate& begin, OmbrixDate& end) const;

    /// One level's bounds: the two limits if there are any, else `value` twice.
    static void GetTime(u16& begin, u16& end, u16 value, bool hasLimit, u16 beginVal, u16 endVal);

    /// The first trigger point in or after the minute of `date`; 0 when there is none.
    u32 GetTrigger(const OmbrixDate& date) const;
    bool GetTrigger(const OmbrixDate& date, OmbrixDate& trigger) const;

    /// Replaces `days` with the days of a month that fall on `weeks`. False unless this is a weekday rule.
    bool GetDaysByWeeks(u16 year, u16 month, const Values& weeks, Values& days) const;

    // Each of these moves `date` to the first moment of the next year, month or day.
    static OmbrixDate& AddOneYear(OmbrixDate& date);
    static OmbrixDate& AddOneMonth(OmbrixDate& date);
    static OmbrixDate& AddOneDay(OmbrixDate& date);
    /// Turns 24:00 into 00:00 of the next day.
    static OmbrixDate& FloorZeroTime(OmbrixDate& date);
    /// Resets the fields below `type` when `value` lies ahead of the date's own value at that level.
    static OmbrixDate& CheckFutureDate(TimeType type, OmbrixDate& date, u16 value);

private:
    enum class Seek { Window, Trigger };

    bool IsPresent(TimeType type, u32 ts, u32 now) const;
    std::optional<TimeSpanValue> Search(Seek seek, OmbrixDate& cursor) const;
    bool Advance(TimeType type, OmbrixDate& cursor) const;
    std::optional<TimeSpanValue> NearTimeOfDay(Seek seek, u16 time) const;
};

}  // namespace ombrix
