// The recharge events' activities: the fate discount week and the day's big gift.

#include "sandbox/answers.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {

void AddRechargeEventsAnswers(Answers& answers) {
    using enum ActivityState;
    using enum DynTaskType;
    OfferActivities(answers, {
        // Fate discounts: the third pack has ended, so the list skips it; the second ends tonight.
        {Open, {.type = MingGeDiscount, .subtype = 0, .name = "Fate discounts", .desc = "Fate Discount Week"}},
        {Open, {.type = MingGeDiscount, .subtype = 1, .name = "Starter Fate Pack", .needCapitals = "$1|60",
                .rewards = "1001|5;1002|5", .maxCount = 1, .icon = "3"}},
        {EndingSoon, {.type = MingGeDiscount, .subtype = 2, .name = "Seeker's Fate Pack", .needCapitals = "$1|120",
                      .rewards = "1003|10;1004|5", .maxCount = 2, .icon = "5"}},
        {Ended, {.type = MingGeDiscount, .subtype = 3, .name = "Past Fate Pack", .needCapitals = "$1|90",
                 .rewards = "1005|5", .maxCount = 1, .icon = "4"}},
        {Open, {.type = MingGeDiscount, .subtype = 4, .name = "Sage's Fate Pack", .needCapitals = "$1|300",
                .rewards = "1006|10;1011|10;1012|5", .maxCount = 3, .icon = "8"}},
        // The big gift of today: yesterday's has ended, today's asks for one recharge of 98.
        {Ended, {.type = TodayBigGift, .subtype = 1, .name = "Yesterday's gift", .manual = true,
                 .targets = "4|=9800", .rewards = "1016|5"}},
        {Open, {.type = TodayBigGift, .subtype = 2, .name = "Today's gift", .manual = true,
                .targets = "4|=9800", .rewards = "1017|10;1018|10;$1|100"}},
    });
}

}  // namespace ombrix::sandbox
