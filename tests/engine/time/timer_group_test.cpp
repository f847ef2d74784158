/*
 * Turns rule texts into timer groups, moves a simulated clock and checks which windows and
 * triggers come out. A TimerGroup follows calendar rules of the form [year][month][day][time],
 * joined by semicolons; a ServerTimerGroup follows spans of days counted from the server's opening
 * or merge. Some tests ask a parsed group directly about a moment or a period. The others start it
 * and read the marks that the fixture's listeners gather in one shared string, which EventsAt
 * hands over and empties. The clock moves forward within a test, so the order of the EventsAt
 * calls matters.
 */
#include "engine/event/event_manager.h"
#include "engine/event/system_event_type.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group_manager.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TimestampSpan Span(std::string_view begin, std::string_view end) {
    return {LocalTime(begin), LocalTime(end)};
}

/// Records the groups' events: '(' for a start, ')' for an end, '!' for a trigger.
class TimeRuleTest : public EngineTest {
protected:
    // Both kinds of group write the same marks, so a test that runs one of each reads "((" when
    // both open.
    TimeRuleTest() {
        AddListener<SystemEventType::TimerGroupStart>(this, [this] { _events += '('; });
        AddListener<SystemEventType::TimerGroupEnd>(this, [this] { _events += ')'; });
        AddListener<SystemEventType::TimerGroupTrigger>(this, [this] { _events += '!'; });
        AddListener<SystemEventType::ServerTimerGroupStart>(this, [this] { _events += '('; });
        AddListener<SystemEventType::ServerTimerGroupEnd>(this, [this] { _events += ')'; });
    }

    /// The events raised by jumping to a time and staying there for a few frames.
    std::string EventsAt(std::string_view localTime) {
        // The zero-length frames give posted events time to arrive without moving the clock, and
        // would also reveal an event raised twice. Emptying the string confines the next result to
        // what happens after this call; a bare StepTo leaves its marks for the next EventsAt.
        StepTo(localTime);
        for (int frame = 0; frame < 3; ++frame) Step(0);
        return std::exchange(_events, "");
    }

    template <class Group = TimerGroup>
    static std::shared_ptr<Group> Parsed(std::string_view text) {
        const auto group = std::make_shared<Group>();
        // A refused text is reported but does not end the test, so the group is returned in either
        // case.
        EXPECT_TRUE(group->Parse(text)) << text;
        return group;
    }

private:
    std::string _events;
};

TEST_F(TimeRuleTest, RefusesAndLogsMalformedTexts) {
    // The list covers a missing level, trailing text, values out of range, a weekday in the month
    // level, a space in the wrong place, mixed brackets, an empty rule between semicolons and a
    // lone space.
    for (const char* text : {"[2019][6][1]",      "[2019][6][1][10:00]x", "[1899][*][*][10:00]",   "[*][13][*][10:00]",
                             "[*][*][0][10:00]",  "[*][*][w8][10:00]",    "[*][w1][*][10:00]",     "[*][*][*][10:60]",
                             "[*][*][*][24:30]",  "[*][*][*][9999:00]",   "[*][*][*][10]",         "[*][*][*][10:00 ]",
                             "[*][*][*][10:00-]", "[2019]{6}[1][10:00]",  "[*][*][*][10:00];;[*]", "[*][1,*][*][10:00]",
                             "[*][*][*][10:00",   "[*][*][*][10:00][*]",  "[*][*][一][10:00]",     " "}) {
        EXPECT_FALSE(TimerGroup().Parse(text)) << text;
        // One error for one text: parsing stops at the first fault, and taking the errors empties
        // the log for the next text.
        EXPECT_EQ(TakeErrors().size(), 1u) << text;
    }
    // Id 0 is the answer for a rule that can't be parsed. The logged index counts from 0, so in
    // "[*][13]" index 4 is the '1' of 13, where the quoted remainder also begins.
    EXPECT_EQ(TimerGroupManager::Inst().Start("[*][13][*][1:00]"), 0u);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(EndsWith("parse time string error: [*][13][*][1:00], near '13][*][1:00]' at index: 4")));
}

