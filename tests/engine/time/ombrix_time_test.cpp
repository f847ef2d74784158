/*
 * Tests the game clock and its calendar functions at fixed moments. The clock follows the last
 * server time plus the time stepped since, and holds still rather than run backwards. Dates are
 * local, eight hours ahead of UTC, and weeks begin on Monday. The fixture's virtual clock starts
 * at 09:00 on 10 June 2019, which the expected values rely on.
 */
#include "engine/time/ombrix_time.h"

#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, FollowsTheServerAndNeverGoesBack) {
    EXPECT_EQ(OmbrixTime::timestamp(), 1'560'128'400u);

    OmbrixTime::SetServerTime(1'560'000'000);
    Step(1500);
    EXPECT_EQ(OmbrixTime::timestamp(), 1'560'000'001u);
    EXPECT_EQ(OmbrixTime::millitimestamp(), 1'560'000'001'500u);

    // This puts the server 10.5 seconds behind what was already shown. After 9 seconds the
    // computed time is 1,560,000,000, still below the 1,560,000,001.5 given out, so that value is
    // repeated; two seconds later it has been overtaken and the clock moves on.
    OmbrixTime::SetServerTime(1'559'999'991);
    Step(9000);
    EXPECT_EQ(OmbrixTime::timestamp(), 1'560'000'001u);
    EXPECT_EQ(OmbrixTime::millitimestamp(), 1'560'000'001'500u);
    Step(2000);
    EXPECT_EQ(OmbrixTime::timestamp(), 1'560'000'002u);

    // Zero drops the server time and returns to the local clock, which has gone on for 1.5 + 9 + 2
    // = 12.5 seconds since the start.
    OmbrixTime::SetServerTime(0);
    EXPECT_EQ(OmbrixTime::millitimestamp(), 1'560'128'412'500u);
}

TEST_F(ClockTest, ConvertsBetweenTimestampsAndLocalDates) {
    EXPECT_EQ(OmbrixTime::GetDate(0), (OmbrixDate{1970, 1, 1, 8, 0, 0, 0, 4, 1}));
    Step(45);
    EXPECT_EQ(OmbrixTime::GetDate(0, true).ToString(), "2019-06-10 09:00:00:045");
    // 07:00 local time is an hour before the epoch in UTC; the result stops at 0 instead of
    // wrapping round as an unsigned number.
    EXPECT_EQ(OmbrixTime::GetTimestamp(OmbrixDate{1970, 1, 1, 7}), 0u);

    const OmbrixDate sunday = OmbrixTime::GetDate(LocalTime("2019-06-16 01:00"));
    EXPECT_EQ(sunday.week, 7);
    EXPECT_EQ(sunday.yday, 167);
    // 17:00 UTC plus eight hours is 01:00 on the following day.
    EXPECT_EQ(OmbrixTime::ConvertToLocalDate(OmbrixDate{2019, 6, 15, 17}),
              (OmbrixDate{2019, 6, 16, 1, 0, 0, 0, 0, 167}));
}

TEST_F(ClockTest, CountsLocalBoundaries) {
    // What counts is the borders crossed, not the time elapsed: one second across Sunday midnight
    // is a day and a week. New Year 2019 fell on a Tuesday, so that row changes day and month but
    // not week. The last row has 731 days because of 29 February 2020.
    const struct {
        const char* from;
        const char* to;
        u32 days, weeks, months;
    } cases[] = {
        {"2019-06-10 00:00:00", "2019-06-10 23:59:59", 0, 0, 0},
        {"2019-06-10 00:00:00", "2019-06-16 23:59:59", 6, 0, 0},
        {"2019-06-16 23:59:59", "2019-06-17 00:00:00", 1, 1, 0},
        {"2018-12-31 23:59:59", "2019-01-01 00:00:01", 1, 0, 1},
        {"2019-06-10 12:00:00", "2021-06-10 12:00:00", 731, 104, 24},
    };
    for (const auto& [from, to, days, weeks, months] : cases) {
        SCOPED_TRACE(to);
        const u32 earlier = LocalTime(from);
        const u32 later = LocalTime(to);
        EXPECT_EQ(OmbrixTime::GetDiffDays(earlier, later), days);
        EXPECT_EQ(OmbrixTime::GetDiffWeeks(earlier, later), weeks);
        EXPECT_EQ(OmbrixTime::GetDiffMonths(earlier, later), months);
        // With the arguments swapped the differences stop at 0, while the HasAcross functions
        // still answer as for the right order.
        EXPECT_EQ(OmbrixTime::GetDiffDays(later, earlier), 0u);
        EXPECT_EQ(OmbrixTime::HasAcrossDay(later, earlier), days > 0);
        EXPECT_EQ(OmbrixTime::HasAcrossWeek(later, earlier), weeks > 0);
        EXPECT_EQ(OmbrixTime::HasAcrossMonth(later, earlier), months > 0);
    }
}

TEST(Calendar, KnowsMonthLengthsAndWeekdays) {
    EXPECT_EQ(OmbrixTime::GetMonthDays(2000, 2), 29);
    EXPECT_EQ(OmbrixTime::GetMonthDays(1900, 2), 28);
    EXPECT_EQ(OmbrixTime::GetMonthDays(2019, 13), 0);
    // Counts forward to the next such weekday: from 3 to 1 is 1 - 3 + 7 = 5. With true, the same
    // weekday means a full week, and a weekday of 0 is invalid and gives 0.
    EXPECT_EQ(OmbrixTime::GetDiffWeekDays(3, 1, false), 5);
    EXPECT_EQ(OmbrixTime::GetDiffWeekDays(1, 7, false), 6);
    EXPECT_EQ(OmbrixTime::GetDiffWeekDays(5, 5, true), 7);
    EXPECT_EQ(OmbrixTime::GetDiffWeekDays(0, 3, false), 0);
}

}  // namespace
}  // namespace ombrix
