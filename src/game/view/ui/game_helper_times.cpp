/*
 * Writes durations, dates and times of day as text. A count of seconds is split once into a
 * Duration, and the style then decides whether it goes into a fixed clock form or into a pattern
 * from the text table. Where a style has its own pattern for each leading unit, PatternsByUnit
 * cuts the table's text apart and the largest unit that is not zero chooses among them. Dates take
 * the other path, through OmbrixTime::GetDate, and share only the padding with the durations.
 */
#include "game/view/ui/game_helper.h"

#include "engine/time/ombrix_time.h"
#include "game/data/game_constant.h"

namespace ombrix {
namespace {

/// One part for each `DurationStyle` that is in words. A part may hold four patterns separated by '|', for durations
/// that begin with days, hours, minutes and seconds. The days of `DaysOrClock` and the units of `ChineseClock` are the
/// game's fixed forms, as its date styles are, and do not come from the text table.
constexpr TextId kDurationPatterns{25};
constexpr int kLargestUnitPart = 0;

struct Duration {
    // Each part is taken from the whole time, not from what the previous part left over. 93784
    // seconds become 1 day, 2 hours, 3 minutes and 4 seconds.
    explicit Duration(u32 time)
        : days(time / kSecondsPerDay),
          hours(time % kSecondsPerDay / kSecondsPerHour),
          minutes(time % kSecondsPerHour / kSecondsPerMinute),
          seconds(time % kSecondsPerMinute) {}

