// The welfare hall: the daily sign-in rewards, the check-in calendar, the money tree and the cards that recharging
// buys. Its task lists are the task table's, which the task answers keep.

#include <algorithm>

#include "engine/datacfg/ombrix_data_func.h"
#include "engine/time/ombrix_time.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;
using enum NumericalMaskSubType;

constexpr u64 kClaimable = ToNumber(RewardMask::CanReward);
constexpr u64 kClaimed = ToNumber(RewardMask::Reward);
constexpr u32 kWeek = 7;
constexpr u64 kIncomeExpEachShake = 10;
// Every third shake of the day pays double.
constexpr u64 kCritEvery = 3;
constexpr u64 kCrit = 2;
// What the veteran has done today before the scenarios start: a few shakes, and some activation.
constexpr u64 kVeteranShakes = 1;
constexpr u32 kVeteranActivation = 60;
constexpr u16 kGoldenLeaf = 23650;
constexpr u32 kVeteranLeaves = 20;
constexpr u64 kVeteranCheckIns = 3;
constexpr u64 kMonthCardDays = 30;

u64 LoginDays(Game& game) {
    return game.DayNumberSince(game.role().player.createTime);
}

/// The day of the server's week, as the client picks the day's rewards.
u32 RewardDay(Game& game) {
    return (game.DayNumberSince(game.serverOpenTime()) - 1) % kWeek;
}

/// A reward of the day waits to be claimed once it is earned, until it is claimed.
void Offer(Game& game, NumericalMaskSubType reward, bool earned) {
    if (earned && game.role().GetNumerical(NumericalMask, reward) == 0) game.SetNumerical(NumericalMask, reward, kClaimable);
}

/// Those of VIPs for a VIP and that of recharging once the day has a recharge, as soon as they are earned: at login,
/// or later in the day when a recharge makes the player a VIP.
void OfferEarnedRewards(Game& game) {
    Offer(game, VipLogin, game.role().player.vipLevel != 0);
    Offer(game, DailyPayReward, game.role().GetNumerical(MiscNumerical, MiscType::DailyPayPoint) != 0);
}

/// The rewards of the day wait to be claimed.
void OpenTheDay(Game& game) {
    game.SetNumerical(MiscNumerical, MiscType::LoginDays, LoginDays(game));
    Offer(game, AddUpLogin, true);
    Offer(game, DailyLogin, true);
    OfferEarnedRewards(game);
}

/// At midnight the day's rewards and check-in are to be had again.
void StartTheDay(Game& game) {
    for (const NumericalMaskSubType reward : {AddUpLogin, DailyLogin, VipLogin, DailyPayReward, DailyCheckInMask}) {
        game.ResetNumerical(NumericalMask, reward);
    }
    OpenTheDay(game);
}

void ClaimDailyReward(Game& game, const C2SUpdateNumericalMsg& request) {
    const Subtype reward = request.subtype;
    if (game.role().GetNumerical(NumericalMask, reward) != kClaimable) return;
    const DCDynamicEx* row =
        reward == AddUpLogin
            ? DynamicRow(DynamicDataType::AddUpLoginReward, static_cast<u32>(LoginDays(game) - 1))
            : DataConfigExtraFactory::GetDynamicEx(DynamicDataType::DailyLoginReward, RewardDay(game));
    if (row) Grant(game, row->firstCapitals, TriggerType::CheckIn);
    game.SetNumerical(NumericalMask, reward, kClaimed);
}

/// Today's day of the calendar, doubled for a VIP of the day's level.
void CheckIn(Game& game, const C2SUpdateNumericalMsg&) {
    const Role& role = game.role();
    if (role.GetNumerical(NumericalMask, DailyCheckInMask) != 0) return;
    const u64 day = role.GetNumerical(MiscNumerical, MiscType::CheckIn) + 1;
    const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(MiscNumerical, MiscType::CheckIn, day);
    if (!row) return;
    const ConfigCapital* doubledFrom = row->needNumerical.GetCapital();
    const bool isDoubled = doubledFrom && role.player.vipLevel >= doubledFrom->count.value;
    Grant(game, row->incomes, TriggerType::CheckIn, isDoubled ? 2 : 1);
    game.SetNumerical(MiscNumerical, MiscType::CheckIn, day, TriggerType::CheckIn);
    game.SetNumerical(NumericalMask, DailyCheckInMask, 1, TriggerType::CheckIn);
}

