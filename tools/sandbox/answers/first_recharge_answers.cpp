// The first recharge of all time and of each day, the luxury recharge tiers, and the growth fund and the investment
// plan bought for diamonds. The gift of the first recharge waits for the newcomer; the veteran, at VIP 6, recharged
// and took it long ago. The daily tiers come to both; the other offers are a newcomer's, which the veteran took long
// ago too.

#include "engine/core/format.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {
namespace {

using enum ActivityState;
using enum DynTaskType;

constexpr u8 kPurchase = 100;
constexpr u8 kPlanDays = 7;

OfferedActivity FirstRechargeGift() {
    return {Open, {.type = FirstChargeFive, .subtype = 1, .name = "First recharge gift", .manual = true,
                   .targets = "84|=1", .rewards = "1058|1;$2|300;1001|20;1002|10", .desc = "308"}};
}

std::vector<OfferedActivity> DailyFirstRecharges() {
    return {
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

/// Recharge totals of 98 to 1,288, each with its showpiece: a reward with a model, else the monster of its icon.
std::vector<OfferedActivity> LuxuryTiers() {
    return {
        {Open, {.type = ChargeLuxuryGift, .subtype = 0, .name = "Luxury recharge"}},
        {Open, {.type = ChargeLuxuryGift, .subtype = 1, .name = "Bronze", .manual = true, .targets = "5|=9800",
                .rewards = "1055|1;$2|500;1001|20", .icon = "5000;305", .desc = "Worth 2,000 diamonds"}},
        {Open, {.type = ChargeLuxuryGift, .subtype = 2, .name = "Silver", .manual = true, .targets = "5|=32800",
                .rewards = "1202|1;$2|1000;1002|20", .icon = "12000;0", .desc = "Worth 6,000 diamonds"}},
        {Open, {.type = ChargeLuxuryGift, .subtype = 3, .name = "Gold", .manual = true, .targets = "5|=64800",
                .rewards = "1057|1;$2|2000;1003|30", .icon = "25000;307", .desc = "Worth 12,000 diamonds"}},
        {EndingSoon, {.type = ChargeLuxuryGift, .subtype = 4, .name = "Jade", .manual = true,
                      .targets = "5|=128800", .rewards = "1203|1;1058|1;$2|5000", .icon = "50000;308",
                      .desc = "Worth 30,000 diamonds"}},
    };
}

/// Both are for VIP 1 and up.
constexpr char kFromVip1[] = "#3|1";

/// The fund pays as the role levels up once it has been bought; the last step has ended.
std::vector<OfferedActivity> FundSteps() {
    std::vector<OfferedActivity> rows = {
        {Open, {.type = DynTaskType::GrowthFund, .subtype = 0, .name = "Growth fund", .needNumerical = kFromVip1}},
        {Open, {.type = DynTaskType::GrowthFund, .subtype = kPurchase, .name = "Growth fund",
                .needNumerical = kFromVip1, .needCapitals = "$1|88",
                .targets = "64|=1", .maxCount = 1}},
    };
    constexpr u32 kLevels[] = {1, 10, 20, 40, 60};
    for (u8 step = 1; step <= std::size(kLevels); ++step) {
        rows.push_back({step == std::size(kLevels) ? Ended : Open,
                        {.type = DynTaskType::GrowthFund, .subtype = step, .manual = true,
                         .targets = Format("1|={0};64|=1", kLevels[step - 1]),
                         .rewards = Format("$2|{0}", 200 * step)}});
    }
    return rows;
}

/// The plan, on sale until tonight, pays a reward on each of its days of the server's life once it has been bought.
std::vector<OfferedActivity> PlanDays() {
    std::vector<OfferedActivity> rows = {
        {Open, {.type = DynTaskType::InvestPlan, .subtype = 0, .name = "Investment plan", .needNumerical = kFromVip1}},
        {EndingSoon, {.type = DynTaskType::InvestPlan, .subtype = kPurchase, .name = "Investment plan",
                      .needNumerical = kFromVip1, .needCapitals = "$1|1888", .targets = "63|=1", .maxCount = 1}},
    };
    for (u8 day = 1; day <= kPlanDays; ++day) {
        rows.push_back({AsDefined,
                        {.type = DynTaskType::InvestPlan, .subtype = day, .manual = true, .targets = "63|=1",
                         .rewards = Format("$2|{0}", 300 + 100 * day), .limitServerTime = Format("o1-o{0}", 30),
                         .rewardServerTime = Format("o{0}-o{1}", day, day + 29)}});
    }
    return rows;
}

void OfferFirstRechargeGift(Game& game) {
    OfferedActivity gift = FirstRechargeGift();
    AddActivity(game, std::move(gift.definition), gift.state);
    if (game.isVeteran()) MarkActivityClaimed(game, FirstChargeFive, 1);
    AddActivities(game, DailyFirstRecharges());
}

void OfferToNewcomer(Game& game) {
    if (game.isVeteran()) return;
    for (auto* table : {&LuxuryTiers, &FundSteps, &PlanDays}) AddActivities(game, table());
}

struct Investments {
    bool fund = false;
    bool plan = false;
};

/// A bought fund or plan starts paying: its rewards ask for the purchase as a target.
void CountPurchase(Game& game, const C2SDynTaskBuyMsg& request) {
    if (request.subtype != kPurchase || TimesTaken(game, request.type, kPurchase) == 0) return;
    Investments& bought = game.role().State<Investments>();
    bool* counted = request.type == DynTaskType::GrowthFund ? &bought.fund
                    : request.type == DynTaskType::InvestPlan ? &bought.plan
                                                              : nullptr;
    if (!counted || *counted) return;
    *counted = true;
    CountDeed(game, request.type == DynTaskType::GrowthFund ? TaskTargetType::Fund : TaskTargetType::Invest);
    for (u8 step = 1; FindOffer(game, request.type, step); ++step) SendActivityState(game, request.type, step);
    SendActivityState(game, request.type, kPurchase);
}

}  // namespace

void AddFirstRechargeAnswers(Answers& answers) {
    answers.OnBirth(OfferFirstRechargeGift);
    answers.OnBirth(OfferToNewcomer);
    answers.On<C2SDynTaskBuyMsg>(CountPurchase);
}

}  // namespace ombrix::sandbox
