#pragma once

#include <array>
#include <chrono>
#include <string>

#include "host/base/types.h"

namespace ombrix {

inline constexpr u32 kSecondsPerMinute = 60;
inline constexpr u32 kSecondsPerHour = 3'600;
inline constexpr u32 kSecondsPerDay = 86'400;
inline constexpr u32 kSecondsPerWeek = 604'800;

/// A reading of a wall clock, in no particular zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// A calendar date and time of day.
struct OmbrixDate {
    u16 year = 0;
    u16 month = 0;  ///< 1 to 12
    u16 day = 0;    ///< 1 to 31
    u16 hour = 0;
    u16 minute = 0;
    u16 second = 0;
    u16 millisecond = 0;
    u16 week = 0;  ///< 1 Monday to 7 Sunday
    u16 yday = 0;  ///< 1 to 366

    static OmbrixDate From(DateTime time);
    /// Reads `year` to `millisecond`. An hour of 24 is the midnight that ends the day.
    DateTime ToDateTime() const;
    /// "2019-06-17 22:28:08:045"
    std::string ToString() const;

    bool operator==(const OmbrixDate&) const = default;
};

/// The game's clock and calendar. Timestamps are Unix seconds; dates are local, without daylight saving, and weeks
/// begin on Monday.
class OmbrixTime {
public:
    /// The days of each month, January at 1, in a common year.
    static constexpr std::array<u16, 13> MONTH_DAYS = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    /// Bases the clock on the server's time; 0 returns it to the device's clock, as it was before the first one.
    static void SetServerTime(u32 serverTime);
    /// Now. Once synchronised it never goes back: after an earlier server time it stands still until that catches up.
    static u32 timestamp();
    static u64 millitimestamp();
    /// The device zone's standard offset from UTC.
    static i32 localZoneDiffSeconds();

    /// The local date of `ts`; with `zeroNow`, 0 stands for now. The millisecond is the device's.
    static OmbrixDate GetDate(u32 ts, bool zeroNow = false);
    /// The local time of `ts`; with `zeroNow`, 0 stands for what the device's own clock shows, daylight saving
    /// included.
    static DateTime GetDateTime(u32 ts, bool zeroNow = false);
    /// The timestamp of a local date, held to the range of a timestamp.
    static u32 GetTimestamp(const OmbrixDate& date);
    static u32 GetTimestamp(DateTime date);
    /// Unlike everywhere else, the result's `week` is 0 for Sunday.
    static OmbrixDate ConvertToLocalDate(const OmbrixDate& utcDate);
    static DateTime ConvertToLocalDate(DateTime utcDate);
    static OmbrixDate& CopyDate(OmbrixDate& dst, const OmbrixDate& src) { return dst = src; }

    static u16 GetYearDays(u16 year);
    /// 0 for a month outside 1 to 12.
    static u16 GetMonthDays(u16 year, u16 month);
    static u16 GetDateWeek(u16 year, u16 month, u16 day);
    /// Days from weekday `week` forward to weekday `next`; for the same weekday 7 with `equalNext`, else 0.
    static u16 GetDiffWeekDays(u16 week, u16 next, bool equalNext);

    // The midnights, Mondays and firsts of a month between two times; 0 unless `oldTime` is the earlier.
    static u32 GetDiffDays(u32 oldTime, u32 newTime);
    static u32 GetDiffWeeks(u32 oldTime, u32 newTime);
    static u32 GetDiffMonths(u32 oldTime, u32 newTime);

    // Whether two times, in either order, lie in different local years, months, weeks or days.
    static bool HasAcrossYear(u32 oldTime, u32 newTime);
    static bool HasAcrossMonth(u32 oldTime, u32 newTime);
    static bool HasAcrossWeek(u32 oldTime, u32 newTime);
    static bool HasAcrossDay(u32 oldTime, u32 newTime);

    // The host's frame clock, in seconds.
    static float time();
    static float deltaTime();
    static float smoothDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float timeSinceLevelLoad();
    /// A double, since a float loses the milliseconds after a few hours of play.
    static double realtimeSinceStartup();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static i32 frameCount();
    static i32 renderedFrameCount();
};

}  // namespace ombrix
