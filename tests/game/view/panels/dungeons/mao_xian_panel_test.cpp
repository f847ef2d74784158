/*
 * Checks the panel of the expedition road: its twelve stages with their chests, the blessing
 * summary and the reset. OpenRoad writes the won stages and the opened chests into the player's
 * numericals and opens the panel. The tests then tap it and compare sent bytes, notices and
 * panels, or push server messages through the fake link and look for the redraw. Stages count from
 * 1 while children and chest bits count from 0, so stage 8 is child 7 and bit 7.
 */
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/view/ui/ui_manager.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

class MaoXianPanelTest : public PanelTest {
protected:
    // The chest of stage 10 has nothing for the levels from 40 to 99.
    MaoXianPanelTest() {
        // Subtypes 1001 and 1002 are two level bands of the same chest. The second has maxValue 0
        // with useMax 1 and is open at the top, so level 120 finds it, while level 50 finds
        // neither.
        LoadSampleTables({{"dynamic", R"(
type	subtype	minValue	maxValue	useMax	secondCapitals
XiYouYuanZhengBox	1001	1	40	0	$Money|100
XiYouYuanZhengBox	1002	100	0	1	$Money|200
)"}});
    }

    /// The road with `passed` stages won and the chests of `claimed` open.
    ui::View OpenRoad(u16 level, u32 passed, u32 claimed, std::vector<TestRole::Numerical> more = {}) {
        more.push_back({MiscNumerical, ToNumber(MiscType::XiYouYuanZhengLevel), passed});
        more.push_back({MiscNumerical, ToNumber(MiscType::ExpeditionAskReward), claimed});
        GiveMainPlayer({.level = level, .numericals = more});
        // Emptied before the panel opens and not after, so a message sent by the opening itself
        // would show up in a test's expectation.
        _link.TakeSent();
        return Open(PanelEnum::MaoXianPanel)["Panel"];
    }
    static ui::View Stage(ui::View panel, int number) {
        return panel["YuanZhengGroup/YuanZhengMapComponent/ScrollView/MapItemGroup"].Child(number - 1);
    }
    static bool IsOpen(PanelEnum type) { return HasPanelOpened(type); }

    FakeLink _link;
};

TEST_F(MaoXianPanelTest, AChestIsClaimedOnceWonAndOnlyLookedAtBefore) {
    // The lists sent and notices are compared whole, so an empty one means that nothing was sent
    // or shown. The flag previews tells whether the reward preview opens.
    struct Case {
        const char* what;
        u16 level;
        int stage;
        u32 claimed;
        std::vector<std::string> sent;
        bool previews;
        std::vector<std::string> notices;
    };
    // Bit n stands for the chest of stage n + 1, so seven ones are stages 1 to 7. Adding 1 << 7
    // opens stage 8 as well: 127 | 128 = 255.
    constexpr u32 kFirstSeven = 0b111'1111;
    const Case kCases[]{
        {"won, still closed", 50, 8, kFirstSeven, {"00 0B 04 04 85 47 00 08 00 00 00"}, false, {}},
        {"won and open", 50, 8, kFirstSeven | 1 << 7, {}, false, {"This chest is already open"}},
        {"ahead, a band for the level", 50, 11, kFirstSeven, {}, true, {}},
        {"ahead, the last band", 120, 10, kFirstSeven, {}, true, {}},
        // Without a band for the level the server is asked for the chest, and its answer tells.
        {"ahead, no band for the level", 50, 10, kFirstSeven, {"00 0B 04 04 85 47 00 0A 00 00 00"}, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Eight stages are won, so stage 8 is the last one won, and 10 and 11 lie ahead.
        const ui::View panel = OpenRoad(c.level, 8, c.claimed);
        Tap(Stage(panel, c.stage)["RewardImg"]);
        // The claim carries the stage number: 08 for stage 8, 0A for stage 10.
        EXPECT_EQ(_link.TakeSent(), c.sent);
        EXPECT_EQ(IsOpen(PanelEnum::RewardShowPanel), c.previews);
        EXPECT_EQ(ShownNotices(), c.notices);
        UIManager::Inst().CloseAllPanel();
        // Gives panels and notices time to go. A preview or a notice left over from one case would
        // be counted in the next.
        StepFor(3000);
    }
}

TEST_F(MaoXianPanelTest, TheRoadRedrawsWhatTheServerChangesWhileItIsOpen) {
    // Three stages won and two chests open; a pet not yet on the road; VIP 4 allows one reset.
    GiveMainPlayer({.level = 50,
                    .vipLevel = 4,
                    .numericals = {{MiscNumerical, ToNumber(MiscType::XiYouYuanZhengLevel), 3},
                                   {MiscNumerical, ToNumber(MiscType::ExpeditionAskReward), 0b011},
                                   {PetLevel, 301, 1}}});
    // The player was made without OpenRoad because that takes no VIP level.
    const ui::View panel = Open(PanelEnum::MaoXianPanel)["Panel"];
    const ui::View buttons = panel["YuanZhengGroup/YuanZhengMapComponent/BtnGoup"];
    const ui::View chest = Stage(panel, 3)["RewardImg"];
    // The starting state is asserted first, so each change below can be put down to its message.
    // With three stages won and bits 0 and 1 set, the third chest is the one still waiting.
    ASSERT_TRUE(buttons["BtnAll"]->active());
    ASSERT_TRUE(chest["prompt"]->active());
    ASSERT_TRUE(buttons["LookTeamBtn/Prompt"]->active());
    ASSERT_EQ(TextIn(buttons["ResetBtn/Label"]), "Reset 1/1");

    // Sets bit 2 for the last waiting chest. Its picture changes and its mark goes, and BtnAll
    // goes too, as no chest is left to claim.
    _link.Push(S2CUpdateNumericalMsg{{}, MiscNumerical, ToNumber(MiscType::ExpeditionAskReward), 0b111});
    EXPECT_EQ(SpriteIn(chest), "ImgBaoxiang02");
    EXPECT_FALSE(chest["prompt"]->active());
    EXPECT_FALSE(buttons["BtnAll"]->active());

    // The label reads resets left over resets allowed: 1 - 1 = 0 of 1.
    _link.Push(S2CUpdateNumericalMsg{{}, MiscNumerical, ToNumber(MiscType::ExpeditionAskReset), 1});
    EXPECT_EQ(TextIn(buttons["ResetBtn/Label"]), "Reset 0/1");

    // Pet 301 is now in the pool the server reports, so no owned pet is missing from the road and
    // the mark goes.
    _link.Push(S2CQueryExpeditionMsg{100, {{PetLevel, 301, 100, false}}});
    EXPECT_FALSE(buttons["LookTeamBtn/Prompt"]->active());

    const ui::View scholar = Stage(panel, 7)["ModelShow"].Child(0);
    ASSERT_TRUE(scholar && scholar->active());
    // The scholar stands at stage 7 while the player has no numerical for an offer; the value 1
    // takes him off the map.
    _link.Push(S2CUpdateNumericalMsg{{}, MiscNumerical, ToNumber(MiscType::ExpeditionAskGoodsID), 1});
    EXPECT_FALSE(scholar->active());
}

TEST_F(MaoXianPanelTest, TheMapMarksTheNextStageAndScrollsToIt) {
    // With every stage won nobody stands on the map, and the first stage decides the scroll.
    for (const u32 passed : {0u, 5u, 12u}) {
        SCOPED_TRACE(passed);
        const ui::View panel = OpenRoad(50, passed, 0);
        for (int stage = 1; stage <= 12; ++stage) {
            // The next stage is passed + 1, so 6 after five wins. After twelve it would be 13,
            // which matches no stage.
            EXPECT_EQ(Stage(panel, stage)["PlayerImg"]->active(), static_cast<u32>(stage) == passed + 1);
            EXPECT_EQ(Stage(panel, stage)["PassedImg"]->active(), static_cast<u32>(stage) <= passed);
        }
        const float x = Stage(panel, passed < 12 ? static_cast<int>(passed) + 1 : 1)->localPosition().x;
        const ui::View map = panel["YuanZhengGroup/YuanZhengMapComponent/ScrollView"];
        // The map moves by 841 less the stage's x, held between 0 and 841: a stage at 500 gives
        // 341, and one beyond 841 gives 0.
        EXPECT_FLOAT_EQ(map->localPosition().x, std::clamp(841 - x, 0.0f, 841.0f));
        // The clip window shifts by the same amount the other way, so it stays still on screen
        // while the map slides beneath it.
        EXPECT_FLOAT_EQ(map.Find<ui::Panel>("")->clipOffset().x, -map->localPosition().x);
        UIManager::Inst().CloseAllPanel();
        StepFor(3000);
    }
}

TEST_F(MaoXianPanelTest, StageClicksAskForTheNextRivalOnly) {
    const ui::View panel = OpenRoad(50, 3, 0b111);
    // With three stages won, stage 4 is the next rival and the one that sends a request.
    Tap(Stage(panel, 4));
    EXPECT_THAT(_link.TakeSent(), ElementsAre("00 0B 04 04 11 0E 00 00 00 00 00"));
    // A won stage and one too far ahead get different notices. Both are compared at once, and
    // their order shows which tap gave which.
    Tap(Stage(panel, 3));
    Tap(Stage(panel, 6));
    EXPECT_THAT(_link.TakeSent(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("This stage is already won", "Win the stages before it first"));
}

TEST_F(MaoXianPanelTest, TheBlessingSummaryAddsTheChosenBonuses) {
    using B = ombrix::ExpeditionAskBuff;
    // Select 2 picks DC and Select2 12 picks DC2, so the attack is 1500 + 500 = 2000, shown as
    // 20%. The 900 of HP was offered but not chosen, so health stays at 0%.
    const ui::View panel = OpenRoad(50, 9, 0,
                                    {{ExpeditionAskBuff, ToNumber(B::Select), 2},
                                     {ExpeditionAskBuff, ToNumber(B::DC), 1500},
                                     {ExpeditionAskBuff, ToNumber(B::HP), 900},
                                     {ExpeditionAskBuff, ToNumber(B::Select2), 12},
                                     {ExpeditionAskBuff, ToNumber(B::DC2), 500}});
    Tap(panel["YuanZhengGroup/YuanZhengMapComponent/BtnGoup/BuffBtn"]);
    EXPECT_EQ(TextIn(panel["BuffTipsGroup/BuffDesc"]), "Health +0%\nAttack +20%\nDefence +0%");
}

TEST_F(MaoXianPanelTest, TheFirstResetIsFreeAndTheNextArePaidUntilNoneIsLeft) {
    struct Case {
        u32 used;
        u64 diamonds;
        const char* price;
        std::vector<std::string> sent;
        std::vector<std::string> notices;
    };
    // At VIP 8 two resets are allowed; from the second on one costs 50 diamonds.
    const Case kCases[]{
        {0, 0, "The first reset of the day is free", {"00 0B 04 04 85 5E 00 00 00 00 00"}, {}},
        {1, 50, "Reset for 50 diamonds?", {"00 0B 04 04 85 5E 00 00 00 00 00"}, {}},
        {1, 49, "Reset for 50 diamonds?", {}, {"Not enough Diamonds"}},
        {2, 500, "Reset for 50 diamonds?", {}, {"None left today"}},
    };
    // Holding exactly the price is enough: 50 diamonds pay and 49 do not. Once both resets are
    // used, the 500 diamonds make no difference, though the question still names the price.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.used);
        // All twelve stages are won and all twelve chest bits are set, so the road is finished
        // when the reset is asked for.
        GiveMainPlayer({.level = 50,
                        .vipLevel = 8,
                        .money = {{MoneyType::Diamond, c.diamonds}},
                        .numericals = {{MiscNumerical, ToNumber(MiscType::XiYouYuanZhengLevel), 12},
                                       {MiscNumerical, ToNumber(MiscType::ExpeditionAskReward), 0xFFF},
                                       {MiscNumerical, ToNumber(MiscType::ExpeditionAskReset), c.used}}});
        _link.TakeSent();
        const ui::View panel = Open(PanelEnum::MaoXianPanel)["Panel"];
        Tap(panel["YuanZhengGroup/YuanZhengMapComponent/BtnGoup/ResetBtn"]);
        EXPECT_EQ(TextIn(panel["YuanZhengResetGroup/Desc1"]), c.price);
        Tap(panel["YuanZhengResetGroup/BtnReset"]);
        EXPECT_EQ(_link.TakeSent(), c.sent);
        EXPECT_EQ(ShownNotices(), c.notices);
        UIManager::Inst().CloseAllPanel();
        // The last two cases each expect one notice of their own, so the earlier one needs time to
        // leave the screen.
        StepFor(3000);
    }
}

}  // namespace
}  // namespace ombrix