// The end of a window is exclusive: at 11:59:59 the window from 10:00 to 12:00 is still the
// current one, at 12:00 the answer is tomorrow's. Ranges may stand in any order in the text. Dates
// that don't exist are passed over, so day 31 asked for in June gives July 31, and February 29
// asked for in 2021 gives 2024. With year, month and days all fixed, the days 1-15 form one span
// from the first morning to the last evening, which is returned even after it has passed.
TEST_F(TimeRuleTest, FindsTheCurrentOrNextWindow) {
    const struct {
        const char* rule;
        const char* from;
        const char* begin;
        const char* end;
    } cases[] = {
        {"[*][*][*][10:00-12:00,20:00]", "2019-06-10 11:59:59", "2019-06-10 10:00", "2019-06-10 12:00"},
        {"[ *][*][*][ 10:00- 12:00]; ", "2019-06-10 12:00", "2019-06-11 10:00", "2019-06-11 12:00"},
        {"{*}{*}{*}{22:00-24:00}", "2019-12-31 23:00", "2019-12-31 22:00", "2020-01-01 00:00"},
        {"[*][*][*][18:00-19:00,9:30-9:45]", "2019-06-10 09:00", "2019-06-10 09:30", "2019-06-10 09:45"},
        {"[2020][*][*][10:00-12:00]", "2019-06-15 11:00", "2020-01-01 10:00", "2020-01-01 12:00"},
        {"[*][*][w6,w7][20:00-21:00]", "2019-06-12 22:00", "2019-06-15 20:00", "2019-06-15 21:00"},
        {"[*][*][w1-5][20:00-21:00]", "2019-04-30 22:00", "2019-05-01 20:00", "2019-05-01 21:00"},
        {"[*][*][w1-5][20:00-21:00]", "2019-04-29 22:00", "2019-04-30 20:00", "2019-04-30 21:00"},
        {"[*][*][31][10:00-12:00]", "2019-06-10 09:00", "2019-07-31 10:00", "2019-07-31 12:00"},
        {"[*][2][29][10:00-12:00]", "2021-01-01 00:00", "2024-02-29 10:00", "2024-02-29 12:00"},
        {"[*][*][w3][*]", "2019-06-10 09:00", "2019-06-12 00:00", "2019-06-13 00:00"},
        {"[2019][6][1-15][10:00-22:00]", "2020-01-01 00:00", "2019-06-01 10:00", "2019-06-15 22:00"},
        {"[2019][6][1][1:00-2:00]; [*][*][*][15:00-16:00];[*][*][*][13:00-14:00]", "2019-06-10 09:00",
         "2019-06-10 13:00", "2019-06-10 14:00"},
    };
    for (const auto& [rule, from, begin, end] : cases) {
        TimestampSpan window;
        EXPECT_TRUE(Parsed(rule)->GetNearSpanTime(LocalTime(from), window.begin, window.end));
        // Comparing the printed spans makes a mismatch show as dates rather than as second counts.
        EXPECT_EQ(window.ToString(), Span(begin, end).ToString()) << rule;
    }
}

TEST_F(TimeRuleTest, ARuleThatNoTimeSatisfiesHasNoWindowOrTrigger) {
    // Years gone by, a day that February lacks, a range of no length, and a year far beyond the
    // roughly 136 years that a u32 of seconds can count. Where a rule also has the single time
    // 13:00, the trigger search must fail as well as the window search.
    for (const char* rule : {"[2017,2018][*][*][10:00-12:00,13:00]", "[*][2][30][10:00-12:00,13:00]",
                             "[*][*][*][00:00-00:00]", "[9999][*][*][10:00-12:00,13:00]"}) {
        u32 begin = 1;
        u32 end = 1;
        EXPECT_FALSE(Parsed(rule)->GetNearSpanTime(OmbrixTime::timestamp(), begin, end)) << rule;
        EXPECT_FALSE(Parsed(rule)->GetNearTriggerTime(OmbrixTime::timestamp(), begin)) << rule;
    }
}

