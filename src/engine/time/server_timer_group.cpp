/*
 * Keeps a timetable of whole local days, numbered from a server's opening or its merge, and raises
 * an event when a span of days begins and when it ends. `Parse` fills one list for each base time.
 * Once started, the group waits for the next span's beginning, then for its end, then looks again
 * until none is left, all on one timer. The base times are handed from step to step, so new ones
 * need a stop and a fresh start.
 */
#include "engine/time/server_timer_group.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "engine/event/event_manager.h"
#include "engine/event/system_event_type.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr char kFromOpening = 'o';
constexpr char kFromMerge = 'm';

struct ServerDay {
    char base = 0;
    u16 number = 0;  ///< 0 for a malformed day
};

// "o12" gives day 12 from the opening; a repeated letter counts once, so "oo12" is the same.
ServerDay ParseDay(std::string_view text) {
    text = StringExtension::Trim(text);
    if (!text.starts_with(kFromOpening) && !text.starts_with(kFromMerge)) return {};
    const char base = text.front();
    while (text.starts_with(base)) text.remove_prefix(1);
    return {base, StringExtension::ToUInt16(text)};
}

// Spans that overlap are joined, as is a single day with the span right after it; longer neighbours stay apart.
void SortAndMerge(TimeSpan::Values& spans) {
    std::ranges::sort(spans);
    // Going from the back, an erase moves only entries already visited.
    for (int index = Count(spans) - 1; index > 0; --index) {
        TimeSpanValue& earlier = spans[index - 1];
        const TimeSpanValue later = spans[index];
        // 3 and 4-6 join into 3-6, while 1-3 and 4-6 stay apart.
        if (earlier.end < later.begin && earlier.begin + 1 < later.begin) continue;
        earlier.end = std::max(earlier.end, later.end);
        spans.erase(spans.begin() + index);
    }
}

/// 0 before `base`.
u32 DayNumber(u32 base, u32 ts) {
    // The day of `base` is day 1, however late in it `base` falls; the next local midnight starts
    // day 2.
    return ts < base ? 0 : OmbrixTime::GetDiffDays(base, ts) + 1;
}

bool HoldsDay(const TimeSpan::Values& spans, u32 base, u32 ts) {
    // Day 0 matches nothing, since `AddSpan` rejects spans that begin at 0.
    const u32 day = base == 0 ? 0 : DayNumber(base, ts);
    return std::ranges::any_of(spans, [day](const auto& span) { return span.begin <= day && day <= span.end; });
}

TimestampSpan NextSpan(const TimeSpan::Values& spans, u32 base, u32 ts) {
    const u32 today = DayNumber(base, ts);
    // A span that today lies in counts as next. Taking the first match relies on the list being
    // sorted.
    const auto span = std::ranges::find_if(spans, [today](const auto& candidate) { return candidate.end >= today; });
    if (span == spans.end()) return {};
    const auto firstMidnight = std::chrono::floor<std::chrono::days>(OmbrixTime::GetDateTime(base));
    const auto endOfDay = [&](int day) { return OmbrixTime::GetTimestamp(firstMidnight + std::chrono::days(day)); };
    // Days 2-3 run from one day after `firstMidnight` to three days after. Day 1 starts at `base`
    // itself, not at the midnight before it.
    return {std::max(base, endOfDay(span->begin - 1)), endOfDay(span->end)};
}

}  // namespace

bool ServerTimerGroup::Parse(std::string_view timeStr) {
    if (timeStr.empty()) return true;
    bool isSound = true;
    StringDataParser::Parse(timeStr, ",-", [&](const StringDataParser::Pieces& ends) { isSound &= AddSpan(ends); });
    for (TimeSpan::Values* spans : {&_openTimeSpans, &_mergeTimeSpans}) {
        // One bad entry empties both lists, including spans from earlier calls.
        if (!isSound) spans->clear();
        SortAndMerge(*spans);
    }
    return isSound;
}

