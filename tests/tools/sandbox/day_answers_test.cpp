// The sandbox's day: each count of what may be done so many times a day advances when it is used, starts afresh at
// midnight with the client told, and what was used up can be used again the next day.

#include <functional>

#include "game/net/messages.h"
#include "host/system/environment.h"
#include "sandbox/battle.h"
#include "sandbox/people.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;
using M = MiscType;

// Saturday 8 June 2019, a minute before midnight; the device's zone is UTC.
constexpr u32 kBeforeMidnight = 1'560'038'340;
constexpr u32 kAfterMidnight = kBeforeMidnight + 120;  // past the grace of the shops' restocks at 00:00
// Sunday 9 June 2019, a minute before the midnight that begins a week.
constexpr u32 kBeforeMonday = kBeforeMidnight + 24 * 3600;

class DayAnswersTest : public VeteranGameTest {
protected:
    DayAnswersTest() { sys::Environment::SetUtcOffsetSeconds(0); }

    void PassMidnight() {
        _now = kAfterMidnight;
        _game->Update();
    }

    u64 Count(NumericalType type, u16 subtype) { return role().GetNumerical(type, subtype); }
};

TEST_F(DayAnswersTest, EachDailyCountAdvancesOnUseAndStartsAfreshAtMidnight) {
    const auto numerical = [this](NumericalType type, auto subtype, u32 value = 0) {
        return [=, this] { Ask(C2SUpdateNumericalMsg{type, ToNumber(subtype), value}); };
    };
    const auto enter = [this](SceneRuleType type, u16 index) {
        return [=, this] { Ask(C2SSceneRuleEnterMsg{type, index}); };
    };
    const auto rule = [](SceneRuleType type, u16 index) { return static_cast<u16>(RuleKey(type, index)); };
    const struct {
        const char* what;
        NumericalType type;
        u16 subtype;
        u64 startOfDay;
        std::function<void()> use;
    } cases[] = {
        {"money tree shakes", MiscNumerical, ToNumber(M::MoneyTreeDailyCount), 0,
         numerical(MiscNumerical, M::MoneyTreeDailyCount)},
        {"coin exchanges", MiscNumerical, ToNumber(M::ExchangeMoneyCount), 0,
         numerical(MiscNumerical, M::ExchangeMoneyCount)},
        {"world boss challenges bought", MiscNumerical, ToNumber(M::AllPeopleBossBuyCcount), 0,
         numerical(ClientUseUpdate, ClientUseUpdateType::AllPeopleBossBuyCount)},
        {"expedition resets", MiscNumerical, ToNumber(M::ExpeditionAskReset), 0,
         numerical(MiscNumerical, M::ExpeditionAskReset)},
        {"king's contest matches bought", MiscNumerical, ToNumber(M::WangZheZhengBaBuyCount), 0,
         numerical(ClientUseUpdate, ClientUseUpdateType::WangZheZhengBaBuyCount)},
        {"guild donations", TroopsRelated, ToNumber(TroopsRelatedType::DonateCount), 0,
         numerical(TroopsRelated, TroopsRelatedType::DonateCount, 1)},
        {"pedlar restocks", MiscNumerical, ToNumber(M::StationMallRefresh), 0,
         [this] { Ask(C2SRefreshMallMsg{ToNumber(MallID::TroopsStation)}); }},
        {"mystery shop deals", MiscNumerical, ToNumber(M::MysteryRefreshCount), 0,
         [this] { Ask(C2SRefreshMallMsg{ToNumber(MallID::Mystery)}); }},
        {"spirit child summons for coins", MiscNumerical, ToNumber(M::SummonSoulBoyCount), 0,
         numerical(MiscNumerical, M::SummonSoulBoy, ToNumber(TreasureBtnType::MoneyTreasure))},
        {"the treasure hunt's free draw", MiscNumerical, ToNumber(M::Treasure), 0,
         numerical(MiscNumerical, M::Treasure, ToNumber(TreasureBtnType::Once))},
        {"free peach picks", MiscNumerical, ToNumber(M::PeentoTreasure), 0,
         numerical(MiscNumerical, M::PeentoTreasure, ToNumber(TreasureBtnType::Once))},
        {"star realm challenges", MiscNumerical, ToNumber(M::XingXiuHuanJingCount), 0,
         [this] {
             const u64 stage = Count(MiscNumerical, ToNumber(M::XingXiuHuanJingIndex)) + 1;
             Ask(C2SSceneRuleEnterMsg{SceneRuleType::XingXiuHuanJing, static_cast<u16>(stage)});
         }},
        {"gifts given to all", FriendCorrelation, 1, 0, [this] { Ask(C2SGiveGiftMsg{0}); }},
        {"gifts collected from all", FriendCorrelation, 0, 0, [this] { Ask(C2SGetGiftMsg{0}); }},
        {"escorts", EscortsRelated, ToNumber(EscortsSubType::EscortCount), 0,
         [this] {
             role().SetNumerical(EscortsRelated, EscortsSubType::EndTime, 0);
             Ask(C2SStartEscortMsg{});
         }},
        {"personal boss fights", RuleEnterCount, rule(SceneRuleType::PersonalBoss, 2), 0,
         enter(SceneRuleType::PersonalBoss, 2)},
        {"free material sweeps", RuleEnterCount, rule(SceneRuleType::MaterialCopymap, 1), 0,
         [this] { Ask(C2SRapidMsg{SceneRuleType::MaterialCopymap, 0}); }},
        // Counted down from the day's allowance.
        {"arena challenges left", MiscNumerical, ToNumber(M::ArenaCount), 5,
         [this] {
             // The robot just above the veteran's place.
             Ask(C2SSelectBattleObjectMsg{SceneRuleType::Arena, 0x8000'0000u | 1301});
             Ask(C2SSceneRuleEnterMsg{SceneRuleType::Arena, 1});
         }},
        {"world boss challenges left", MiscNumerical, ToNumber(M::AllPeopleBossCount), 3,
         enter(SceneRuleType::AllPeopleBoss, 1)},
        // Rewards of the day: claimable, then claimed.
        {"the day's sign-in", NumericalMask, ToNumber(NumericalMaskSubType::DailyLogin), ToNumber(RewardMask::CanReward),
         numerical(NumericalMask, NumericalMaskSubType::DailyLogin)},
        {"the check-in calendar's day", NumericalMask, ToNumber(NumericalMaskSubType::DailyCheckInMask), 0,
         numerical(MiscNumerical, M::CheckIn)},
        {"the day's worship of the strongest", NumericalMask, ToNumber(NumericalMaskSubType::WorshipReward), 0,
         numerical(NumericalMask, NumericalMaskSubType::WorshipReward, 1)},
    };
    for (const auto& [what, type, subtype, startOfDay, use] : cases) {
        SCOPED_TRACE(what);
        UseClock(kBeforeMidnight);
        role().SetNumerical(type, subtype, startOfDay);
        use();
        ASSERT_NE(Count(type, subtype), startOfDay) << "advances on use";
        _game->TakeOutgoing();

        PassMidnight();
        EXPECT_EQ(Count(type, subtype), startOfDay) << "starts afresh at midnight";
        const auto told = Sent<S2CUpdateNumericalMsg>();
        EXPECT_TRUE(std::ranges::any_of(told, [&](const S2CUpdateNumericalMsg& update) {
            return update.type == type && update.subtype == subtype && update.value == startOfDay;
        })) << "the client is told";

        use();
        EXPECT_NE(Count(type, subtype), startOfDay) << "used again";
    }
}

// Yesterday's purchases of a shop that restocks at midnight no longer count, and today's are as many as yesterday's.
TEST_F(DayAnswersTest, AShopsDailyLimitStartsAfreshAtMidnight) {
    constexpr u16 kEscortShop = 5, kGoods = 501, kLimit = 5;
    UseClock(kBeforeMidnight);
    const auto bought = [this, kGoods] {
        Ask(C2SRequestMallListMsg{kEscortShop});
        const auto lists = Sent<S2CSyncMallListMsg>();
        if (lists.empty()) return -1;
        const auto goods = std::ranges::find(lists.back().goods, kGoods, &StMallGoods::id);
        return goods == lists.back().goods.end() ? -1 : static_cast<int>(goods->buyCount);
    };
    const auto buy = [this, kGoods](u16 count) {
        const u32 held = role().CountItems(1011);
        Ask(C2SBuyGoodsMsg{kGoods, count});
        return role().CountItems(1011) - held;
    };
    EXPECT_EQ(buy(kLimit), kLimit);
    EXPECT_EQ(buy(1), 0u) << "sold out today";
    EXPECT_EQ(bought(), kLimit);
    PassMidnight();
    EXPECT_EQ(bought(), 0);
    EXPECT_EQ(buy(kLimit), kLimit);
}

// A daily task claimed yesterday counts from nothing today, and is claimed again once it is done again; a task of
// the main line keeps what it has counted.
TEST_F(DayAnswersTest, TheDaysTasksCountFromNothingAndAreClaimedAgain) {
    constexpr u16 kPeaceTask = 34120;
    UseClock(kBeforeMidnight);
    const auto task = [this](u16 id) {
        Ask(C2STaskListMsg{});
        const auto lists = Sent<S2CTaskListMsg>();
        EXPECT_FALSE(lists.empty());
        const auto found = std::ranges::find(lists.back().tasks, id, &StTaskData::id);
        return found == lists.back().tasks.end() ? StTaskData{} : *found;
    };
    const auto claimPays = [this](u16 id) {
        const u64 coins = role().GetMoney(MoneyType::Money), bound = role().GetMoney(MoneyType::BindDiamond);
        Ask(C2STaskRewardMsg{id});
        return role().GetMoney(MoneyType::Money) != coins || role().GetMoney(MoneyType::BindDiamond) != bound;
    };
    ASSERT_TRUE(task(kPeaceTask).completed);
    EXPECT_TRUE(claimPays(kPeaceTask));
    EXPECT_TRUE(task(kPeaceTask).rewardStatus);

    PassMidnight();
    const StTaskData today = task(kPeaceTask);
    EXPECT_FALSE(today.completed);
    EXPECT_FALSE(today.rewardStatus);
    ASSERT_FALSE(today.progress.empty());
    EXPECT_EQ(today.progress.front().value, 0);
    EXPECT_FALSE(claimPays(kPeaceTask)) << "not done today";

    // Finished at once for diamonds, it can be claimed again.
    Ask(C2SUpdateNumericalMsg{ClientUseUpdate, ToNumber(ClientUseUpdateType::AkeyFinishPeaceTask), 0});
    EXPECT_TRUE(task(kPeaceTask).completed);
    EXPECT_TRUE(claimPays(kPeaceTask));
}

// The day's sign-in is offered again to a player who signs in after midnight, though they were away over it.
TEST_F(DayAnswersTest, ADayPassedAwayIsStartedAtTheNextLogin) {
    UseClock(kBeforeMidnight);
    Ask(C2SUpdateNumericalMsg{NumericalMask, ToNumber(NumericalMaskSubType::DailyLogin), 0});
    ASSERT_EQ(Count(NumericalMask, ToNumber(NumericalMaskSubType::DailyLogin)), ToNumber(RewardMask::Reward));
    _game->Disconnect();
    _now = kBeforeMonday;
    Ask(C2SPlayerLoginMsg{});
    EXPECT_EQ(Count(NumericalMask, ToNumber(NumericalMaskSubType::DailyLogin)), ToNumber(RewardMask::CanReward));
}

// An arena challenge used comes back when the countdown that the arena shows has run, and not before.
TEST_F(DayAnswersTest, AnArenaChallengeComesBackWhenItsCountdownEnds) {
    UseClock(kBeforeMidnight - 3600);
    const auto left = [this] { return Count(MiscNumerical, ToNumber(M::ArenaCount)); };
    const u64 before = left();
    Ask(C2SSelectBattleObjectMsg{SceneRuleType::Arena, 0x8000'0000u | 1301});
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::Arena, 1});
    ASSERT_EQ(left(), before - 1);
    const u64 due = Count(MiscNumerical, ToNumber(M::ArenaRankTime));
    ASSERT_GT(due, _now);
    _now = static_cast<u32>(due - 1);
    _game->Update();
    EXPECT_EQ(left(), before - 1) << "a second early";
    _now = static_cast<u32>(due);
    _game->Update();
    EXPECT_EQ(left(), before);
    EXPECT_EQ(Count(MiscNumerical, ToNumber(M::ArenaRankTime)), 0u) << "all back: no countdown";
}

}  // namespace
}  // namespace ombrix::sandbox
