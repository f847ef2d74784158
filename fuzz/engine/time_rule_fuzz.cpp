#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is read as calendar rules and as spans of server days, which are then asked about some moments.
class TimeRuleTarget : public Target {
    static constexpr u32 kToday = 1'560'128'400;
    static constexpr u32 kWeek = 7 * 24 * 60 * 60;
    static constexpr u32 kMoments[] = {1, kToday, UINT32_MAX - kWeek};

    Corpus Seeds() override {
        return Texts({"[*][*][w1-5][20:00-21:00];[*][*][*][00:00]", "[2019-2020][2,6-8][29-31][9:30,23:00-24:00]",
                      "{2019}{6}{10}{*}", "[2019][6][10][9:00]-[2019][7][31][18:00]", "o3,o5-o6,m1-m3"});
    }

    void Run(sys::ByteView input) override {
        AskCalendar(sys::AsText(input));
        AskServerDays(sys::AsText(input));
    }

    // Both are asked even after a failure, since the rules before the faulty one stay.
    static void AskCalendar(std::string_view text) {
        TimerGroup group;
        group.Parse(text);
        group.ToString();
        for (const u32 now : kMoments) {
            u32 begin = 0, end = 0, trigger = 0;
            group.Contain(now);
            group.GetNearSpanTime(now, begin, end);
            group.GetNearTriggerTime(now, trigger);
            group.HasTriggerCount(now, now + kWeek);
            group.HasTimeSegmentCount(now, now + kWeek);
        }
    }

    static void AskServerDays(std::string_view text) {
        ServerTimerGroup group;
        group.Parse(text);
        group.ToString();
        for (const u32 opened : kMoments) {
            group.Contain(opened, 0, kToday);
            group.GetNextTimeSpan(opened, opened + kWeek, kToday);
        }
    }
};

OMBRIX_FUZZ_TARGET(TimeRuleTarget)

}  // namespace ombrix::fuzz
