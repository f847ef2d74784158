// The recharge events' activities: the discount weeks of fate and divine weapons.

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
        // Divine weapon discounts end tonight.
        {EndingSoon, {.type = GodWeaponDiscount, .subtype = 0, .name = "Weapon discounts",
                      .desc = "Divine Weapon Sale"}},
        {EndingSoon, {.type = GodWeaponDiscount, .subtype = 1, .name = "Forge Pack", .needCapitals = "$1|80",
                      .rewards = "1013|5;1014|5", .maxCount = 1, .icon = "4"}},
        {EndingSoon, {.type = GodWeaponDiscount, .subtype = 2, .name = "Tempering Pack", .needCapitals = "$1|200",
                      .rewards = "1015|10", .maxCount = 2, .icon = "6"}},
    });
}

}  // namespace ombrix::sandbox
