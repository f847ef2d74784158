// The sandbox's tribulations, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/messages.h"
#include "sandbox/battle.h"
#include "support/game/tables.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// The veteran has passed five stages and fought the fifth today, so its box waits; the fourth was fought before.
constexpr u32 kFoughtToday = 5;
constexpr u32 kFoughtBefore = 4;
constexpr u16 kOpenBox = ToNumber(ClientUseUpdateType::BaShiYiNanBox);
constexpr u64 kBoxPrice = 50;
constexpr u16 kGemShard = 1004;

class DungeonsAnswersTest : public VeteranGameTest {
protected:
    u64 Passed() { return role().GetNumerical(MiscNumerical, MiscType::BaShiYiNanPassCount); }

    /// The records sent since the last call.
    std::vector<S2CBaShiYiNanRecordMsg> Records() {
        std::vector<S2CBaShiYiNanRecordMsg> records;
        for (Frame& frame : _game->TakeOutgoing()) {
            ByteArray body(std::move(frame));
            OmbrixNetHeader header;
            header.Read(body);
            if (header.key() == S2CBaShiYiNanRecordMsg::kKey)
                records.push_back(ReadMessage<S2CBaShiYiNanRecordMsg>(body));
        }
        return records;
    }
};

TEST_F(DungeonsAnswersTest, TheBoxOfAStageFoughtTodayOpensOnceForItsPrice) {
    const u64 diamonds = role().GetMoney(MoneyType::Diamond);
    const u32 shards = role().CountItems(kGemShard);
    Ask(C2SUpdateNumericalMsg{ClientUseUpdate, kOpenBox, kFoughtToday});
    EXPECT_EQ(role().GetNumerical(BaShiYiNanBox, kFoughtToday), 1u);
    EXPECT_EQ(role().GetMoney(MoneyType::Diamond), diamonds - kBoxPrice);
    EXPECT_EQ(role().CountItems(kGemShard), shards + 2);

    // Neither a second opening nor the box of a stage not fought today costs anything.
    Ask(C2SUpdateNumericalMsg{ClientUseUpdate, kOpenBox, kFoughtToday});
    Ask(C2SUpdateNumericalMsg{ClientUseUpdate, kOpenBox, kFoughtBefore});
    EXPECT_EQ(role().GetNumerical(BaShiYiNanBox, kFoughtBefore), 0u);
    EXPECT_EQ(role().GetMoney(MoneyType::Diamond), diamonds - kBoxPrice);
}

TEST_F(DungeonsAnswersTest, OnlyAStageThatThePlayerHasPassedHasRecords) {
    Ask(C2SBaShiYiNanRecordMsg{SceneRuleType::BaShiYiNan, kFoughtToday});
    Ask(C2SBaShiYiNanRecordMsg{SceneRuleType::BaShiYiNan, 8});
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].index, kFoughtToday);
    EXPECT_EQ(records[0].data.names.size(), 3u);
    EXPECT_EQ(records[0].data.timeNames.size(), 3u);
    EXPECT_LT(records[0].data.timeRounds, records[0].data.rounds);
    EXPECT_EQ(records[1].index, 8);
    EXPECT_TRUE(records[1].data.names.empty());
}

TEST_F(DungeonsAnswersTest, TheStagesPassedFollowTheStagesWonInOrder) {
    // A stage won out of order passes nothing until the ones before it are won too.
    role().SetNumerical(RuleEntered, RuleKey(SceneRuleType::BaShiYiNan, 7), 1);
    Ask(C2SBaShiYiNanRecordMsg{SceneRuleType::BaShiYiNan, 1});
    EXPECT_EQ(Passed(), kFoughtToday);

    role().SetNumerical(RuleEntered, RuleKey(SceneRuleType::BaShiYiNan, 6), 1);
    Ask(C2SBaShiYiNanRecordMsg{SceneRuleType::BaShiYiNan, 1});
    EXPECT_EQ(Passed(), 7u);
}