// An empty rule holds at the time tried here. A recurring rule holds for its occurrence nearest to
// the fixture's clock: 11:59:59 on June 10 passes, while 11:00 on June 11 fails although the hours
// fit. Days and hours are compared separately, so June 5 at 23:00 fails for 10:00-22:00 even
// though it lies between June 1 and June 15. A range across midnight accepts 01:00 on the named
// day itself.
TEST_F(TimeRuleTest, ContainTestsEachLevelByItself) {
    const struct {
        const char* rule;
        const char* time;
        bool holds;
    } cases[] = {
        {"", "2000-01-01 00:00", true},
        {"[*][*][*][10:00-12:00]", "2019-06-10 11:59:59", true},
        {"[*][*][*][10:00-12:00]", "2019-06-10 12:00", false},
        {"[*][*][*][10:00-12:00]", "2019-06-11 11:00", false},
        {"[*][*][w6-7][20:00-21:00]", "2019-06-15 20:00", true},
        {"[*][*][w6-7][20:00-21:00]", "2019-06-22 20:00", false},
        {"[2019][6][1-15][10:00-22:00]", "2019-06-05 23:00", false},
        {"[2019][6][1][22:00-02:00]", "2019-06-01 01:00", true},
        {"[2019][6][1][22:00-02:00]", "2019-06-01 03:00", false},
    };
    for (const auto& [rule, time, holds] : cases) {
        EXPECT_EQ(Parsed(rule)->Contain(LocalTime(time)), holds) << rule << " at " << time;
    }
}

TEST_F(TimeRuleTest, WalksTheTriggersAndWindowsOfAPeriod) {
    // The parsed original is gone after this statement, so the clone has to carry its own rules.
    const auto group = Parsed("[2019][6][1][1:00-2:00];[*][*][*][8:00-10:00,12:00];[*][*][w2][18:00]")->Clone();
    const auto [begin, end] = Span("2019-06-10 09:00", "2019-06-13 09:00");
    // Three triggers at 12:00 on June 10, 11 and 12, and one at 18:00 on Tuesday the 11th, make
    // four.
    EXPECT_EQ(group->HasTriggerCount(begin, end), 4u);
    // A window counts if it lies wholly inside the period. Those of the 11th and 12th do; that of
    // the 10th began at 8:00, before the period, and that of the 13th ends at 10:00, after it.
    EXPECT_EQ(group->HasTimeSegmentCount(begin, end), 2u);
    EXPECT_FALSE(group->HasTimeSegment(begin, begin + kSecondsPerDay));
    // Both ends of the period are inclusive for triggers, so a period of a single instant can hold
    // one.
    EXPECT_TRUE(group->HasTrigger(LocalTime("2019-06-10 12:00"), LocalTime("2019-06-10 12:00")));
    EXPECT_FALSE(group->HasTrigger(LocalTime("2019-06-10 12:00:01"), LocalTime("2019-06-11 11:00")));
    EXPECT_EQ(Parsed("[2019][6][1][1:00-2:00]")->HasTimeSegmentCount(begin, end), 0u);
}

