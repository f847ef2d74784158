#include "game/view/ui/game_helper.h"

#include "engine/time/ombrix_time.h"
#include "game/data/game_constant.h"

namespace ombrix {
namespace {

/// One part for each `DurationStyle` that is in words. A part may hold four patterns separated by '|', for durations
/// that begin with days, hours, minutes and seconds.
constexpr TextId kDurationPatterns{25};
constexpr int kLargestUnitPart = 0;

struct Duration {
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
    return Format(ValueAt(patterns, 2), time.minutes);
}

std::string WordsText(const Duration& time, DurationStyle style) {
    const auto patterns = PatternsByUnit(ToNumber(style));
    if (patterns.size() < 4) return {};
    if (time.days > 0) return Format(patterns[0], time.days, time.hours, time.minutes, time.seconds);
    if (time.hours > 0) return Format(patterns[1], time.hours, time.minutes, time.seconds);
    if (time.minutes > 0) return Format(patterns[2], time.minutes, time.seconds);
    return time.seconds > 0 ? Format(patterns[3], time.seconds) : "";
}

std::string ClockText(u32 hours, u32 minutes, u32 seconds) {
    return Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

/// The arguments are year, month, day, hour, minute and second.
std::string_view PatternOf(DateStyle style) {
    switch (style) {
        case DateStyle::Date: return "{0}-{1}-{2}";
        case DateStyle::Clock: return "{3:00}:{4:00}:{5:00}";
        case DateStyle::DateClock: return "{0}-{1}-{2} {3:00}:{4:00}:{5:00}";
        case DateStyle::DottedDateClock: return "{0}.{1}.{2} {3:00}:{4:00}:{5:00}";
        case DateStyle::ChineseDayClock: return "{1}月{2}日{3:00}:{4:00}";
        case DateStyle::HourMinute: return "{3:00}:{4:00}";
        case DateStyle::ChineseDayMinute: return "{1:00}月{2:00}日{3:00}时{4:00}分";
        case DateStyle::MinuteSecond: return "{4:00}:{5:00}";
        case DateStyle::ChineseDate: return "{0}年{1}月{2}日";
        case DateStyle::ChineseClock: return "{3:00}小时{4:00}分钟{5:00}秒";
        case DateStyle::DottedDate: return "{0}.{1}.{2}";
        default: return "{0}-{1}-{2} {3:00}:{4:00}";
    }
}

}  // namespace

std::string GameHelper::SupplementZero(u32 value) {
    return Format("{0:00}", value);
}

std::string GameHelper::GetDateStr(u32 time, DurationStyle type) {
    const Duration duration(time);
    const auto [days, hours, minutes, seconds] = duration;
    switch (type) {
        case DurationStyle::AllWords: return TextPart(kDurationPatterns, type, days, hours, minutes, seconds);
        case DurationStyle::HourWords: return TextPart(kDurationPatterns, type, hours, minutes);
        case DurationStyle::Clock: return ClockText(hours, minutes, seconds);
        case DurationStyle::MinuteClock: return Format("{0:00}:{1:00}", minutes, seconds);
        case DurationStyle::DayClock: return SupplementZero(days) + ':' + ClockText(hours, minutes, seconds);
        case DurationStyle::TotalClock: return ClockText(time / kSecondsPerHour, minutes, seconds);
        case DurationStyle::LargestUnit: return LargestUnitText(duration);
        case DurationStyle::DaysOrClock:
            return days >= 2 ? Format("{0}天{1}时", days, hours) : ClockText(hours, minutes, seconds);
        case DurationStyle::ChineseClock: return Format("{0:00}小时{1:00}分钟{2:00}秒", hours, minutes, seconds);
        default: return WordsText(duration, type);
    }
}

std::string GameHelper::GetDateStr(u32 startTime, u32 endTime, DurationStyle type) {
    return GetDateStr(endTime > startTime ? endTime - startTime : 0, type);
}

std::string GameHelper::GetDateFormatEx(u32 time, DateStyle type) {
    const OmbrixDate date = OmbrixTime::GetDate(time, true);
    return Format(PatternOf(type), date.year, date.month, date.day, date.hour, date.minute, date.second);
}

std::string GameHelper::GetTimeFormat(u32 hour, i32 minute) {
    return Format("{0:00}:{1:00}", hour, minute);
}

std::string GameHelper::GetTimeFormat(u32 time, bool chinese) {
    const u32 hours = time / kSecondsPerHour;
    const auto minutes = static_cast<i32>(Duration(time).minutes);
    return chinese ? TextPart(kDurationPatterns, DurationStyle::AllWords, hours, minutes)
                   : GetTimeFormat(hours, minutes);
}

}  // namespace ombrix
