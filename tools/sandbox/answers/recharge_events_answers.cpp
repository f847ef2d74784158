// The recharge events' activities: the fate discount week, the day's big gift, the recharge rebate, the ascend gift
// and the heavenly windfall.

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
        {Open, {.type = TodayBigGift, .subtype = 2, .name = "Today's gift", .manual = true, .dailyClear = true,
                .targets = "4|=9800", .rewards = "1017|10;1018|10;$1|100"}},
        // The recharge rebate: three amounts to reach during the event, the largest until midnight, and one that has
        // ended.
        {Open, {.type = ChargeFeedback, .subtype = 0, .name = "Recharge rebate"}},
        {Open, {.type = ChargeFeedback, .subtype = 1, .name = "60", .manual = true, .targets = "5|=6000",
                .rewards = "1011|10;1012|10;$1|60"}},
        {Open, {.type = ChargeFeedback, .subtype = 2, .name = "300", .manual = true, .targets = "5|=30000",
                .rewards = "1004|5;1013|20;$1|300"}},
        {EndingSoon, {.type = ChargeFeedback, .subtype = 3, .name = "980", .manual = true, .targets = "5|=98000",
                      .rewards = "1005|5;1006|2;$1|980"}},
        {Ended, {.type = ChargeFeedback, .subtype = 4, .name = "30", .manual = true, .targets = "5|=3000",
                 .rewards = "1001|5"}},
        // The ascend gift: yesterday's has ended, today's asks for one recharge of 98 by midnight, tomorrow's waits.
        {Ended, {.type = ShootUpOne, .subtype = 1, .name = "War Boar", .manual = true, .targets = "4|=9800",
                 .rewards = "1201|1", .icon = "ModelBoar;AscendKind1;AscendTitle1;AscendDesc1",
                 .desc = "Recharge 98 in one go"}},
        {EndingSoon, {.type = ShootUpOne, .subtype = 2, .name = "Golden Ram", .manual = true, .targets = "4|=9800",
                      .rewards = "1202|1;1101|5;$1|200", .icon = "ModelRam;AscendKind1;AscendTitle1;AscendDesc2",
                      .desc = "Recharge 98 in one go"}},
        {NotBegun, {.type = ShootUpOne, .subtype = 3, .name = "Iron Rhino", .manual = true, .targets = "4|=32800",
                    .rewards = "1203|1", .icon = "ModelRhino;AscendKind1;AscendTitle1;AscendDesc3",
                    .desc = "Recharge 328 in one go"}},
        // The heavenly windfall: three gifts at a discount, one of them until midnight, and one gone; and rewards for
        // what is recharged during the event, the largest until midnight.
        {Open, {.type = HeavenGift, .subtype = 0, .name = "Heavenly windfall"}},
        {Open, {.type = HeavenGift, .subtype = 1, .name = "Star Pack", .needCapitals = "$1|60",
                .rewards = "1001|10;1002|10", .maxCount = 3}},
        {Open, {.type = HeavenGift, .subtype = 2, .name = "Moon Pack", .needCapitals = "$1|180",
                .rewards = "1004|5;1013|10", .maxCount = 1}},
        {EndingSoon, {.type = HeavenGift, .subtype = 3, .name = "Sun Pack", .needCapitals = "$1|480",
                      .rewards = "1005|5;1006|2", .maxCount = 2}},
        {Ended, {.type = HeavenGift, .subtype = 4, .name = "Old Pack", .needCapitals = "$1|30",
                 .rewards = "1001|5", .maxCount = 1}},
        {Open, {.type = AddUpChargeGift, .subtype = 1, .name = "Sky 60", .manual = true, .targets = "5|=6000",
                .rewards = "1011|10;$1|60"}},
        {Open, {.type = AddUpChargeGift, .subtype = 2, .name = "Sky 300", .manual = true, .targets = "5|=30000",
                .rewards = "1012|20;$1|300"}},
        {EndingSoon, {.type = AddUpChargeGift, .subtype = 3, .name = "Sky 648", .manual = true,
                      .targets = "5|=64800", .rewards = "1005|5;$1|648"}},
        {Ended, {.type = AddUpChargeGift, .subtype = 4, .name = "Sky 30", .manual = true, .targets = "5|=3000",
                 .rewards = "1001|5"}},
    });
}

}  // namespace ombrix::sandbox