/// One shake: its cost, its coins (raised by the income level, doubled on every third shake) and the income
/// experience, which lifts the level once it is full. The day's count goes last, since the page redraws on it.
void Shake(Game& game, const C2SUpdateNumericalMsg&) {
    const Role& role = game.role();
    const u64 shakes = role.GetNumerical(MiscNumerical, MiscType::MoneyTreeDailyCount);
    const auto vip = DataConfigExtraFactory::GetVipEx(VIPLevel, role.player.vipLevel);
    if (!vip || shakes >= vip->privileges.Get(PrivilegeType::MoneyTreeCount)) return;
    const DCDynamicEx* shake = DynamicRow(DynamicDataType::MoneyTreeIncomes, static_cast<u32>(shakes));
    if (!shake || !Pay(game, shake->firstCapitals, TriggerType::MoneyTree)) return;

    const u64 level = std::max<u64>(role.GetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeLevel), 1);
    const DCNumerical* income = DataConfigFactory::GetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeLevel, level);
    const u64 crit = (shakes + 1) % kCritEvery == 0 ? kCrit : 1;
    if (const ConfigCapital* pay = shake->secondCapitals.GetCapital()) {
        StCapitalData coins = AmountOf(*pay, static_cast<u32>(crit));
        coins.count = coins.count * (10'000 + (income ? income->odds : 0)) / 10'000;
        GiveAmount(game, coins, TriggerType::MoneyTree);
    }

    u64 exp = role.GetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeExp) + kIncomeExpEachShake;
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(MiscNumerical, MiscType::MoneyTreeIncomeLevel, level + 1);
    const ConfigCapital* need = next ? next->materials.GetCapital() : nullptr;
    if (need && exp >= need->count.value) {
        exp -= need->count.value;
        game.SetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeLevel, level + 1, TriggerType::MoneyTree);
    }
    game.SetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeExp, exp, TriggerType::MoneyTree);
    game.SetNumerical(MiscNumerical, MiscType::MoneyTreeCrit, crit, TriggerType::MoneyTree);
    CountDeed(game, TaskTargetType::MoneyTreeCount);
    game.SetNumerical(MiscNumerical, MiscType::MoneyTreeDailyCount, shakes + 1, TriggerType::MoneyTree);
}

/// A card bought through recharging: the month card's thirty days, with the bonus of the first one, or the lifelong
/// card for good.
void HandCards(Game& game) {
    const Role& role = game.role();
    if (TimesTaken(game, DynTaskType::Pay, ToNumber(PaySubType::MonthCard)) != 0 && role.GetNumerical(MonthCard) == 0) {
        if (role.GetNumerical(NumericalMask, FirstMonthCard) == 0) {
            if (const DCNumericalEx* bonus = DataConfigExtraFactory::GetNumericalEx(NumericalMask, FirstMonthCard, 0)) {
                Grant(game, bonus->incomes, TriggerType::MonthCard);
            }
            game.SetNumerical(NumericalMask, FirstMonthCard, 1, TriggerType::MonthCard);
        }
        game.SetNumerical(MonthCard, 0, kMonthCardDays, TriggerType::MonthCard);
    }
    if (TimesTaken(game, DynTaskType::Pay, ToNumber(PaySubType::LifelongCard)) != 0 && role.GetNumerical(LifelongCard) == 0) {
        game.SetNumerical(LifelongCard, 0, 1, TriggerType::HonourCard);
    }
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    role.SetNumerical(MiscNumerical, MiscType::CheckIn, kVeteranCheckIns);
    role.SetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeLevel, 2);
    role.SetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeExp, 40);
    role.SetNumerical(MiscNumerical, MiscType::MoneyTreeDailyCount, kVeteranShakes);
    role.SetNumerical(MiscNumerical, MiscType::MoneyTreeCrit, 1);
    CountDeed(game, TaskTargetType::MoneyTreeCount, kVeteranShakes);
    RecordBest(game, TaskTargetType::Activity, kVeteranActivation);
    GrantItem(game, kGoldenLeaf, kVeteranLeaves);
}

}  // namespace

void AddWelfareHallAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnEnter(OpenTheDay);
    answers.OnNewDay(StartTheDay);
    answers.OnSettle(HandCards);
    answers.OnSettle(OfferEarnedRewards);
    for (const NumericalMaskSubType reward : {AddUpLogin, DailyLogin, VipLogin, DailyPayReward}) {
        answers.OnNumerical(NumericalMask, reward, ClaimDailyReward);
    }
    answers.OnNumerical(MiscNumerical, MiscType::CheckIn, CheckIn);
    answers.OnNumerical(MiscNumerical, MiscType::MoneyTreeDailyCount, Shake);
}

}  // namespace ombrix::sandbox