/// What the role holds of each balance and item that a list of rewards names, in the list's order.
std::vector<u64> HeldOf(const Role& role, const OmbrixDataFunc& rewards) {
    std::vector<u64> held;
    for (const ConfigCapital* reward : rewards.capitals()) {
        held.push_back(reward->type == CapitalType::Money ? role.GetMoney(static_cast<MoneyType>(reward->subType))
                                                          : role.CountItems(reward->id));
    }
    return held;
}

/// The same after the list has been paid once.
std::vector<u64> PaidOnce(std::vector<u64> held, const OmbrixDataFunc& rewards) {
    const auto capitals = rewards.capitals();
    for (size_t index = 0; index < held.size(); ++index) held[index] += capitals[index]->count.value;
    return held;
}

/// Each reward of a list: what it is and how many.
std::vector<std::tuple<CapitalType, u32, u32, u32>> Listed(const OmbrixDataFunc& rewards) {
    std::vector<std::tuple<CapitalType, u32, u32, u32>> listed;
    for (const ConfigCapital* reward : rewards.capitals()) {
        listed.emplace_back(reward->type, reward->subType, reward->id, reward->count.value);
    }
    return listed;
}

const DCSceneRuleEx& Terms(SceneRuleType type, u16 index) {
    return *DataConfigExtraFactory::GetSceneRuleEx(type, index);
}

// A fought clear pays what its page lists for a clear: the treasure map's "Every clear" (what a sweep brings too, two
// whetstones beside the coins) and the star realm's "Each victory" (two refining flames beside the coins).
TEST_F(DungeonsAnswersTest, AWinPaysWhatItsPageListsForAClear) {
    struct Case {
        SceneRuleType type;
        u16 index;
        const OmbrixDataFunc& listed;
    };
    for (const Case& c : {Case{SceneRuleType::TreasureMap, 5, Terms(SceneRuleType::TreasureMap, 5).rapidIncomes},
                          Case{SceneRuleType::XingXiuHuanJing, 2, Terms(SceneRuleType::XingXiuHuanJing, 2).hourIncomes}}) {
        SCOPED_TRACE(EnumName(c.type));
        ASSERT_GE(c.listed.count(), 2);
        const std::vector<u64> before = HeldOf(role(), c.listed);
        Ask(C2SSceneRuleEnterMsg{c.type, c.index});
        ASSERT_EQ(Sent<S2CSyncRoundDataMsg>().at(0).resultType, BattleResultType::Win);
        EXPECT_EQ(HeldOf(role(), c.listed), PaidOnce(before, c.listed));
    }
}

// A lodge's page lists its first defeat, and the list of first defeats pays it: the one on the list, and once.
TEST_F(DungeonsAnswersTest, AStarLodgesFirstDefeatIsPaidOnceByItsListAsItsPageShowsIt) {
    constexpr u16 kFirstDefeats = 31640;
    for (u16 lodge = 1; DataConfigFactory::GetSceneRule(SceneRuleType::XingXiuHuanJing, lodge); ++lodge) {
        SCOPED_TRACE(lodge);
        const auto* task = DataConfigExtraFactory::GetTaskEx(kFirstDefeats + lodge - 1);
        ASSERT_TRUE(task);
        EXPECT_EQ(Listed(task->rewards), Listed(Terms(SceneRuleType::XingXiuHuanJing, lodge).firstPassIncomes));
    }

    const OmbrixDataFunc& shown = Terms(SceneRuleType::XingXiuHuanJing, 2).firstPassIncomes;
    const std::vector<u64> before = HeldOf(role(), shown);
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::XingXiuHuanJing, 2});
    EXPECT_EQ(HeldOf(role(), shown), before);  // the victory pays the challenge's rewards alone
    Ask(C2STaskRewardMsg{.taskID = kFirstDefeats + 1});
    EXPECT_EQ(HeldOf(role(), shown), PaidOnce(before, shown));
}

}  // namespace
}  // namespace ombrix::sandbox
