/*
 * Checks the countdown of timed activities against a clock the tests step themselves, from the
 * choice of end time to the tick that stops the count. Activity registers an activity and sets the
 * server's opening time, which is shared state that every call overwrites. ActivityCountdown,
 * built with a look, writes the first text in Show and later ones as its timer ticks. The look
 * decides the text's frame, the style of the duration, when a missing label matters and which rule
 * gives the end.
 */
#include "game/view/ui/activity_countdown.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"
#include "engine/time/timer_manager.h"
#include "game/data/derived_rows.h"
#include "game/net/account_data.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "host/ui/label.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using Look = CountdownLook;
using testing::ElementsAre;

constexpr TextId kEndsIn{463};
// A text in several parts; the look picks one by number, and part 2 is the one that reads
// "Challenge ends in".
constexpr TextId kPhases{496};

class ActivityCountdownTest : public PanelTest {
protected:
    ActivityCountdownTest() {
        LoadSampleTables();
        // At 22:00 the current day has two hours left, the base of most expected texts below.
        StepTo(kNow);
    }

    /// A fresh activity whose server days count from `openedAt`.
    DynTaskPtr Activity(std::string_view openedAt, std::string serverDays, std::string calendar = {}) {
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime(openedAt);
        // A new subtype for each call keeps a case from finding an earlier case's activity.
        // Numbers start at 1, and a u8 allows 255 calls before it wraps to 0.
        const u8 subtype = ++_lastSubtype;
        DynTaskManager::Inst().UpdateDynTaskData({{.type = DynTaskType::HeavenGift,
                                                   .subtype = subtype,
                                                   .limitServerTime = std::move(serverDays),
                                                   .limitTime = std::move(calendar)}});
        return DynTaskManager::Inst().GetDynTask(DynTaskType::HeavenGift, subtype);
    }

    // The default text is a marker: if it is still there, nothing has written to the label.
    Ref<ui::Label> NewLabel(std::string_view text = "before") {
        const Ref<ui::Label> label = Node::Create("Time", window)->Add<ui::Label>();
        label->SetText(text);
        return label;
    }

    static constexpr std::string_view kNow = "2019-06-10 22:00";
    Ref<Node> window = ui::Root::CreateWindow("Window");

private:
    u8 _lastSubtype = 0;
};