    u32 days;
    u32 hours;
    u32 minutes;
    u32 seconds;
};

std::vector<std::string> PatternsByUnit(int part) {
    // Starts with one empty pattern, so a text without any '|' still gives one entry. Two bars in
    // a row leave an empty pattern between them, which keeps the later ones at the index of their
    // unit.
    std::vector<std::string> patterns(1);
    for (const char character : TextPart(kDurationPatterns, part)) {
        if (character == '|') {
            patterns.emplace_back();
        } else {
            patterns.back() += character;
        }
    }
    return patterns;
}

std::string LargestUnitText(const Duration& time) {
    const auto patterns = PatternsByUnit(kLargestUnitPart);
    if (time.days > 0) return Format(ValueAt(patterns, 0), time.days);
    if (time.hours > 0) return Format(ValueAt(patterns, 1), time.hours);
    // Seconds are not written in this style: 59 seconds read as 0 minutes.
    return Format(ValueAt(patterns, 2), time.minutes);
}

std::string WordsText(const Duration& time, DurationStyle style) {
    const auto patterns = PatternsByUnit(ToNumber(style));
    // The choice below indexes up to 3, so a part with fewer patterns gives empty text.
    if (patterns.size() < 4) return {};
    // The arguments begin with the largest unit present, so {0} means days in the first pattern
    // but hours in the second.
    if (time.days > 0) return Format(patterns[0], time.days, time.hours, time.minutes, time.seconds);
    if (time.hours > 0) return Format(patterns[1], time.hours, time.minutes, time.seconds);
    if (time.minutes > 0) return Format(patterns[2], time.minutes, time.seconds);
    // A duration of zero has no leading unit and gives empty text.
    return time.seconds > 0 ? Format(patterns[3], time.seconds) : "";
}

std::string Padded(u32 value) {
    return GameHelper::SupplementZero(value);
}

std::string ClockText(u32 hours, u32 minutes, u32 seconds) {
    return Format("{0}:{1}:{2}", Padded(hours), Padded(minutes), Padded(seconds));
}

}  // namespace

std::string GameHelper::SupplementZero(u32 value) {
    // Pads to two digits but never cuts: 7 becomes 07 and 120 stays 120.
    return value <= 9 ? Format("0{0}", value) : Format("{0}", value);
}

std::string GameHelper::GetDateStr(u32 time, DurationStyle type) {
    const Duration duration(time);
    // These names bind by position, so they must keep the order in which Duration declares its
    // fields.
    const auto [days, hours, minutes, seconds] = duration;
    switch (type) {
        case DurationStyle::AllWords: return TextPart(kDurationPatterns, type, days, hours, minutes, seconds);
        case DurationStyle::HourWords: return TextPart(kDurationPatterns, type, hours, minutes);
        // Whole days are dropped here: 26 hours read 02:00:00, while TotalClock below reads
        // 26:00:00.
        case DurationStyle::Clock: return ClockText(hours, minutes, seconds);
        // Whole hours are dropped, so 3661 seconds read 01:01.
        case DurationStyle::MinuteClock: return Format("{0}:{1}", Padded(minutes), Padded(seconds));
        case DurationStyle::DayClock:
            return Format("{0}:{1}:{2}:{3}", Padded(days), Padded(hours), Padded(minutes), Padded(seconds));
        case DurationStyle::TotalClock: return ClockText(time / kSecondsPerHour, minutes, seconds);
        case DurationStyle::LargestUnit: return LargestUnitText(duration);
        case DurationStyle::DaysOrClock:
            // Below two days the clock counts the day left in its hours: 26 hours read 26:00:00, not 02:00:00.
            return days >= 2 ? Format("{0}天{1}时", days, hours)
                             : ClockText(time / kSecondsPerHour, minutes, seconds);
        case DurationStyle::ChineseClock:
            return Format("{0}小时{1}分钟{2}秒", Padded(hours), Padded(minutes), Padded(seconds));
        // The styles left over are worded ones, and the number of the style is also the number of
        // its part in the text.
        default: return WordsText(duration, type);
    }
}

std::string GameHelper::GetDateStr(u32 startTime, u32 endTime, DurationStyle type) {
    // An end before the start is no time at all, rather than some hundred years.
    return GetDateStr(endTime > startTime ? endTime - startTime : 0, type);
}

std::string GameHelper::GetDateFormatEx(u32 time, DateStyle type) {
    const OmbrixDate date = OmbrixTime::GetDate(time, true);
    const u32 year = date.year;
    const u32 month = date.month;
    const u32 day = date.day;
    // Clock parts are padded for every style, but month and day only in ChineseDayMinute: 5 March
    // reads 3月5日 in ChineseDayClock and 03月05日 there.
    const std::string hh = Padded(date.hour);
    const std::string mm = Padded(date.minute);
    const std::string ss = Padded(date.second);
    switch (type) {
        case DateStyle::Date: return Format("{0}-{1}-{2}", year, month, day);
        case DateStyle::Clock: return Format("{0}:{1}:{2}", hh, mm, ss);
        case DateStyle::DateClock: return Format("{0}-{1}-{2} {3}:{4}:{5}", year, month, day, hh, mm, ss);
        case DateStyle::DottedDateClock: return Format("{0}.{1}.{2} {3}:{4}:{5}", year, month, day, hh, mm, ss);
        case DateStyle::ChineseDayClock: return Format("{0}月{1}日{2}:{3}", month, day, hh, mm);
        case DateStyle::HourMinute: return Format("{0}:{1}", hh, mm);
        case DateStyle::ChineseDayMinute: return Format("{0}月{1}日{2}时{3}分", Padded(month), Padded(day), hh, mm);
        case DateStyle::MinuteSecond: return Format("{0}:{1}", mm, ss);
        case DateStyle::ChineseDate: return Format("{0}年{1}月{2}日", year, month, day);
        case DateStyle::ChineseClock: return Format("{0}小时{1}分钟{2}秒", hh, mm, ss);
        case DateStyle::DottedDate: return Format("{0}.{1}.{2}", year, month, day);
        default: return Format("{0}-{1}-{2} {3}:{4}", year, month, day, hh, mm);
    }
}

std::string GameHelper::GetTimeFormat(u32 hour, i32 minute) {
    // Each part is padded when it is at most 9, which is how the game has always written them.
    const bool shortHour = hour <= 9;
    const bool shortMinute = minute <= 9;
    if (shortHour && shortMinute) return Format("0{0}:0{1}", hour, minute);
    if (shortHour) return Format("0{0}:{1}", hour, minute);
    if (shortMinute) return Format("{0}:0{1}", hour, minute);
    return Format("{0}:{1}", hour, minute);
}

std::string GameHelper::GetTimeFormat(u32 time, bool chinese) {
    // Hours are counted over the whole time and do not wrap at a day: 90000 seconds read 25:00.
    const u32 hours = time / kSecondsPerHour;
    // The cast picks the overload that takes an hour and a minute. An unsigned value converts
    // equally well to i32 and to bool, so the call below would be ambiguous without it.
    const auto minutes = static_cast<i32>(Duration(time).minutes);
    return chinese ? TextPart(kDurationPatterns, DurationStyle::AllWords, hours, minutes)
                   : GetTimeFormat(hours, minutes);
}

}  // namespace ombrix
