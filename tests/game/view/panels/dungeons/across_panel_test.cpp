/*
 * Opens a tabbed hub and checks its team dungeon page, its chapter cards and how it treats a tab
 * the player's level does not open. The fixture's Open builds a fresh level 45 player from the
 * role it is given, clears the team room data, opens the hub and throws away what opening sent. A
 * test then steps time, taps widgets or pushes a server message, and reads the outcome from the
 * views, the notices or the requests on the link. Tests that open the hub twice close it and step
 * a frame in between.
 */
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using Tab = AcrossTabType;
using testing::ElementsAre;

/// Opens the team dungeon and the tribulations, but not the cross-server boss (level 50).
constexpr u16 kLevel = 45;

// Packs the rule type above the low eight bits and the stage into them, the form in which
// RuleEntered and TodayRuleEntered are keyed. An index above 255 would spill into the type.
u32 StageKey(u32 index) {
    return ToNumber(SceneRuleType::BaShiYiNan) << 8 | index;
}

class AcrossPanelTest : public PanelTest {
protected:
    AcrossPanelTest() { LoadSampleTables(); }

    // Hides the base class's Open, hence the qualified call below. The role's level is overwritten
    // with kLevel, so a caller cannot choose another. Room data left by an earlier test would
    // decide the chosen stage, so it is cleared before the hub opens.
    ui::View Open(Tab tab, TestRole role = {}) {
        role.level = kLevel;
        GiveMainPlayer(role);
        BattleManager::Inst().ClearTeamRoomInfoData();
        const ui::View panel = PanelTest::Open(PanelEnum::AcrossPanel, {tab})["Panel"];
        link.TakeSent();
        return panel;
    }

    /// Joins and creations of team rooms asked for since the last call.
    size_t RoomRequests() { return link.Take<C2SJoinTeamRoomMsg>().size() + link.Take<C2SCreateTeamRoomMsg>().size(); }

    FakeLink link;
};

TEST_F(AcrossPanelTest, TheTeamDungeonChoosesTheLastOpenStageOrThatOfThePlayersRoom) {
    // At level 45 only the first stage is open: the second needs level 70.
    ui::View page = Open(Tab::AcrossPass)["AcrossPassPanelGroup/TroopsCopymapPanelComponent"];
    EXPECT_EQ(TextIn(page["PassName/Label"]), "Frost Hollow");
    EXPECT_TRUE(page["PassGroup/Grid"].Child(0)["BottomGroup/Opt"]->active());
    EXPECT_EQ(TextIn(page["PassGroup/Grid"].Child(1)["TopGroup/Limit"]), "Needs level 70");
    EXPECT_FALSE(page["PassGroup/Grid"].Child(1)["TopGroup/Lab"]->active());
    UIManager::Inst().ClosePanel(PanelEnum::AcrossPanel, false);
    host().Step();

    // A room of the third stage wins over what the level opens.
    GiveMainPlayer({.level = kLevel});
    link.Push(S2CTeamRoomInfoMsg{
        SceneRuleType::CrossTeamCopymap, 3, {{1001, "Tester", JobType::RenZu, SexType::Male, kLevel, 9000, true}}});
    // Calls the base Open directly, because the fixture's own would clear the room that was just
    // pushed.
    page = PanelTest::Open(PanelEnum::AcrossPanel)["Panel/AcrossPassPanelGroup/TroopsCopymapPanelComponent"];
    EXPECT_EQ(TextIn(page["PassName/Label"]), "Jade Vault");
    EXPECT_TRUE(page["PassGroup/Grid"].Child(2)["BottomGroup/Opt"]->active());
    EXPECT_FALSE(page["PassGroup/Grid"].Child(0)["BottomGroup/Opt"]->active());
    // The list, which shows two cards and a half, is scrolled to show the chosen third one whole.
    const Node& chosen = *page["PassGroup/Grid"].Child(2).node();
    // The visible rectangle is the part left after clipping; a card cut off by the list's edge
    // would have a smaller one than its full rectangle.
    EXPECT_EQ(ui::VisibleRect(chosen).size(), ui::ScreenRect(chosen).size());
}

TEST_F(AcrossPanelTest, AStageRunBeforeShowsWhatLaterRunsPay) {
    const ui::View page =
        Open(Tab::AcrossPass, {.numericals = {{RuleEntered, 17 << 8 | 1,
                                               1}}})["AcrossPassPanelGroup/TroopsCopymapPanelComponent/PassGroup/Grid"];
    // Run: coins; never run: diamonds.
    EXPECT_EQ(TextIn(page.Child(0)["BottomGroup/RewardGroup"].Child(0)["Count"]), "10K");
    EXPECT_EQ(TextIn(page.Child(0)["TopGroup/Lab"]), "Rewards");
    EXPECT_EQ(TextIn(page.Child(1)["BottomGroup/RewardGroup"].Child(0)["Count"]), "60");
}