TEST_F(ActivityCountdownTest, EachLookWritesItsTimeOrEndsTheCount) {
    const Look clock{CountdownFrame::None(), DurationStyle::Clock};
    const Look days{CountdownFrame::None(), DurationStyle::Clock, Look::Label::WhileRunning, Look::Rule::ServerDays};
    // The styles part ways beyond a day. With 26 hours left, Clock drops the full day and shows
    // 02:00:00, while TotalClock shows 26:00:00. DaysOrClock also writes 26:00:00, but turns 50
    // hours into two days and two hours.
    const struct {
        const char* what;
        Look look;
        const char* openedAt;
        const char* serverDays;
        // Unless the look counts server days only, a calendar text takes over: at 22:00, a span of
        // 21:00-23:30 leaves 01:30:00, where the server day would leave 02:00:00.
        const char* calendar;
        // The text right after Show. An empty one means the marker was cleared, not left alone.
        const char* shown;
        bool counting;  // after the timer's first run
    } cases[] = {
        // Opened this evening: the server's first day ends in 2 hours, its second in 26, its third in 50.
        {"26 hours, clock", clock, "2019-06-10 22:00", "o1-o2", "", "02:00:00", true},
        {"26 hours, total clock", {{}, DurationStyle::TotalClock}, "2019-06-10 22:00", "o1-o2", "", "26:00:00", true},
        {"26 hours, days or clock",
         {{}, DurationStyle::DaysOrClock},
         "2019-06-10 22:00",
         "o1-o2",
         "",
         "26:00:00",
         true},
        {"50 hours, days or clock", {{}, DurationStyle::DaysOrClock}, "2019-06-10 22:00", "o1-o3", "", "2天2时", true},
        {"the calendar wins where it has a text",
         {CountdownFrame::Text(kEndsIn)},
         "2019-06-10 22:00",
         "o1-o3",
         "[*][*][*][21:00-23:30]",
         "Ends in 01:30:00",
         true},
        {"a part of a text, in words",
         {CountdownFrame::Part(kPhases, 2), DurationStyle::Words},
         "2019-06-10 22:00",
         "o1",
         "",
         "Challenge ends in 2h 0m",
         true},
        {"a fixed pattern",
         {CountdownFrame::Pattern("[01fe01]{0}")},
         "2019-06-10 22:00",
         "o1",
         "",
         "[01fe01]02:00:00",
         true},
        {"no span at all", clock, "2019-06-10 22:00", "", "", "", false},
        {"over yesterday", clock, "2019-06-08 22:00", "o1", "", "", false},
        {"server days ignore the calendar", days, "2019-06-10 22:00", "o1", "[*][*][*][21:00-23:30]", "02:00:00", true},
        {"server days without a span", days, "2019-06-10 22:00", "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActivityCountdown countdown{window, c.look};
        const Ref<ui::Label> label = NewLabel();
        countdown.Show(Activity(c.openedAt, c.serverDays, c.calendar), label);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_TRUE(countdown.running()) << "the timer starts even for a window that is over";
        // Runs the timer's work by hand with no time passing. The count of a window that is over
        // ends here, not in Show.
        countdown.Tick();
        EXPECT_EQ(countdown.running(), c.counting);
    }
}

TEST_F(ActivityCountdownTest, AnEmptyCalendarTextCountsTheServerDaysEvenWhenItsRuleHoldsSpans) {
    const DynTaskPtr activity = Activity("2019-06-10 22:00", "o1-o2");
    // Puts a span into the calendar rule while its text stays empty. The end is still the close of
    // server day two, midnight after June 11, and not 23:30 on June 10, so the text decides and
    // not the parsed rule.
    activity->taskEx->limitTime->Parse("[*][*][*][21:00-23:30]");
    EXPECT_EQ(ActivityEndTime(*activity), LocalTime("2019-06-12 00:00"));
}

TEST_F(ActivityCountdownTest, AtTheExactEndSecondTheWindowEndsTheCountAndServerDaysKeepTheirText) {
    const struct {
        Look::Rule rule;
        // The days differ because the first case runs the clock past its own midnight, and the
        // second then starts later.
        std::string day;
        const char* last;
        bool counting;
    } cases[] = {
        {Look::Rule::Window, "2019-06-10", "", false},
        {Look::Rule::ServerDays, "2019-06-11", "00:00:01", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        StepTo(c.day + " 23:59:58");
        ActivityCountdown countdown{window, {{}, DurationStyle::Clock, Look::Label::WhileRunning, c.rule}};
        const Ref<ui::Label> label = NewLabel();
        std::vector<std::string> seen;
        // Has to be set before Show, whose own tick is the first one recorded. The callback runs
        // before the label is written, so it sees the text of the tick before.
        countdown.OnTick([&](const DynTaskData&) { seen.push_back(label->text()); });
        const u32 start = OmbrixTime::timestamp();
        countdown.Show(Activity(c.day + " 22:00", "o1"), label);
        StepFor(2000);
        // The expected texts hold only if exactly two whole seconds went by, from 23:59:58 to
        // midnight.
        ASSERT_EQ(OmbrixTime::timestamp(), start + 2);
        // Show finds the marker and writes 2 seconds; the next tick finds that and writes 1; the
        // tick at midnight finds the 1. A window then clears the label, while server days leave it
        // as it is.
        EXPECT_THAT(seen, ElementsAre("before", "00:00:02", "00:00:01"));
        EXPECT_EQ(label->text(), c.last);
        EXPECT_EQ(countdown.running(), c.counting);
        StepFor(2000);
        // Two more seconds add two ticks to a count that still runs, 3 + 2 = 5, and none to one
        // that has ended.
        EXPECT_EQ(seen.size(), c.counting ? 5u : 3u) << "a finished count stays finished";
    }
}

TEST_F(ActivityCountdownTest, AMissingLabelStopsATickAtItsLooksPlace) {
    // The later the label is checked, the more of a tick takes place without one. Required stops
    // before the rules, AfterRules stops once they have started, and WhileRunning gets as far as
    // ending a count that is over.
    const struct {
        Look::Label check;
        bool startsTheRules;
        bool endsTheCount;
    } cases[] = {
        {Look::Label::Required, false, false},
        {Look::Label::AfterRules, true, false},
        {Look::Label::WhileRunning, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.check));
        const Look look{{}, DurationStyle::Clock, c.check};
        const DynTaskPtr running = Activity(kNow, "o1");
        // The countdown is a temporary and is gone after this statement; what stays is its effect
        // on the activity's rule.
        ActivityCountdown{window, look}.Show(running, Ref<ui::Label>());
        // A near end time of 0 means that the rule has not been started.
        EXPECT_EQ(running->taskEx->limitServerTime->nearEndTime() != 0, c.startsTheRules);

        ActivityCountdown countdown{window, look};
        countdown.Show(Activity("2019-06-08 22:00", "o1"), Ref<ui::Label>());
        countdown.Tick();
        EXPECT_EQ(countdown.running(), !c.endsTheCount);
    }
}

TEST_F(ActivityCountdownTest, ALaterShowRetargetsTheOneTimerAndAVanishedActivityLeavesTheLabel) {
    const DynTaskPtr tonight = Activity(kNow, "o1");
    const DynTaskPtr tomorrow = Activity(kNow, "o1-o2");
    // Their rules schedule events of their own on first use.
    ActivityEndTime(*tonight);
    ActivityEndTime(*tomorrow);

    ActivityCountdown countdown{window, {}};
    const Ref<ui::Label> first = NewLabel();
    // Activity and label are given as functions here, and as plain objects in the next Show.
    countdown.Show(ActivityCountdown::Lookup(tonight->type, tonight->subtype), [first] { return first; });
    Step();
    const int timers = TimerManager::Inst().timerCount();

    const Ref<ui::Label> second = NewLabel();
    countdown.Show(tomorrow, second);
    StepFor(1000);
    EXPECT_EQ(TimerManager::Inst().timerCount(), timers);
    // The first label keeps its last text, neither cleared nor counted on, once the countdown has
    // moved to another.
    EXPECT_EQ(first->text(), "02:00:00");
    // A second after 26 hours were left, 25:59:59 remain, which the clock shows without the full
    // day.
    EXPECT_EQ(second->text(), "01:59:59");

    countdown.Show(ActivityCountdown::Lookup(tonight->type, tonight->subtype), [second] { return second; });
    const std::string shown = second->text();
    // From here the lookup finds no activity, even though the test still holds a pointer to it.
    // The ticks go on but leave the text alone.
    DynTaskManager::Inst().Reset();
    StepFor(3000);
    EXPECT_EQ(second->text(), shown);
    EXPECT_TRUE(countdown.running()) << "until its owner goes";
}

}  // namespace
}  // namespace ombrix
