#include "game/data/economy_rows.h"
#include "game/net/messages/social_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/task_manager.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/rows.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr u16 kLevelReward = 33400;  // plus the level
constexpr u16 kLevelGift = 6501;     // plus the level

class VipPanelTest : public PanelTest {
protected:
    VipPanelTest() {
        LoadSampleTables();
        TaskManager::Inst().Reset();
        MallManager::Reset();
        GiveMainPlayer({.vipLevel = 2});
    }

    static void Reward(u16 level, bool completed, bool claimed = false) {
        TaskManager::Inst().UpdateTaskData(
            {.id = static_cast<u16>(kLevelReward + level), .completed = completed, .rewardStatus = claimed});
    }

    void OpenVip() {
        panel = Open(PanelEnum::VipPanel)["Panel"];
        Step();
    }

    void Page(std::string_view arrow, int times = 1) {
        for (int tap = 0; tap < times; ++tap) Tap(panel[arrow]);
        Step();
    }

    bool Shown(std::string_view path) { return panel[path]->active(); }
    size_t Cells(std::string_view grid) {
        size_t shown = 0;
        ForEachRow(panel[grid], [&shown](Row cell, int) { shown += cell->active() ? 1 : 0; });
        return shown;
    }

    FakeLink link;
    ui::View panel;
};

TEST_F(VipPanelTest, PagesOpenOnAWaitingRewardAndStopWhereTheLevelMayBrowse) {
    Reward(1, /*completed=*/true);
    Reward(2, true, /*claimed=*/true);
    OpenVip();
    EXPECT_EQ(TextIn(panel["VipPrivilegeTitle"]), "VIP 1 privileges");
    EXPECT_TRUE(Shown("ReceiveBtn"));
    EXPECT_FALSE(Shown("Finish"));

    Page("VipNextBtn");
    EXPECT_EQ(TextIn(panel["RewardGroup/VipLv"]), "VIP 2 reward");
    EXPECT_FALSE(Shown("ReceiveBtn"));
    EXPECT_TRUE(Shown("Finish"));
    EXPECT_EQ(TextIn(panel["Finish/Label"]), "Claimed");
    EXPECT_TRUE(Shown("VipLastBtn/Prompt")) << "level 1 waits";

    // Level 0 has no reward: nothing of level 2's stays, nor its mark.
    Page("VipLastBtn", 2);
    EXPECT_EQ(TextIn(panel["VipPrivilegeTitle"]), "VIP 0 privileges");
    EXPECT_FALSE(Shown("VipLastBtn"));
    EXPECT_EQ(Cells("RewardGroup/Grid"), 0u);
    EXPECT_FALSE(Shown("ReceiveBtn"));
    EXPECT_FALSE(Shown("Finish"));
    EXPECT_TRUE(Shown("VipNextBtn/Prompt"));

    // VIP 2 may browse up to level 8.
    Page("VipNextBtn", 8);
    EXPECT_EQ(TextIn(panel["VipPrivilegeTitle"]), "VIP 8 privileges");
    EXPECT_FALSE(Shown("VipNextBtn"));
}

// The pages read a reward's level from its place in the list and from its row alike, so every reward of the list
// must stand at its level's place.
TEST_F(VipPanelTest, TheRewardListHoldsOneRewardALevelInOrder) {
    const TaskList& rewards = TaskManager::Inst().GetTaskList(TaskType::Achievement, TaskSubType::VipReward);
    ASSERT_FALSE(rewards.empty());
    for (size_t place = 0; place < rewards.size(); ++place) {
        EXPECT_EQ(rewards[place]->taskCfg()->tabIdx, place + 1) << "task " << rewards[place]->id();
    }
}

TEST_F(VipPanelTest, AGiftShowsItsPricesAndIsBoughtOnlyWithinTheLevel) {
    Reward(1, false);
    OpenVip();
    link.Push(
        S2CSyncMallListMsg{.mallID = ToNumber(MallID::VIPGift), .goods = {{kLevelGift + 1, 1}, {kLevelGift + 3, 0}}});
    Step();
    Tap(panel["TogglesGroup"].Child(1));
    Step();

    // Level 2 has no gift in the list: no prices, contents or button of another level.
    EXPECT_EQ(TextIn(panel["GiftGroup/VipLv"]), "VIP 2 gift");
    EXPECT_EQ(TextIn(panel["GiftGroup/DiscountPrice/Price"]), "");
    EXPECT_FALSE(panel["GiftGroup/OriginPrice/Icon"]->active());
    EXPECT_EQ(Cells("GiftGroup/Grid"), 0u);
    EXPECT_FALSE(Shown("ReceiveBtn"));
    EXPECT_FALSE(Shown("Finish"));

    Page("VipNextBtn");
    EXPECT_EQ(TextIn(panel["GiftGroup/DiscountPrice/Price"]), "200");
    EXPECT_EQ(TextIn(panel["GiftGroup/OriginPrice/Price"]), "400");
    EXPECT_GT(Cells("GiftGroup/Grid"), 0u);
    EXPECT_FALSE(Shown("ReceiveBtn")) << "above the player's level";

    Page("VipLastBtn", 2);
    EXPECT_TRUE(Shown("Finish")) << "bought as often as it may be";
    EXPECT_EQ(TextIn(panel["Finish/Label"]), "Sold out");
    EXPECT_FALSE(Shown("ReceiveBtn"));
}

// A gift waiting at the shown level marks neither arrow; from the pages beside it, the arrow towards it.
TEST_F(VipPanelTest, AnArrowsDotCountsOnlyTheGiftsOnItsSide) {
    Reward(1, true, /*claimed=*/true);
    Reward(2, true, /*claimed=*/true);
    OpenVip();
    link.Push(S2CSyncMallListMsg{.mallID = ToNumber(MallID::VIPGift), .goods = {{kLevelGift + 2, 0}}});
    Page("VipNextBtn");
    Page("VipLastBtn");
    ASSERT_EQ(TextIn(panel["VipPrivilegeTitle"]), "VIP 2 privileges");
    EXPECT_FALSE(Shown("VipNextBtn/Prompt"));
    EXPECT_FALSE(Shown("VipLastBtn/Prompt"));
    Page("VipLastBtn");
    EXPECT_TRUE(Shown("VipNextBtn/Prompt"));
    Page("VipNextBtn", 2);
    EXPECT_TRUE(Shown("VipLastBtn/Prompt"));
}

TEST_F(VipPanelTest, BeforeTheGiftsComeTheGiftTabOffersNothing) {
    Reward(1, /*completed=*/true);
    OpenVip();
    ASSERT_TRUE(Shown("ReceiveBtn")) << "level 1's reward waits";

    // The gift shop's list has not come: the reward's button must not stand under the gift tab as a buy button.
    Tap(panel["TogglesGroup"].Child(1));
    Step();
    EXPECT_EQ(TextIn(panel["ReceiveBtn/Label"]), "Buy");
    EXPECT_FALSE(Shown("ReceiveBtn"));
    EXPECT_FALSE(Shown("Finish"));
    EXPECT_EQ(Cells("GiftGroup/Grid"), 0u);
}

}  // namespace
}  // namespace ombrix
