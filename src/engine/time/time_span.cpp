/*
 * Evaluates a calendar rule in two ways: whether it holds a date, and which window or trigger
 * comes next from a date. `Contain` checks each level on its own. `Search` moves a cursor through
 * years, months and days until a day has a fitting time; each move ahead resets the smaller
 * fields, so that nothing early in the new period is missed. Begin-end rules skip the search:
 * `GetBeginEndTime` builds their one period from the first value of each level. Found dates become
 * timestamps only at the end.
 */
#include "engine/time/time_span.h"

#include "engine/core/format.h"
#include "host/base/numbers.h"

#include <algorithm>

namespace ombrix {
namespace {

constexpr u16 kFirstYear = 1900;
constexpr u16 kLastYear = 2105;  // the last one that 32-bit timestamps cover; it bounds every search
constexpr u16 kEndOfDay = 2400;
constexpr u16 kDaysPerWeek = 7;

u16 LevelOf(TimeType type, const OmbrixDate& date) {
    switch (type) {
        case TimeType::Year: return date.year;
        case TimeType::Month: return date.month;
        case TimeType::Day: return date.day;
        default: return static_cast<u16>(date.hour * 100 + date.minute);
    }
}

/// What a rule compares at a level: the weekday stands for the day in a weekday rule.
u16 ValueOf(TimeType type, const OmbrixDate& date, bool isWeekDay) {
    return type == TimeType::Day && isWeekDay ? date.week : LevelOf(type, date);
}

constexpr std::array kLevels = {TimeType::Year, TimeType::Month, TimeType::Day, TimeType::HM};

void SetLevel(TimeType type, OmbrixDate& date, u16 value) {
    switch (type) {
        case TimeType::Year: date.year = value; break;
        case TimeType::Month: date.month = value; break;
        case TimeType::Day: date.day = value; break;
        default: date.hour = value / 100; date.minute = value % 100;
    }
}

void ResetBelow(TimeType type, OmbrixDate& date) {
    if (type <= TimeType::Year) {
        date.month = 1;
    }
    if (type <= TimeType::Month) {
        date.day = 1;
    }
    if (type <= TimeType::Day) {
        date.hour = date.minute = date.second = date.millisecond = 0;
    }
}

// Takes `date` by value, so the caller's cursor stays on its day. A `time` of 2400 comes back as
// 00:00 of the next day.
OmbrixDate AtTimeOfDay(OmbrixDate date, u16 time) {
    ResetBelow(TimeType::Day, date);
    SetLevel(TimeType::HM, date, time);
    return TimeSpan::FloorZeroTime(date);
}

bool IsValid(TimeType type, i32 value, bool isWeekDay) {
    switch (type) {
        case TimeType::Year: return value >= kFirstYear && value < TimeSpanValue::kNone;
        case TimeType::Month: return value >= 1 && value <= 12;
        case TimeType::Day: return value >= 1 && value <= (isWeekDay ? kDaysPerWeek : 31);
        case TimeType::HM: return value >= 0 && value <= kEndOfDay;
        default: return false;
    }
}

u16 NearestValue(const TimeSpan::Values& candidates, u16 value) {
    u16 nearest = TimeSpanValue::kNone;
    for (const TimeSpanValue& candidate : candidates) {
        // `kNone` is the largest u16, so it loses to any real value and is left only when no
        // candidate reaches `value`.
        nearest = std::min(nearest, candidate.GetNearValue(value));
    }
    return nearest;
}

}  // namespace

int TimeSpanValue::CompareTo(const TimeSpanValue& other) const {
    return (*this > other) - (*this < other);
}

u16 TimeSpanValue::GetNearValue(u16 value) const {
    if (value <= begin) {
        return begin;
    }
    return value <= last() ? value : kNone;
}

std::string TimeSpanValue::ToString() const {
    return isRange() ? Format("{0}-{1}", begin, end) : Format("{0}", begin);
}

std::string FormatSpan(std::string_view pattern, u32 begin, u32 end) {
    const OmbrixDate from = OmbrixTime::GetDate(begin);
    const OmbrixDate to = OmbrixTime::GetDate(end);
    return Format(pattern, from.year, from.month, from.day, from.hour, from.minute, to.year, to.month, to.day, to.hour,
                  to.minute);
}

std::string TimestampSpan::ToString() const {
    if (begin == 0) return Format("{0}-{1}", begin, end);
    return FormatSpan("{0}-{1:00}-{2:00} {3:00}:{4:00}:00 => {5}-{6:00}-{7:00} {8:00}:{9:00}:00", begin, end);
}

TimeSpanValue* TimeSpan::Push(TimeSpanValue* prev, TimeType type, i32 value, bool next, bool& newval) {
    // Checked before the casts below: the hour 656 arrives as 65600, which as a u16 would wrap to
    // 64 and pass for a time.
    if (!IsValid(type, value, isWeekDay)) {
        return nullptr;
    }
    Values& list = times[static_cast<size_t>(type)];
    newval = !(prev && next);
    if (newval) {
        list.push_back({.begin = static_cast<u16>(value)});
    } else {
        prev->end = static_cast<u16>(value);
    }
    return list.empty() ? nullptr : &list.back();
}

bool TimeSpan::Contain(const OmbrixDate& date) const {
    const u32 checkTS = OmbrixTime::GetTimestamp(date);
    const OmbrixDate nowDate = OmbrixTime::GetDate(0, true);
    return std::ranges::all_of(kLevels, [&](TimeType type) {
        return Contain(type, checkTS, nowDate, ValueOf(type, date, isWeekDay));
    });
}

bool TimeSpan::Contain(TimeType type, const OmbrixDate& date) const {
    return Contain(type, OmbrixTime::GetTimestamp(date), OmbrixTime::GetDate(0, true), ValueOf(type, date, isWeekDay));
}

bool TimeSpan::Contain(TimeType type, u32 checkTS, const OmbrixDate& nowDate, u16 value) const {
    const bool byWeekday = type == TimeType::Day && isWeekDay;
    if ((values(type).empty() || byWeekday) && !IsPresent(type, checkTS, OmbrixTime::GetTimestamp(nowDate))) {
        return false;
    }

    const auto holds = [&](const TimeSpanValue& item) {
        if (!item.isRange()) {
            return value == item.begin;
        }
        const bool afterBegin = value >= item.begin;
        // The end of a time range is the first moment outside it, so "20:00-21:00" holds 2059 but
        // not 2100. Days, months and years include their end.
        const bool beforeEnd = type == TimeType::HM ? value < item.end : value <= item.end;
        // In a begin-end rule a level may run past its turn: days 28-3 hold 30 and 2, but not 15.
        const bool wraps = isBeginEnd && item.end < item.begin;
        return wraps ? afterBegin || beforeEnd : afterBegin && beforeEnd;
    };
    return values(type).empty() || std::ranges::any_of(values(type), holds);
}

bool TimeSpan::IsPresent(TimeType type, u32 ts, u32 now) const {
    if (type == TimeType::HM) {
        return true;
    }
    // Comes before the switch, so an open year or month of a weekday rule is measured by the week
    // too. A week that lies across a month's end is then not cut there.
    if (isWeekDay) {
        return !OmbrixTime::HasAcrossWeek(now, ts);
    }
    switch (type) {
        case TimeType::Year: return !OmbrixTime::HasAcrossYear(now, ts);
        case TimeType::Month: return !OmbrixTime::HasAcrossMonth(now, ts);
        default: return !OmbrixTime::HasAcrossDay(now, ts);
    }
}

TimestampSpan TimeSpan::GetTime(const OmbrixDate& date) const {
    OmbrixDate begin;
    OmbrixDate end;
    if (isBeginEnd) {
        GetBeginEndTime(date, begin, end);
    } else if (!GetTime(date, begin, end)) {
        return {};
    }
    return {OmbrixTime::GetTimestamp(begin), OmbrixTime::GetTimestamp(end)};
}

bool TimeSpan::GetTime(const OmbrixDate& date, OmbrixDate& begin, OmbrixDate& end) const {
    OmbrixDate day = date;
    // Without the flag no day could offer a window, and an open rule would be walked through to
    // `kLastYear` for nothing.
    const auto range = hasSpanHM ? Search(Seek::Window, day) : std::nullopt;
    if (!range) {
        return false;
    }
    // The range is used whole, so a window under way at `date` begins before it: at 20:30,
    // "20:00-21:00" still gives 20:00.
    begin = AtTimeOfDay(day, range->begin);
    end = AtTimeOfDay(day, range->end);
    return true;
}

void TimeSpan::GetBeginEndTime(const OmbrixDate& date, OmbrixDate& begin, OmbrixDate& end) const {
    begin = end = {};
    for (const TimeType type : {TimeType::Year, TimeType::Month, TimeType::Day, TimeType::HM}) {
        const TimeSpanValue limit = ValueAt(values(type), 0);
        u16 first = 0;
        u16 last = 0;
        GetTime(first, last, LevelOf(type, date), !values(type).empty(), limit.begin, limit.last());
        SetLevel(type, begin, first);
        SetLevel(type, end, last);
    }
    // Needs the final year and month, and must cut the day before 24:00 is carried over: for
    // "[2019][6][1-31][0:00-24:00]" the end goes from day 31 to June 30, 24:00, and then to July
    // 1, 00:00.
    for (OmbrixDate* bound : {&begin, &end}) {
        // "[2019][6][1-31]" means the whole of June.
        bound->day = std::min(bound->day, OmbrixTime::GetMonthDays(bound->year, bound->month));
        FloorZeroTime(*bound);
    }
}

void TimeSpan::GetTime(u16& begin, u16& end, u16 value, bool hasLimit, u16 beginVal, u16 endVal) {
    begin = hasLimit ? beginVal : value;
    end = hasLimit ? endVal : value;
}

u32 TimeSpan::GetTrigger(const OmbrixDate& date) const {
    OmbrixDate trigger;
    return !isBeginEnd && GetTrigger(date, trigger) ? OmbrixTime::GetTimestamp(trigger) : 0;
}

bool TimeSpan::GetTrigger(const OmbrixDate& date, OmbrixDate& trigger) const {
    OmbrixDate day = date;
    // The search goes by whole minutes and ignores the seconds of `date`: from 9:30:20 it still
    // finds 9:30. A caller that wants no past trigger has to round up first.
    const auto time = hasTrigger ? Search(Seek::Trigger, day) : std::nullopt;
    if (!time) {
        return false;
    }
    trigger = AtTimeOfDay(day, time->begin);
    return true;
}

// Moves the cursor to the first matching day that still has a window or trigger, and returns that time of day.
std::optional<TimeSpanValue> TimeSpan::Search(Seek seek, OmbrixDate& cursor) const {
    // Each round returns, stops or moves the cursor ahead, so the search ends. For
    // "[*][*][31][9:30]" from April 10 the day fails, as April has 30 days; the cursor goes to May
    // 1, 00:00, and from there to May 31.
    while (Advance(TimeType::Year, cursor) && cursor.year <= kLastYear) {
        if (!Advance(TimeType::Month, cursor)) {
            AddOneYear(cursor);
        } else if (!Advance(TimeType::Day, cursor)) {
            AddOneMonth(cursor);
        } else if (const auto time = NearTimeOfDay(seek, LevelOf(TimeType::HM, cursor))) {
            return time;
        } else {
            AddOneDay(cursor);
        }
    }
    return std::nullopt;
}

// Moves the cursor to the nearest listed year, month of its year or day of its month; false when none is left.
bool TimeSpan::Advance(TimeType type, OmbrixDate& cursor) const {
    if (values(type).empty()) {
        return true;
    }
    Values days;
    const bool byWeekday = type == TimeType::Day && GetDaysByWeeks(cursor.year, cursor.month, values(type), days);
    const u16 nearest = NearestValue(byWeekday ? days : values(type), LevelOf(type, cursor));
    if (nearest == TimeSpanValue::kNone) {
        return false;
    }
    // The list knows nothing of the month's length: 31 is a valid day but June has none, so the
    // caller has to go on to the next month.
    if (type == TimeType::Day && nearest > OmbrixTime::GetMonthDays(cursor.year, cursor.month)) {
        return false;
    }
    // Must run before `SetLevel`, as it compares the cursor's old value with the new one. Going
    // from June 10, 15:00, to day 12 sets the time to 00:00; left at 15:00, it would miss a window
    // at 9:00 on the 12th.
    CheckFutureDate(type, cursor, nearest);
    SetLevel(type, cursor, nearest);
    return true;
}

std::optional<TimeSpanValue> TimeSpan::NearTimeOfDay(Seek seek, u16 time) const {
    if (values(TimeType::HM).empty()) {
        return seek == Seek::Window ? TimeSpanValue{0, kEndOfDay} : TimeSpanValue{time};
    }
    std::optional<TimeSpanValue> best;
    u16 bestNear = TimeSpanValue::kNone;
    for (const TimeSpanValue& candidate : values(TimeType::HM)) {
        if (candidate.isRange() != (seek == Seek::Window)) {
            continue;
        }
        // The end is already outside a window, yet `GetNearValue` counts it in: at 2100 it would
        // still offer "20:00-21:00". A single time is not over in its own minute.
        const bool isOver = candidate.isRange() && time >= candidate.begin && time >= candidate.end;
        const u16 near = candidate.GetNearValue(time);
        if (!isOver && near < bestNear) {
            best = candidate;
            bestNear = near;
        }
    }
    return best;
}

bool TimeSpan::GetDaysByWeeks(u16 year, u16 month, const Values& weeks, Values& days) const {
    const int monthDays = OmbrixTime::GetMonthDays(year, month);
    if (!isWeekDay || weeks.empty() || monthDays == 0) {
        return false;
    }
    days.clear();
    const u16 firstWeekday = OmbrixTime::GetDateWeek(year, month, 1);
    for (const TimeSpanValue& weekdays : weeks) {
        if (weekdays.begin > kDaysPerWeek) {
            continue;  // a day of the month, listed before the rule's first 'w'
        }
        const int length = OmbrixTime::GetDiffWeekDays(weekdays.begin, weekdays.last(), false);
        // Start a week early: a range that began last month may reach into this one.
        const int firstStart = 1 + OmbrixTime::GetDiffWeekDays(firstWeekday, weekdays.begin, false) - kDaysPerWeek;
        // Each run is clipped to the month. In a 31-day month whose first day is weekday 1, "w3-5"
        // starts at -4: that run falls out, then come 3-5, 10-12, 17-19 and 24-26, and 31-33 is
        // cut to the single day 31.
        for (int start = firstStart; start <= monthDays; start += kDaysPerWeek) {
            const int first = std::max(start, 1);
            const int last = std::min(start + length, monthDays);
            if (first <= last) {
                days.push_back({static_cast<u16>(first), first < last ? static_cast<u16>(last) : TimeSpanValue::kNone});
            }
        }
    }
    return true;
}

OmbrixDate& TimeSpan::AddOneYear(OmbrixDate& date) {
    ++date.year;
    ResetBelow(TimeType::Year, date);
    return date;
}

OmbrixDate& TimeSpan::AddOneMonth(OmbrixDate& date) {
    if (++date.month > 12) {
        return AddOneYear(date);
    }
    ResetBelow(TimeType::Month, date);
    return date;
}

OmbrixDate& TimeSpan::AddOneDay(OmbrixDate& date) {
    // The carry runs upwards: December 31 becomes day 32, then month 13, then January 1 of the
    // next year, with the time at 00:00.
    if (++date.day > OmbrixTime::GetMonthDays(date.year, date.month)) {
        return AddOneMonth(date);
    }
    ResetBelow(TimeType::Day, date);
    return date;
}

OmbrixDate& TimeSpan::FloorZeroTime(OmbrixDate& date) {
    return date = OmbrixDate::From(date.ToDateTime());
}

OmbrixDate& TimeSpan::CheckFutureDate(TimeType type, OmbrixDate& date, u16 value) {
    // With an equal value the date is already inside the period and keeps its smaller fields; a
    // reset would send the search back to the period's start.
    if (LevelOf(type, date) < value) {
        ResetBelow(type, date);
    }
    return date;
}

}  // namespace ombrix
