/*
 * Combines the rules of a group and follows them with two alarms, one for windows and one for
 * triggers. Queries ask each rule for its nearest window or trigger and keep the best answer; the
 * visiting methods repeat that from behind the last hit. Once started, the window side goes from
 * `AwaitWindow` to `OpenWindow` to `CloseWindow` and back, while `FireTrigger` rearms itself
 * through `AwaitTrigger`. `_near` and `_nearTriggerTime` also tell where the next search goes on,
 * and `Stop` clears them.
 */
#include "engine/time/timer_group.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "engine/event/system_event_type.h"
#include "engine/time/time_rule_parser.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

/// Whether a window is still to be followed at `time`.
bool IsAhead(const TimestampSpan& window, u32 time) {
    return window.begin < window.end && time < window.end;
}

bool IsPreferred(const TimestampSpan& window, const TimestampSpan& other, u32 time) {
    // A window ahead or under way beats one that is over, which begin-end rules can return. Among
    // the former the earliest begin wins, among the latter the latest end, so an empty `other`
    // loses to both.
    if (IsAhead(window, time) != IsAhead(other, time)) return IsAhead(window, time);
    return IsAhead(window, time) ? window.begin < other.begin : window.end > other.end;
}

/// The local date of `time`, rounded up to a whole minute.
OmbrixDate FloorDate(u32 time) {
    const OmbrixDate date = OmbrixTime::GetDate(time);
    if (date.second == 0) return date;
    // Triggers are searched by the minute, so 9:30:20 has to become 9:31:00, or the past trigger
    // of 9:30 would be found. The sum is taken in 64 bits, as it can pass the u32 range.
    return OmbrixTime::GetDate(SaturateCast<u32>(u64{time} + kSecondsPerMinute - date.second));
}

}  // namespace

bool TimerGroup::Parse(std::string_view timeStr) {
    // For an empty text the parser would add an empty rule and report a failure.
    if (timeStr.empty()) return true;
    TimeRuleParser parser(timeStr, _timeSpans);
    if (parser.Parse()) return true;
    OmbrixDebug::Error("parse time string error: {0}, near '{1}' at index: {2}", timeStr,
                       timeStr.substr(parser.numberStart()), parser.numberStart());
    return false;
}

bool TimerGroup::Contain(u32 ts) const {
    if (ts == 0) return false;
    const OmbrixDate date = OmbrixTime::GetDate(ts);
    return _timeSpans.empty() || std::ranges::any_of(_timeSpans, [&](const auto& rule) { return rule.Contain(date); });
}

void TimerGroup::Start() {
    // A second start would search on from `_near` and pass over a window that is under way.
    if (_hasStarted) return;
    AwaitWindow();
    AwaitTrigger();
    _hasStarted = true;
}

void TimerGroup::Stop() {
    _timeSpanTimer.Cancel();
    _triggerTimer.Cancel();
    _near = {};
    _nearTriggerTime = 0;
    _hasStarted = false;
}

void TimerGroup::Destroy() {
    Stop();
    _timeSpans.clear();
}

std::shared_ptr<TimerGroup> TimerGroup::Clone(std::shared_ptr<TimerGroup> group) const {
    if (!group) group = std::make_shared<TimerGroup>();
    // Through a copy, as `group` may be this one.
    std::ranges::copy(std::vector(_timeSpans), std::back_inserter(group->_timeSpans));
    return group;
}

bool TimerGroup::GetNearSpanTime(u32 ts, u32& begin, u32& end) const {
    const TimestampSpan window = GetNearTimeSpan(ts);
    begin = window.begin;
    end = window.end;
    return begin != 0;
}

bool TimerGroup::GetNearTriggerTime(u32 ts, u32& trigger) const {
    trigger = GetNearTrigger(ts);
    return trigger != 0;
}

bool TimerGroup::HasTrigger(u32 begin, u32 end) const {
    return FirstTriggerWithin(begin, end) != 0;
}

u32 TimerGroup::HasTriggerCount(u32 begin, u32 end) const {
    u32 count = 0;
    ForeachTrigger(begin, end, [&count](u32) { ++count; });
    return count;
}

void TimerGroup::ForeachTrigger(u32 begin, u32 end, const std::function<void(u32)>& func) const {
    while (const u32 trigger = FirstTriggerWithin(begin, end)) {
        func(trigger);
        // One second is enough, as the search rounds up to the next minute. Rules that share a
        // trigger point count it once.
        begin = trigger + 1;
    }
}

bool TimerGroup::HasTimeSegment(u32 begin, u32 end) const {
    return FirstWindowWithin(begin, end).begin != 0;
}

u32 TimerGroup::HasTimeSegmentCount(u32 begin, u32 end) const {
    u32 count = 0;
    ForeachTimeSegment(begin, end, [&count](u32, u32) { ++count; });
    return count;
}