bool ServerTimerGroup::AddSpan(const std::vector<std::string>& ends) {
    const ServerDay first = ParseDay(ValueAt(ends, 0));
    const ServerDay last = ends.size() > 1 ? ParseDay(ends[1]) : first;
    // A malformed last day has number 0, so it fails as smaller than the first; "o3-m5" fails by
    // its base.
    if (first.number == 0 || last.base != first.base || last.number < first.number) return false;
    (first.base == kFromOpening ? _openTimeSpans : _mergeTimeSpans).push_back({first.number, last.number});
    return true;
}

bool ServerTimerGroup::Contain(u32 openTime, u32 mergeTime, u32 ts) const {
    if (_openTimeSpans.empty() && _mergeTimeSpans.empty()) return true;
    return HoldsDay(_openTimeSpans, openTime, ts) || HoldsDay(_mergeTimeSpans, mergeTime, ts);
}

TimestampSpan ServerTimerGroup::GetNextTimeSpan(u32 openTime, u32 mergeTime, u32 ts) const {
    const TimestampSpan open = NextSpan(_openTimeSpans, openTime, ts);
    const TimestampSpan merge = mergeTime == 0 ? TimestampSpan{} : NextSpan(_mergeTimeSpans, mergeTime, ts);
    if (merge == TimestampSpan{}) return open;
    if (open == TimestampSpan{}) return merge;
    // Spans 100-200 and 150-180 give 100-180; the search runs again at 180.
    return {std::min(open.begin, merge.begin), std::min(open.end, merge.end)};
}

void ServerTimerGroup::Start(u32 openTime, u32 mergeTime) {
    if (_hasStarted) return;
    AwaitSpan(openTime, mergeTime);
    // Set even when no span was left, so a later call does nothing until `Stop`.
    _hasStarted = true;
}

void ServerTimerGroup::Stop() {
    _timer.Cancel();
    _hasStarted = false;
}

void ServerTimerGroup::Destroy() {
    Stop();
    _openTimeSpans.clear();
    _mergeTimeSpans.clear();
}

std::shared_ptr<ServerTimerGroup> ServerTimerGroup::Clone(std::shared_ptr<ServerTimerGroup> group) const {
    if (!group) group = std::make_shared<ServerTimerGroup>();
    // Through copies, as `group` may be this one.
    std::ranges::copy(std::vector(_openTimeSpans), std::back_inserter(group->_openTimeSpans));
    std::ranges::copy(std::vector(_mergeTimeSpans), std::back_inserter(group->_mergeTimeSpans));
    return group;
}

std::string ServerTimerGroup::ToString() const {
    if (_near.begin == 0) return "near time span: none";
    return FormatSpan("near time span: {0}-{1:00}-{2:00} {3:00}:{4:00}:00 => {5}-{6:00}-{7:00} {8:00}:{9:00}:00, ",
                      _near.begin, _near.end);
}

void ServerTimerGroup::AwaitSpan(u32 openTime, u32 mergeTime) {
    const TimestampSpan span = GetNextTimeSpan(openTime, mergeTime, OmbrixTime::timestamp());
    if (span.begin == 0 || span.begin >= span.end) return;
    _near = span;
    _timer.Set(span.begin, [=, this] { OpenSpan(openTime, mergeTime); });
}

// Each event is raised last of all, since a listener may stop the group or drop it.
void ServerTimerGroup::OpenSpan(u32 openTime, u32 mergeTime) {
    _timer.Set(_near.end, [=, this] { CloseSpan(openTime, mergeTime); });
    Dispatch<SystemEventType::ServerTimerGroupStart>(_id);
}

void ServerTimerGroup::CloseSpan(u32 openTime, u32 mergeTime) {
    // Saved before `AwaitSpan` can replace it. Days 2-3 end at the midnight that starts day 4, so
    // the search does not find them again.
    _last = _near;
    AwaitSpan(openTime, mergeTime);
    Dispatch<SystemEventType::ServerTimerGroupEnd>(_id);
}

}  // namespace ombrix
