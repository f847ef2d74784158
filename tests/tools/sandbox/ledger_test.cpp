// What the sandbox's claims pay, weighed by the ledger: each pays once, and asked again pays nothing.

#include <gmock/gmock.h>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "sandbox/mailbox.h"
#include "sandbox/purse.h"
#include "engine/time/ombrix_time.h"
#include "host/system/environment.h"
#include "sandbox/ledger.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

/// The growths of items and moneys; a fall is a price and a numerical a count of the feature's own.
Holdings Paid(const Holdings& gains) {
    Holdings paid;
    for (const auto& [holding, amount] : gains) {
        if (amount > 0 && holding.type != CapitalType::Numerical) paid[holding] = amount;
    }
    return paid;
}

class LedgerTest : public VeteranGameTest {
protected:
    /// What a request pays.
    template <class Request>
    Holdings PaidFor(Request request) {
        const Ledger before = LedgerOf(*_game);
        Ask(request);
        return Paid(GainsSince(before, *_game));
    }

    /// Pays something the first time, nothing the second.
    template <class Request>
    void ExpectPaidOnce(const char* name, Request request) {
        SCOPED_TRACE(name);
        EXPECT_THAT(PaidFor(request), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(PaidFor(request), testing::IsEmpty());
    }
};

TEST_F(LedgerTest, EachClaimPaysOnceAndAskedAgainPaysNothing) {
    ExpectPaidOnce("a peace task", C2STaskRewardMsg{34120});
    ExpectPaidOnce("the day's login gift", C2STaskRewardMsg{33600});
    ExpectPaidOnce("a level gift", C2STaskRewardMsg{33660});
    ExpectPaidOnce("the first activity chest", C2STaskRewardMsg{34100});
    ExpectPaidOnce("the day's sign-in",
                   C2SUpdateNumericalMsg{NumericalMask, ToNumber(NumericalMaskSubType::DailyLogin), 0});
    ExpectPaidOnce("the check-in calendar's day", C2SUpdateNumericalMsg{MiscNumerical, ToNumber(MiscType::CheckIn), 0});
    ExpectPaidOnce("an expedition chest",
                   C2SUpdateNumericalMsg{MiscNumerical, ToNumber(MiscType::ExpeditionAskReward), 3});
    ExpectPaidOnce("a mail's attachments", C2SMailOperateMsg{MailOperateType::GetAttachList, 5});
}

/// The attachments of the mails of `trigger` that came since `before`, by kind.
Holdings MailedSince(const Ledger& before, Game& game, TriggerType trigger) {
    Holdings mailed;
    for (const StMailData& mail : game.role().State<Inbox>().mails) {
        if (before.mailIDs.contains(mail.mailID) || mail.trigger != trigger) continue;
        for (const StCapitalData& attached : mail.attachList) mailed[HoldingOf(attached)] += attached.count;
    }
    return mailed;
}

Holdings Listed(const OmbrixDataFunc& rewards) {
    Holdings listed;
    for (const StCapitalData& reward : AmountsOf(rewards)) listed[HoldingOf(reward)] += reward.count;
    return listed;
}

// The immortal rank's window lists an achievement's rewards, which no window claims, and each rank's rewards of a day.
TEST_F(LedgerTest, TheImmortalRankMailsItsAchievementsAsTheyAreReachedAndItsDayRewardsOnceADay) {
    constexpr u32 kDay = 86'400;
    UseClock(1'700'000'000);
    const auto rankRow = [](u32 rank) { return DataConfigExtraFactory::GetNumericalEx(NumericalType::PlayerXianWei, 0, rank); };
    const auto raise = [&] {
        const Ledger before = LedgerOf(*_game);
        Ask(C2SUpdateNumericalMsg{NumericalType::PlayerXianWei, 0, 0});
        _game->Update();
        return before;
    };

    // Rank 1: no achievement of its own, and its rewards of the day at once.
    Ledger before = raise();
    ASSERT_EQ(role().GetNumerical(NumericalType::PlayerXianWei), 1u);
    EXPECT_THAT(MailedSince(before, *_game, TriggerType::PlayerXianWeiTargat), testing::IsEmpty());
    EXPECT_EQ(MailedSince(before, *_game, TriggerType::PlayerXianWei), Listed(rankRow(1)->incomes));

    // Rank 2 reaches the first achievement; the day is paid already.
    before = raise();
    ASSERT_EQ(role().GetNumerical(NumericalType::PlayerXianWei), 2u);
    const DCTaskEx* firstGoal = DataConfigExtraFactory::GetTaskEx(34060);
    ASSERT_NE(firstGoal, nullptr);
    EXPECT_EQ(MailedSince(before, *_game, TriggerType::PlayerXianWeiTargat), Listed(firstGoal->rewards));
    EXPECT_THAT(MailedSince(before, *_game, TriggerType::PlayerXianWei), testing::IsEmpty());

    // The next day brings rank 2's rewards of a day, once.
    before = LedgerOf(*_game);
    _now += kDay;
    _game->Update();
    _game->Update();
    EXPECT_EQ(MailedSince(before, *_game, TriggerType::PlayerXianWei), Listed(rankRow(2)->incomes));
    EXPECT_THAT(MailedSince(before, *_game, TriggerType::PlayerXianWeiTargat), testing::IsEmpty());
}

// The money tree's boxes: a box earned pays the rewards that the box's preview lists, once.
TEST_F(LedgerTest, AMoneyTreeBoxPaysWhatItsPreviewListsOnce) {
    constexpr u16 kFirstBox = 33670;
    EXPECT_EQ(PaidFor(C2STaskRewardMsg{kFirstBox}), Listed(DataConfigExtraFactory::GetTaskEx(kFirstBox)->rewards));
    EXPECT_THAT(PaidFor(C2STaskRewardMsg{kFirstBox}), testing::IsEmpty());
    // The next box asks for three shakes, of which the veteran has made one: it pays nothing yet.
    EXPECT_THAT(PaidFor(C2STaskRewardMsg{kFirstBox + 1}), testing::IsEmpty());
}

// The Nine Heavens' ranking window lists the bands of the week beside those of a climb; after the week's last climb,
// on Sunday, the week's place is paid as well.
TEST_F(LedgerTest, TheNineHeavensPayTheWeeksBandAfterSundaysClimbOnly) {
    constexpr u32 kWednesday = 1'767'794'700;  // 14:05, five minutes into the climb
    constexpr u32 kSunday = kWednesday + 4 * 86'400;
    constexpr u32 kClimbEnds = 26 * 60;        // 14:31
    // The hours of the tables are read on the device's clock, which follows the sandbox's here.
    sys::Environment::SetUtcOffsetSeconds(0);
    const auto runTo = [&](u32 time) {
        _now = time;
        sys::Environment::UseVirtualTime(i64{time} * 1000);
        OmbrixTime::SetServerTime(0);
    };
    const auto weekMails = [&](u32 start) {
        runTo(start);
        UseClock(start);
        Ask(C2SSceneRuleEnterMsg{SceneRuleType::CloudNine, 1});
        const Ledger before = LedgerOf(*_game);
        runTo(start + kClimbEnds);
        _game->Update();
        std::vector<Holdings> mailed;
        for (const StMailData& mail : role().State<Inbox>().mails) {
            if (before.mailIDs.contains(mail.mailID) || mail.trigger != TriggerType::None) continue;
            Holdings attached;
            for (const StCapitalData& each : mail.attachList) attached[HoldingOf(each)] += each.count;
            mailed.push_back(attached);
        }
        return mailed;
    };
    EXPECT_THAT(weekMails(kWednesday), testing::IsEmpty());
    // 240 points of the week put the veteran fourth, behind 480, 390 and 300: the band of places 4 to 10.
    const Holding boundDiamonds{.type = CapitalType::Money, .subType = ToNumber(MoneyType::BindDiamond)};
    const Holding coinChest{.type = CapitalType::Item, .id = 1042};
    EXPECT_THAT(weekMails(kSunday), testing::ElementsAre(Holdings{{boundDiamonds, 300}, {coinChest, 2}}));
}

}  // namespace
}  // namespace ombrix::sandbox