void TimerGroup::ForeachTimeSegment(u32 begin, u32 end, const std::function<void(u32, u32)>& func) const {
    for (auto window = FirstWindowWithin(begin, end); window.begin != 0; window = FirstWindowWithin(window.end, end)) {
        func(window.begin, window.end);
    }
}

std::string TimerGroup::ToString() const {
    std::string text =
        _near.begin == 0
            ? "near time span: none, "
            : FormatSpan("near time span: {0}-{1:00}-{2:00} {3:00}:{4:00}:00 => {5}-{6:00}-{7:00} {8:00}:{9:00}:00, ",
                         _near.begin, _near.end);
    return text + (_nearTriggerTime == 0 ? "near trigger: none"
                                         : FormatSpan("near trigger: {0}-{1:00}-{2:00} {3:00}:{4:00}:00",
                                                      _nearTriggerTime, _nearTriggerTime));
}

TimestampSpan TimerGroup::GetNearTimeSpan(u32 time) const {
    const OmbrixDate date = OmbrixTime::GetDate(time);
    TimestampSpan best;
    for (const TimeSpan& rule : _timeSpans) {
        const TimestampSpan window = rule.GetTime(date);
        if (window.begin != 0 && window.end != 0 && IsPreferred(window, best, time)) best = window;
    }
    return best;
}

u32 TimerGroup::GetNearTrigger(u32 time) const {
    const OmbrixDate date = FloorDate(time);
    u32 earliest = 0;
    for (const TimeSpan& rule : _timeSpans) {
        const u32 trigger = rule.GetTrigger(date);
        if (trigger != 0 && (earliest == 0 || trigger < earliest)) earliest = trigger;
    }
    return earliest;
}

u32 TimerGroup::FirstTriggerWithin(u32 begin, u32 end) const {
    const u32 trigger = begin <= end ? GetNearTrigger(begin) : 0;
    return trigger <= end ? trigger : 0;
}

TimestampSpan TimerGroup::FirstWindowWithin(u32 begin, u32 end) const {
    for (u32 time = begin; time <= end;) {
        const TimestampSpan window = GetNearTimeSpan(time);
        if (!IsAhead(window, time) || window.end > end) break;
        if (window.begin >= begin) return window;
        // This window began before `begin` and so is not wholly inside: from 10:30, "10:00-11:00"
        // is skipped and the search goes on at 11:00.
        time = window.end;
    }
    return {};
}

// Never searches from before now: what went by while the game was suspended is skipped, not waited for.
void TimerGroup::AwaitWindow() {
    const u32 now = OmbrixTime::timestamp();
    // With `_near` still empty the search starts now and so finds a window under way. After
    // 20:00-21:00 it starts at 21:01 at the earliest.
    _near = GetNearTimeSpan(_near.end == 0 ? now : std::max(now, _near.end + kSecondsPerMinute));
    // When the best window is over, or there is none, no alarm is set and the window side rests
    // until the group is stopped and started again.
    if (IsAhead(_near, now)) {
        _timeSpanTimer.Set(_near.begin, [this] { OpenWindow(); });
    } else if (now < _near.begin) {
        // It ends before it begins and so never opens, but the windows behind it do.
        _timeSpanTimer.Set(_near.begin, [this] { AwaitWindow(); });
    }
}

// Each event is raised last of all, since a listener may stop the group or drop it.
void TimerGroup::OpenWindow() {
    _timeSpanTimer.Set(_near.end, [this] { CloseWindow(); });
    Dispatch<SystemEventType::TimerGroupStart>(_id);
}

void TimerGroup::CloseWindow() {
    // Saved first, because `AwaitWindow` overwrites `_near`. Listeners to the end event thus see
    // the closed window in `_last` and the next one, if any, in `_near`.
    _last = _near;
    AwaitWindow();
    Dispatch<SystemEventType::TimerGroupEnd>(_id);
}

void TimerGroup::AwaitTrigger() {
    // The search starts after the present second: at 9:30:00 sharp it goes from 9:30:01 and leaves
    // out the trigger of 9:30. Taking `_nearTriggerTime` into account keeps an alarm that rings
    // early from finding its own trigger again.
    const u64 passed = std::max(OmbrixTime::timestamp(), _nearTriggerTime);
    _nearTriggerTime = GetNearTrigger(SaturateCast<u32>(passed + 1));
    if (_nearTriggerTime != 0) _triggerTimer.Set(_nearTriggerTime, [this] { FireTrigger(); });
}

void TimerGroup::FireTrigger() {
    _lastTriggerTime = _nearTriggerTime;
    AwaitTrigger();
    Dispatch<SystemEventType::TimerGroupTrigger>(_id);
}

}  // namespace ombrix