TEST_F(AcrossPanelTest, ALockedTabIsRefusedAndItsToggleSpringsBackOnTheNextFrame) {
    const ui::View panel = Open(Tab::AcrossPass);
    const ui::View toggles = panel["ScrollView/TogglesGroup"];
    Tap(toggles.Child(ToNumber(Tab::AcrossBoss)));
    EXPECT_THAT(ShownNotices(), ElementsAre("The cross-server boss opens at level 50."));
    // The refusal comes with the tap, but the tapped toggle is set back a frame later, so its
    // value is read after this step.
    host().Step();
    EXPECT_TRUE(toggles.Child(0).Find<ui::Toggle>("")->value());
    EXPECT_FALSE(toggles.Child(1).Find<ui::Toggle>("")->value());
    EXPECT_TRUE(panel["AcrossPassPanelGroup"]->active());
    EXPECT_FALSE(panel["AcrossBossPanelGroup"]->active());
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Server Dungeon");
}

TEST_F(AcrossPanelTest, OpeningOnALockedTabClosesTheHub) {
    Open(Tab::AcrossBoss);
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::AcrossPanel));
}

TEST_F(AcrossPanelTest, LeavingTheTeamDungeonStopsItsAutomaticJoin) {
    Open(Tab::AcrossPass);
    StepFor(6000);
    EXPECT_EQ(RoomRequests(), 1u);  // left alone, the count ends in a room
    UIManager::Inst().ClosePanel(PanelEnum::AcrossPanel, false);
    host().Step();

    const ui::View panel = Open(Tab::AcrossPass);
    StepFor(2000);
    // 2000 ms is too short for the automatic join, so it is still pending at the switch. The 6000
    // ms that follow would be enough to finish it, as the first half shows, so zero requests means
    // that leaving the page stopped the count.
    Tap(panel["ScrollView/TogglesGroup"].Child(ToNumber(Tab::BaShiYiNan)));
    StepFor(6000);
    EXPECT_EQ(RoomRequests(), 0u);
}

TEST_F(AcrossPanelTest, EachChapterHasACardThatOpensOnceTheChapterIsReached) {
    struct Case {
        u32 passed;
        std::vector<bool> enterShown;  // chapters 1 to 3 hold stages 1-3, 4-9 and 10-12
    };
    // A chapter opens when the stages before it are passed: 0 opens just the first, 3 completes
    // stages 1-3 and opens the second, and 12 opens the third as well.
    const Case kCases[]{{0, {true, false, false}}, {3, {true, true, false}}, {12, {true, true, true}}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.passed);
        const ui::View cards =
            Open(Tab::BaShiYiNan, {.numericals = {{MiscNumerical, MiscType::BaShiYiNanPassCount,
                                                   test.passed}}})["DisasterPanelGroup/ScrollView/Grid"];
        ASSERT_EQ(cards->childCount(), 3);
        for (int chapter = 0; chapter < 3; ++chapter) {
            EXPECT_EQ(cards.Child(chapter)["BottomGroup/EnterBtn"]->active(), test.enterShown[chapter]);
            EXPECT_EQ(cards.Child(chapter)["BottomGroup/Unfinished"]->active(), !test.enterShown[chapter]);
        }
        UIManager::Inst().ClosePanel(PanelEnum::AcrossPanel, false);
        host().Step();
    }
}

TEST_F(AcrossPanelTest, AChapterIsMarkedWhileAStagePassedInItWasNotFoughtToday) {
    // Five stages are passed. Stage 2 was also run today, so chapter 1 has no mark; stage 5 was
    // run before but not today, so chapter 2 has one. Stage 7 lies in chapter 2 too, but beyond
    // the passed five. Chapter 3 has no entries.
    const ui::View cards =
        Open(Tab::BaShiYiNan, {.numericals = {{MiscNumerical, MiscType::BaShiYiNanPassCount, 5},
                                              {RuleEntered, StageKey(2), 1},
                                              {TodayRuleEntered, StageKey(2), 1},
                                              {RuleEntered, StageKey(5), 1},
                                              {RuleEntered, StageKey(7), 1}}})["DisasterPanelGroup/ScrollView/Grid"];
    EXPECT_FALSE(cards.Child(0)["BottomGroup/EnterBtn/Prompt"]->active());
    EXPECT_TRUE(cards.Child(1)["BottomGroup/EnterBtn/Prompt"]->active());
    EXPECT_FALSE(cards.Child(2)["BottomGroup/EnterBtn/Prompt"]->active());
}

TEST_F(AcrossPanelTest, AChapterCardOpensItsFirstStageOrItsRecordsInPlaceOfTheHub) {
    const ui::View cards =
        Open(Tab::BaShiYiNan,
             {.numericals = {{MiscNumerical, MiscType::BaShiYiNanPassCount, 5}}})["DisasterPanelGroup/ScrollView/Grid"];
    Tap(cards.Child(1)["BottomGroup/ViewRecordBtn"]);
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::AcrossPanel));
    ASSERT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::DisasterPanel));
    // The records of the chapter's first stage are asked for, then those of the stage to pass next.
    const auto records = link.Take<C2SBaShiYiNanRecordMsg>();
    ASSERT_EQ(records.size(), 2u);
    // Chapter 2 begins at stage 4, and with 5 stages passed the next one is 6.
    EXPECT_EQ(records[0].index, 4);
    EXPECT_EQ(records[1].index, 6);
}

}  // namespace
}  // namespace ombrix
