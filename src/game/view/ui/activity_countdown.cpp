/*
 * Works out when an activity ends and writes the time left into a label. Show stores where to get
 * the activity and the label, ticks once and leaves the rest to a repeating timer. Each tick
 * fetches both again, finds the end by the rule of the look, and either writes the framed duration
 * or finishes the count.
 */
#include "game/view/ui/activity_countdown.h"

#include "engine/core/format.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"
#include "game/data/derived_rows.h"
#include "game/data/game_constant.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/label.h"

namespace ombrix {

u32 ActivityEndTime(const DynTaskData& activity) {
    if (activity.limitTime.empty()) return ActivityServerDayEndTime(activity);
    TimerGroup& calendar = *activity.taskEx->limitTime;
    // A near end of 0 stands both for a rule not yet started and for one without a span, so the
    // latter is started again on each call.
    if (calendar.nearEndTime() == 0) calendar.Start();
    return calendar.nearEndTime();
}

u32 ActivityServerDayEndTime(const DynTaskData& activity) {
    ServerTimerGroup& days = *activity.taskEx->limitServerTime;
    const PlayerManager& server = PlayerManager::Inst();
    if (days.nearEndTime() == 0) days.Start(server.GetServerOpenTime(), server.GetServerMergeTime());
    return days.nearEndTime();
}

std::string CountdownFrame::Apply(const std::string& duration) const {
    // A pattern wins over a text: "({0})" with the duration "05:00" gives "(05:00)", and with
    // neither set the result is "05:00" alone.
    if (!pattern.empty()) return Format(pattern, duration);
    if (text == TextId{}) return duration;
    return part == kWhole ? TextOf(text, duration) : TextPart(text, part, duration);
}

void ActivityCountdown::Show(DynTaskPtr activity, Ref<ui::Label> label) {
    Show([activity = std::move(activity)] { return activity; }, [label] { return label; });
}

void ActivityCountdown::Show(ActivitySource activity, LabelSource label) {
    constexpr u32 kTickMilliseconds = 1000;
    _activity = std::move(activity);
    _label = std::move(label);
    Tick();
    // Even when that tick found the window over: the timer then ends itself on its first run.
    if (!_timer) _timer = TimerManager::Inst().AddListener({_owner, [this] { Tick(); }}, kTickMilliseconds, kForever);
}

ActivityCountdown::ActivitySource ActivityCountdown::Lookup(DynTaskType type, Subtype subtype) {
    return [type, subtype] { return DynTaskManager::Inst().GetDynTask(type, subtype); };
}

void ActivityCountdown::Tick() {
    using enum CountdownLook::Label;
    const DynTaskPtr activity = _activity ? _activity() : nullptr;
    if (!activity) return;
    // The hook comes before the label check, so it runs even on ticks where the label is missing.
    if (_onTick) _onTick(*activity);
    const Ref<ui::Label> label = _label ? _label() : Ref<ui::Label>();
    if (!label && _look.label == Required) return;

    const bool byServerDays = _look.rule == CountdownLook::Rule::ServerDays;
    const u32 end = byServerDays ? ActivityServerDayEndTime(*activity) : ActivityEndTime(*activity);
    if (!label && _look.label == AfterRules) return;

    const u32 now = OmbrixTime::timestamp();
    // The end itself counts as over, and the unsigned difference below cannot wrap: with an end of
    // 1000, a tick at 940 shows 60 seconds and one at 1000 shows none.
    if (now < end) {
        if (label) label->SetText(_look.frame.Apply(GameHelper::GetDateStr(end - now, _look.style)));
        return;
    }
    // An end of 0 is let through, so without any span this rule also empties the label and stops.
    if (byServerDays && end != 0) return;
    if (label) label->SetText("");
    Stop();
}

}  // namespace ombrix