TEST_F(TimeRuleTest, AStartedGroupFollowsItsWindowsAndTriggers) {
    TimerGroupManager& groups = TimerGroupManager::Inst();
    const u32 id = groups.Start("[*][*][*][8:00-12:00];[*][*][*][18:00]");
    const auto group = groups.GetGroup(id);
    EXPECT_EQ(group->ToString(),
              "near time span: 2019-06-10 08:00:00 => 2019-06-10 12:00:00, near trigger: 2019-06-10 18:00:00");
    // By the time the end is raised the group has already moved on to its next window, so a
    // listener may read the new times.
    AddListener<SystemEventType::TimerGroupEnd>(this, [&](u32 ended) {
        EXPECT_EQ(ended, id);
        EXPECT_EQ(group->nearBeginTime(), LocalTime("2019-06-11 08:00"));
    });

    EXPECT_EQ(EventsAt("2019-06-10 09:00:01"), "(");
    EXPECT_EQ(EventsAt("2019-06-10 11:59:59"), "");
    EXPECT_EQ(EventsAt("2019-06-10 12:00"), ")");
    EXPECT_EQ(EventsAt("2019-06-10 18:00"), "!");
    EXPECT_EQ(EventsAt("2019-06-11 08:00"), "(");
    EXPECT_EQ(group->lastEndTime(), LocalTime("2019-06-10 12:00"));
    EXPECT_EQ(group->lastTriggerTime(), LocalTime("2019-06-10 18:00"));

    // Removal stops the group although the test still holds a reference. The window opened on June
    // 11 gets no end event either.
    groups.Remove(id);
    EXPECT_EQ(EventsAt("2019-06-12 09:00"), "");
    EXPECT_EQ(groups.GetGroup(id), nullptr);
}

TEST_F(TimeRuleTest, ARecurringRuleOutlivesWhatItMissed) {
    const auto trigger = Parsed("[*][*][*][9:00]");
    trigger->Start();
    EXPECT_EQ(EventsAt("2019-06-10 09:00:01"), "");
    // The jump passes four mornings at 9:00, June 11 to 14, yet raises one trigger. Missed
    // occurrences are not made up for, and the rule goes on with June 15.
    EXPECT_EQ(EventsAt("2019-06-14 10:00"), "!");
    EXPECT_EQ(EventsAt("2019-06-15 09:00"), "!");
    trigger->Stop();

    const auto window = Parsed("[*][*][*][10:00-12:00]");
    window->Start();
    // Six windows, June 15 to 20, have come and gone. The first one waited for gives its start and
    // end together, the others are skipped.
    EXPECT_EQ(EventsAt("2019-06-20 13:00"), "()");
    EXPECT_EQ(EventsAt("2019-06-21 10:00"), "(");
}

TEST_F(TimeRuleTest, AMidnightTriggerWaitsForTheNextDayAndHasNoWindow) {
    StepTo("2019-06-10 10:00:30");
    const auto midnight = Parsed("[*][*][*][00:00]");
    midnight->Start();
    // Today's midnight has passed, so the trigger is set for the coming one. A near time of 0
    // means that there is none, here because a single time opens no window.
    EXPECT_EQ(midnight->nearTriggerTime(), LocalTime("2019-06-11 00:00"));
    EXPECT_EQ(midnight->nearBeginTime(), 0u);
    EXPECT_EQ(EventsAt("2019-06-10 23:59:59"), "");
    EXPECT_EQ(EventsAt("2019-06-11 00:00"), "!");
}

TEST_F(TimeRuleTest, ARangeThatEndsBeforeItBeginsNeverOpensButLetsTheOthersRecur) {
    // The range from 22:00 to 02:00 is accepted by the parser, and Contain matches its early
    // hours, but a started group gets no window from it. It must not block the search for the
    // other range.
    const auto group = Parsed("[*][*][*][10:00-12:00,22:00-02:00]");
    group->Start();
    EXPECT_EQ(EventsAt("2019-06-10 12:00"), "()");
    EXPECT_EQ(EventsAt("2019-06-10 22:00"), "");
    EXPECT_EQ(EventsAt("2019-06-11 10:00"), "(");
}

TEST_F(TimeRuleTest, AWindowMonthsAwayOpensOnTime) {
    // From June 10 to October 1 is about 113 days, while a u32 of milliseconds wraps after about
    // 49.7. A wait that wrapped would run out after some 13.6 days, and the stop on July 15 would
    // show it.
    const auto group = Parsed("[2019][10][1][10:00-12:00]");
    group->Start();
    for (const char* time : {"2019-07-15 00:00", "2019-08-20 00:00", "2019-09-25 00:00", "2019-10-01 09:59:59"}) {
        EXPECT_EQ(EventsAt(time), "") << time;
    }
    EXPECT_EQ(EventsAt("2019-10-01 10:00"), "(");
    // The end is still raised when the clock jumps past it, and a rule with a fixed year has
    // nothing left afterwards.
    EXPECT_EQ(EventsAt("2019-10-02 10:00"), ")");
    EXPECT_EQ(EventsAt("2020-10-01 11:00"), "");
}

