// The sandbox's boss hall, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "sandbox/battle.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// The same number means different things by the subtype it is sent with: 0 opens the box that
// XianShanBox holds, but takes the pending one when sent for XianShanAcquared.
constexpr u16 kOpen = 0;
constexpr u16 kBuy = 1;
constexpr u16 kTake = 0;
constexpr u16 kGiveUp = 1;
constexpr u64 kPerMinute = 2;
constexpr u64 kBoxPrice = 200;
constexpr u16 kMountainKey = 21703;

// Each test reads the role's numericals, diamonds and items, sends requests through Ask, and
// compares what changed. Box sends a command for either the held box or the pending one.
class BossHallAnswersTest : public VeteranGameTest {
protected:
    u64 Misc(MiscType type) { return role().GetNumerical(MiscNumerical, type); }
    u64 Diamonds() { return role().GetMoney(MoneyType::Diamond); }
    void Box(MiscType type, u16 command) { Ask(C2SUpdateNumericalMsg{MiscNumerical, ToNumber(type), command}); }
};

TEST_F(BossHallAnswersTest, AnEarlyOpeningPaysTheWholeMinutesLeftAndABoughtBoxWaitsForAChoice) {
    // The veteran's box unlocks in an hour and a half.
    const u64 held = Misc(MiscType::XianShanBox);
    ASSERT_NE(held, 0u);
    // Whole-number division drops the started minute: 5,400 seconds left make 90 minutes and cost
    // 180 diamonds, 5,399 make 89 and cost 178. The unlock time must lie ahead of the clock, or
    // the unsigned subtraction wraps.
    const u64 minutes = (Misc(MiscType::XianShanBoxTime) - _game->now()) / 60;
    u64 diamonds = Diamonds();
    const u64 keys = role().CountItems(kMountainKey);
    Box(MiscType::XianShanBox, kOpen);
    EXPECT_EQ(Misc(MiscType::XianShanBox), 0u);
    EXPECT_EQ(Diamonds(), diamonds - minutes * kPerMinute);
    // It holds the keys of its kind's row: two a kind.
    EXPECT_EQ(role().CountItems(kMountainKey), keys + 2 * held);

    diamonds = Diamonds();
    Box(MiscType::XianShanBox, kBuy);
    // The bought box waits in a numerical of its own, apart from the held one, until a take or a
    // give-up clears it.
    const u64 pending = Misc(MiscType::XianShanAcquared);
    EXPECT_NE(pending, 0u);
    EXPECT_EQ(Diamonds(), diamonds - kBoxPrice);
    Box(MiscType::XianShanAcquared, kTake);
    EXPECT_EQ(Misc(MiscType::XianShanBox), pending);
    EXPECT_EQ(Misc(MiscType::XianShanAcquared), 0u);
    EXPECT_GT(Misc(MiscType::XianShanBoxTime), _game->now());

    // A box given up leaves the held one.
    Box(MiscType::XianShanBox, kBuy);
    // Pending still has the first bought box's kind, so the next check shows that the held box
    // stayed.
    Box(MiscType::XianShanAcquared, kGiveUp);
    EXPECT_EQ(Misc(MiscType::XianShanBox), pending);
    EXPECT_EQ(Misc(MiscType::XianShanAcquared), 0u);
}

TEST_F(BossHallAnswersTest, APersonalSweepTakesTheBossesFoughtOftenEnoughThatHaveFightsLeft) {
    const u32 swept = RuleKey(SceneRuleType::PersonalBoss, 1);
    const u32 fought = RuleKey(SceneRuleType::PersonalBoss, 2);
    const u32 done = RuleKey(SceneRuleType::PersonalBoss, 3);
    // Index 0 names no single boss, so one request covers the whole kind. The first boss goes 1,
    // 2, 2 over the three requests.
    Ask(C2SRapidMsg{SceneRuleType::PersonalBoss, 0});
    EXPECT_EQ(role().GetNumerical(RuleEnterCount, swept), 1u);
    EXPECT_EQ(role().GetNumerical(RuleEnterCount, fought), 0u);
    EXPECT_EQ(role().GetNumerical(RuleEnterCount, done), 2u);
    Ask(C2SRapidMsg{SceneRuleType::PersonalBoss, 0});
    Ask(C2SRapidMsg{SceneRuleType::PersonalBoss, 0});
    EXPECT_EQ(role().GetNumerical(RuleEnterCount, swept), 2u);  // its limit
}

TEST_F(BossHallAnswersTest, WorldChallengesAreBoughtUpToTheVipAllowance) {
    const u64 challenges = Misc(MiscType::AllPeopleBossCount);
    const u16 buy = ToNumber(ClientUseUpdateType::AllPeopleBossBuyCount);
    // Ten requests go past the allowance on purpose: the last four must change neither the
    // purchase counter nor the challenges.
    for (int purchase = 0; purchase < 10; ++purchase) Ask(C2SUpdateNumericalMsg{ClientUseUpdate, buy, 0});
    // VIP 6 allows six a day.
    EXPECT_EQ(Misc(MiscType::AllPeopleBossBuyCcount), 6u);
    EXPECT_EQ(Misc(MiscType::AllPeopleBossCount), challenges + 6);
}

}  // namespace
}  // namespace ombrix::sandbox
