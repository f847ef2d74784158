// The first recharge of all time and the first recharge of each day, with the funds and plans bought for diamonds.
// They are a newcomer's offers: the veteran recharged and claimed them long ago.

#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {
namespace {

std::vector<OfferedActivity> NewcomerOffers() {
    using enum ActivityState;
    using enum DynTaskType;
    return {
        {Open, {.type = FirstChargeFive, .subtype = 1, .name = "First recharge gift", .manual = true,
                .targets = "84|=1", .rewards = "1058|1;$2|300;1001|20;1002|10", .desc = "308"}},
        // The daily tiers ask for one recharge of 6, 30 and 98; the largest ends tonight, and yesterday's is over.
        {Open, {.type = DailyDayFirstPay, .subtype = 0, .name = "Daily first recharge"}},
        {Open, {.type = DailyDayFirstPay, .subtype = 1, .name = "Pay 6", .manual = true, .dailyClear = true,
                .targets = "4|=600", .rewards = "1001|5;$2|60"}},
        {Open, {.type = DailyDayFirstPay, .subtype = 2, .name = "Pay 30", .manual = true, .dailyClear = true,
                .targets = "4|=3000", .rewards = "1002|5;1003|5;$2|150"}},
        {EndingSoon, {.type = DailyDayFirstPay, .subtype = 3, .name = "Pay 98", .manual = true, .dailyClear = true,
                      .targets = "4|=9800", .rewards = "1004|5;1005|5;1006|5;$2|300"}},
        {Ended, {.type = DailyDayFirstPay, .subtype = 4, .name = "Pay 198", .manual = true, .dailyClear = true,
                 .targets = "4|=19800", .rewards = "1007|5"}},
    };
}

void OfferToNewcomer(Game& game) {
    if (game.isVeteran()) return;
    for (OfferedActivity& offer : NewcomerOffers()) AddActivity(game, std::move(offer.definition), offer.state);
}

}  // namespace

void AddFirstRechargeAnswers(Answers& answers) {
    answers.OnBirth(OfferToNewcomer);
}

}  // namespace ombrix::sandbox