TEST_F(TimeRuleTest, StoppingWithdrawsAnOpeningThatIsAlreadyPosted) {
    const auto calendar = Parsed("[*][*][*][8:00-12:00]");
    const auto serverDays = Parsed<ServerTimerGroup>("o1");
    calendar->Start();
    // The second time is that of the merge; 0 means that there was none. Day 1 is already running,
    // so the opening is due at once, but it is posted for a frame and can still be withdrawn.
    serverDays->Start(LocalTime("2019-06-10 00:00"), 0);
    calendar->Stop();
    serverDays->Destroy();
    Parsed("[*][*][*][8:00-12:00]")->Start();  // and dropped at once
    EXPECT_EQ(EventsAt("2019-06-11 09:00"), "");

    // A listener may stop the group from inside the group's own start event. The single mark shows
    // that neither the end nor the next day's opening follows.
    AddListener<SystemEventType::TimerGroupStart>(this, [&] { calendar->Stop(); });
    calendar->Start();
    EXPECT_EQ(EventsAt("2019-06-12 09:00"), "(");
}

TEST_F(TimeRuleTest, AGroupStartedAgainFollowsItsRulesFromThatMoment) {
    const auto calendar = Parsed("[*][*][*][8:00-12:00]");
    const auto serverDays = Parsed<ServerTimerGroup>("o1-o2");
    const auto startBoth = [&] {
        calendar->Start();
        serverDays->Start(LocalTime("2019-06-09 15:00"), 0);
    };
    const auto stopBoth = [&] {
        calendar->Stop();
        serverDays->Stop();
    };
    startBoth();
    EXPECT_EQ(EventsAt("2019-06-10 09:00:01"), "((");

    // Stopped while open, a window raises no end, and started again while it is still open it opens once more.
    stopBoth();
    EXPECT_EQ(EventsAt("2019-06-10 11:00"), "");
    startBoth();
    // A second start replaces the first, otherwise the next line would read four openings.
    startBoth();
    EXPECT_EQ(EventsAt("2019-06-10 11:00:01"), "((");
    EXPECT_EQ(calendar->nearEndTime(), LocalTime("2019-06-10 12:00"));
    EXPECT_EQ(EventsAt("2019-06-10 12:00"), ")");

    // Stopped between windows, and started again at the very second the next one begins.
    calendar->Stop();
    // Stopping clears the near times, while lastEndTime survives a stop, as the last line of this
    // test shows.
    EXPECT_EQ(calendar->nearBeginTime(), 0u);
    // This end belongs to the server group, whose day 2 closes at midnight.
    EXPECT_EQ(EventsAt("2019-06-11 00:00"), ")");
    StepTo("2019-06-11 08:00");
    calendar->Start();
    EXPECT_EQ(EventsAt("2019-06-11 08:00:01"), "(");
    EXPECT_EQ(EventsAt("2019-06-11 12:00"), ")");

    stopBoth();
    EXPECT_EQ(EventsAt("2019-06-12 09:00"), "");
    EXPECT_EQ(calendar->lastEndTime(), LocalTime("2019-06-11 12:00"));
}

