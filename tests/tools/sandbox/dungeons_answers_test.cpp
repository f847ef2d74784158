// The sandbox's tribulations, played by requests alone.

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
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

}  // namespace
}  // namespace ombrix::sandbox
