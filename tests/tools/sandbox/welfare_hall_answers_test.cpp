// The sandbox's welfare hall, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/net/messages.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// The veteran: VIP 6, with 14 shakes a day, one made; the tree at income level 2 (10%) with 40 of the 90 experience
// that level 3 asks for; three days of the calendar done.
constexpr u16 kWhetstone = 1001;
constexpr u64 kSecondShakePay = 30000;

class WelfareHallAnswersTest : public VeteranGameTest {
protected:
    u64 Misc(MiscType type) { return role().GetNumerical(MiscNumerical, type); }
    void Shake() { Ask(C2SUpdateNumericalMsg{MiscNumerical, ToNumber(MiscType::MoneyTreeDailyCount), 0}); }
};

TEST_F(WelfareHallAnswersTest, EveryThirdShakeIsCriticalAndTheIncomeLevelRisesWhenItsExperienceIsFull) {
    ASSERT_EQ(Misc(MiscType::MoneyTreeDailyCount), 1u);
    Shake();
    EXPECT_EQ(Misc(MiscType::MoneyTreeCrit), 1u);
    const u64 coins = role().GetMoney(MoneyType::Money);
    Shake();
    EXPECT_EQ(Misc(MiscType::MoneyTreeDailyCount), 3u);
    EXPECT_EQ(Misc(MiscType::MoneyTreeCrit), 2u);
    // Twice the pay, and a tenth more for the income level.
    EXPECT_EQ(role().GetMoney(MoneyType::Money) - coins, kSecondShakePay * 2 * 11 / 10);
    EXPECT_EQ(Misc(MiscType::MoneyTreeIncomeExp), 60u);

    role().SetNumerical(MiscNumerical, MiscType::MoneyTreeIncomeExp, 85);
    Shake();
    EXPECT_EQ(Misc(MiscType::MoneyTreeIncomeLevel), 3u);
    EXPECT_EQ(Misc(MiscType::MoneyTreeIncomeExp), 5u);
}

TEST_F(WelfareHallAnswersTest, NoShakeGoesPastTheDaysLimit) {
    role().SetNumerical(MiscNumerical, MiscType::MoneyTreeDailyCount, 13);
    Shake();
    EXPECT_EQ(Misc(MiscType::MoneyTreeDailyCount), 14u);
    const u64 coins = role().GetMoney(MoneyType::Money);
    Shake();
    EXPECT_EQ(Misc(MiscType::MoneyTreeDailyCount), 14u);
    EXPECT_EQ(role().GetMoney(MoneyType::Money), coins);
}

TEST_F(WelfareHallAnswersTest, ACheckInIsOnceADayAndDoubledFromItsVipLevel) {
    // The fourth day gives three whetstones, doubled from VIP 2: tried one level short, at it and above it.
    for (const auto& [vipLevel, paid] : {std::pair<u8, u32>{1, 3}, {2, 6}, {3, 6}}) {
        _game.emplace(GameOptions{.role = RoleKind::Veteran});
        Ask(C2SPlayerLoginMsg{});
        role().player.vipLevel = vipLevel;
        const u32 whetstones = role().CountItems(kWhetstone);
        const auto checkIn = [this] { Ask(C2SUpdateNumericalMsg{MiscNumerical, ToNumber(MiscType::CheckIn), 0}); };
        checkIn();
        EXPECT_EQ(Misc(MiscType::CheckIn), 4u) << int(vipLevel);
        EXPECT_EQ(role().CountItems(kWhetstone), whetstones + paid) << int(vipLevel);
        checkIn();
        EXPECT_EQ(Misc(MiscType::CheckIn), 4u) << int(vipLevel);
        EXPECT_EQ(role().CountItems(kWhetstone), whetstones + paid) << int(vipLevel);
    }
}

TEST_F(WelfareHallAnswersTest, TheDaysLoginRewardIsClaimedOnce) {
    const auto state = [this] { return role().GetNumerical(NumericalMask, NumericalMaskSubType::DailyLogin); };
    ASSERT_EQ(state(), ToNumber(RewardMask::CanReward));
    const u64 bound = role().GetMoney(MoneyType::BindDiamond);
    const auto claim = [this] {
        Ask(C2SUpdateNumericalMsg{NumericalMask, ToNumber(NumericalMaskSubType::DailyLogin), 0});
    };
    claim();
    EXPECT_EQ(state(), ToNumber(RewardMask::Reward));
    const u64 gained = role().GetMoney(MoneyType::BindDiamond) - bound;
    EXPECT_GT(gained, 0u);
    claim();
    EXPECT_EQ(role().GetMoney(MoneyType::BindDiamond) - bound, gained);
}

TEST_F(WelfareHallAnswersTest, ARechargeLaterInTheDayEarnsTheDaysVipAndRechargeRewards) {
    // A player who is no VIP yet and has not recharged today.
    role().player.vipLevel = 0;
    role().player.vipExp = 0;
    role().SetNumerical(NumericalMask, ToNumber(NumericalMaskSubType::VipLogin), 0);
    ASSERT_EQ(role().GetNumerical(NumericalMask, ToNumber(NumericalMaskSubType::DailyPayReward)), 0u);

    Ask(C2SPlayerChatMsg{.type = ChatChannelEnum::WorldChat, .info = "@recharge 600"});
    ASSERT_NE(role().player.vipLevel, 0);
    for (const NumericalMaskSubType reward : {NumericalMaskSubType::VipLogin, NumericalMaskSubType::DailyPayReward}) {
        EXPECT_EQ(role().GetNumerical(NumericalMask, ToNumber(reward)), ToNumber(RewardMask::CanReward))
            << ToNumber(reward);
    }
}

}  // namespace
}  // namespace ombrix::sandbox