TEST_F(TimeRuleTest, ServerDaysAreSortedAndMerged) {
    using Value = TimeSpanValue;
    // The lambda returns a copy of the list, since the group it comes from is dropped when the
    // call ends.
    const auto spansOf = [](const char* text) { return Parsed<ServerTimerGroup>(text)->openTimeSpanList(); };
    // Overlapping spans become one whatever their order, and m2 goes to the merge list. A single
    // day joins the range that follows it, but o1-o3 and o4-o6 stay two spans.
    EXPECT_THAT(spansOf("o3-o5,o1-o4,m2"), ElementsAre(Value{1, 5}));
    EXPECT_THAT(spansOf("o4, o 5 - o9"), ElementsAre(Value{4, 9}));
    EXPECT_THAT(spansOf("o4-o6,o1-o3"), ElementsAre(Value{1, 3}, Value{4, 6}));

    // Days count from 1, a range can't mix the two kinds or run backwards, and 65536 is one more
    // than 16 bits hold. A failed parse also discards what the group held before, here m1.
    for (const char* text : {"o0", "x3", "3", "o3-m5", "o5-o3", "o1,,o2", "o", "oX", "o65536"}) {
        const auto group = Parsed<ServerTimerGroup>("m1");
        EXPECT_FALSE(group->Parse(text)) << text;
        EXPECT_THAT(group->mergeTimeSpanList(), IsEmpty()) << text;
    }
}

TEST_F(TimeRuleTest, AClockAtItsLastSecondDoesNotSendTheSearchBackToTheFirst) {
    const auto group = Parsed("[*][*][*][10:00]");
    // One second later the u32 wraps to 0, and a search from there would find 10:00 on the first
    // day of the count.
    OmbrixTime::SetServerTime(UINT32_MAX);
    group->Start();
    EXPECT_EQ(group->nearTriggerTime(), 0u);
}

TEST_F(TimeRuleTest, ServerDaysCountFromTheOpeningOrTheMerge) {
    // Day 1 begins at the moment of opening and ends at the next midnight, so here it lasts nine
    // hours.
    const u32 opened = LocalTime("2019-06-10 15:00");
    const auto firstDay = Parsed<ServerTimerGroup>("o1");
    EXPECT_FALSE(firstDay->Contain(opened, 0, opened - 1));
    EXPECT_TRUE(firstDay->Contain(opened, 0, LocalTime("2019-06-10 23:59:59")));
    EXPECT_FALSE(firstDay->Contain(opened, 0, LocalTime("2019-06-11 00:00")));
    EXPECT_EQ(firstDay->GetNextTimeSpan(opened, 0, opened - 1), Span("2019-06-10 15:00", "2019-06-11 00:00"));

    const auto both = Parsed<ServerTimerGroup>("o1-o7,m1-m3")->Clone();
    EXPECT_EQ(both->GetNextTimeSpan(opened, LocalTime("2019-07-01 10:00"), LocalTime("2019-07-02 00:00")),
              Span("2019-07-01 10:00", "2019-07-04 00:00"));
    // With the merge on June 12, day m3 ends at midnight on the 15th. The joined span ends there
    // too, not on the 17th where o7 alone would end.
    EXPECT_EQ(both->GetNextTimeSpan(opened, LocalTime("2019-06-12 10:00"), LocalTime("2019-06-13 00:00")),
              Span("2019-06-10 15:00", "2019-06-15 00:00"));
}

TEST_F(TimeRuleTest, AStartedServerGroupFollowsItsSpans) {
    // Opened on June 9, day 2 is June 10 and day 5 is June 13. After the last span no event
    // follows, and the group keeps showing that span.
    const auto group = Parsed<ServerTimerGroup>("o1-o2,o5");
    group->Start(LocalTime("2019-06-09 15:00"), 0);
    EXPECT_EQ(EventsAt("2019-06-10 23:59:59"), "(");
    EXPECT_EQ(EventsAt("2019-06-11 00:00"), ")");
    EXPECT_EQ(EventsAt("2019-06-13 00:00"), "(");
    EXPECT_EQ(EventsAt("2019-06-14 00:00"), ")");
    EXPECT_EQ(EventsAt("2019-06-20 00:00"), "");
    EXPECT_EQ(group->ToString(), "near time span: 2019-06-13 00:00:00 => 2019-06-14 00:00:00, ");
}

}  // namespace
}  // namespace ombrix
