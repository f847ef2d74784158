/*
 * Tests the guardian panel's two tabs, the guardian's growth with the tasks that feed it, and the
 * daily rewards. OpenGuardian creates a hero with a given level and experience and opens the panel
 * on the tab named in its arguments; the daily task list is pushed before that. Level and
 * experience are read from the hero's numericals, and the tasks from TaskManager. Raising a level
 * or claiming a reward only sends a request, and the page is redrawn when the pushed answer
 * arrives.
 */
#include "game/view/panels/guild/troops_guard_panel.h"

#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/inspect.h"
#include "host/ui/slider.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum TroopsRelatedType;
using testing::ElementsAre;

// The sample guardian has levels 1 to 10; level n needs n x n x 50 + 50 experience in all and gives HP n x 400.
constexpr u16 kJoinGuild = 32101;  // the daily tasks 32101 to 32104
constexpr u16 kDungeon = 32102;
constexpr u16 kReachLevel = 32103;

class TroopsGuardTest : public PanelTest {
protected:
    TroopsGuardTest() {
        LoadSampleTables();
        TaskManager::Inst().Reset();  // its tasks point into the tables just loaded
    }

    // Without arguments the panel opens on the guardian's tab. The hero is in no guild, which
    // decides where the last test's way leads. Messages sent on opening are dropped, so that later
    // checks see only the taps.
    ui::View OpenGuardian(u32 level, u32 exp, Args args = {}) {
        GiveMainPlayer({.level = 80,
                        .numericals = {{NumericalType::TroopsRelated, TroopsGuardLevel, level},
                                       {NumericalType::TroopsRelated, TroopsGuardExp, exp}}});
        const ui::View root = Open(PanelEnum::TroopsGuardPanel, std::move(args))["Panel"];
        link.TakeSent();
        return root;
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(TroopsGuardTest, TheGuardianPageShowsTheLevelsAttributesAndExperience) {
    struct Case {
        u32 level, exp;
        std::string current, next, bar;
        float fill;
        bool isTop, canRaise;
    };
    // The need is that of the next level: level 0 needs 1 x 1 x 50 + 50 = 100, and level 3 needs 4
    // x 4 x 50 + 50 = 850. 100 just suffices and lights the red dot, while 849 is one short. HP
    // follows as 3 x 400 = 1200 now and 1600 next.
    const Case kCases[]{
        // Before the first level the current attributes are the first level's, at zero.
        {0, 100, "HP：0", "HP：400", "100/100", 1.0f, false, true},
        {3, 849, "HP：1200", "HP：1600", "849/850", 849.0f / 850, false, false},
        // At the top there is no next level: the bar is full over a need of 0.
        {10, 6000, "HP：4000", "", "6000/0", 1.0f, true, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.level);
        const ui::View page = OpenGuardian(test.level, test.exp)["GuardGroup/TroopsGuardPanelComponent"];
        EXPECT_EQ(TextIn(page["LevelLab"]), std::to_string(test.level));
        EXPECT_EQ(TextIn(page["CurAttrGroup/Attr1"]), test.current);
        EXPECT_EQ(IsShown(page["NextAttrGroup"]), !test.isTop);
        // At the top the group is hidden, so its text is not compared.
        if (!test.isTop) {
            EXPECT_EQ(TextIn(page["NextAttrGroup/Attr1"]), test.next);
        }
        EXPECT_EQ(IsShown(page["UpgradeBtn"]), !test.isTop);
        EXPECT_EQ(IsShown(page["Arrow"]), !test.isTop);
        EXPECT_EQ(IsShown(page["MaxMark"]), test.isTop);
        EXPECT_EQ(TextIn(page["ExpBar/Label"]), test.bar);
        EXPECT_FLOAT_EQ(page.Find<ui::Slider>("ExpBar")->value(), test.fill);
        EXPECT_EQ(page["UpgradeBtn/RedDot"]->active(), test.canRaise);
        // Each case needs a panel of its own: it is closed here, and the step lets the closing
        // finish before the next hero is made.
        UIManager::Inst().CloseAllPanel(true);
        host().Step();
    }
}

TEST_F(TroopsGuardTest, RaisingAsksOnlyWithTheExperienceAndANewLevelRedrawsThePage) {
    // Level 2 needs 2 x 2 x 50 + 50 = 250, so with 200 the tap must send nothing.
    const ui::View page = OpenGuardian(1, 200)["GuardGroup/TroopsGuardPanelComponent"];
    Tap(page["UpgradeBtn"]);
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());

    // Exactly the need is enough.
    MainPlayer()->SetNumerical(NumericalType::TroopsRelated, TroopsGuardExp, 250);
    Tap(page["UpgradeBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, NumericalType::TroopsRelated);
    // The request names the level and not the experience.
    EXPECT_EQ(sent[0].subtype, ToNumber(TroopsGuardLevel));

    link.Push(S2CUpdateNumericalMsg{{}, NumericalType::TroopsRelated, ToNumber(TroopsGuardLevel), 2});
    EXPECT_EQ(TextIn(page["LevelLab"]), "2");
    // The experience is a running total and is not spent: 250 stays, now against level 3's need of
    // 500.
    EXPECT_EQ(TextIn(page["ExpBar/Label"]), "250/500");
}

TEST_F(TroopsGuardTest, TheDailyTabOpensFirstWhenAskedAndAClaimMovesItsTaskBehindTheWaitingOnes) {
    // The two flags say whether a task is done and whether its reward was claimed. The list names
    // only three of the four daily tasks; 32104 still gets a row, as an open one.
    link.Push(S2CTaskListMsg{{{kJoinGuild, true, false, {{TaskTargetType::JoinTroops, 0, 0, 1}}},
                              {kDungeon, false},
                              {kReachLevel, true, false, {{TaskTargetType::Level, 0, 0, 60}}}}});
    const ui::View root = OpenGuardian(0, 0, {TroopsGuardTabType::EveryDayReward});
    EXPECT_EQ(TextIn(root["TitleLab"]), "Guild Daily Rewards");
    // The guardian page waits for its own tab.
    EXPECT_EQ(root["GuardGroup"]->childCount(), 0);

    const ui::View grid = root["DailyGroup/ScrollView/Grid"];
    // Done tasks come first, then the open ones, by id within each group: 32101 and 32103 before
    // 32102 and 32104.
    EXPECT_THAT(ShownTexts(grid, "NameLab"),
                ElementsAre("Answer the guild's call(1/1)", "Grow to level 60(60/60)", "Clear a guild dungeon(0/1)",
                            "Tend the orchard(0/1)"));
    EXPECT_TRUE(grid.Child(2)["GetBtn/NotComplete"]->active());
    EXPECT_FALSE(grid.Child(2)["GetBtn/RedDot"]->active());

    // An open task is not claimed.
    Tap(grid.Child(2)["GetBtn"]);
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());
    Tap(grid.Child(0)["GetBtn"]);
    const auto claims = link.Take<C2STaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    // The first row's button must carry the id of the task that the sorting put there.
    EXPECT_EQ(claims[0].taskID, kJoinGuild);

    link.Push(S2CTaskRewardMsg{kJoinGuild});
    // The server's answer moves the claimed task to the end, behind the open ones too. The row
    // then shows its mark in place of the button.
    EXPECT_THAT(ShownTexts(grid, "NameLab"),
                ElementsAre("Grow to level 60(60/60)", "Clear a guild dungeon(0/1)", "Tend the orchard(0/1)",
                            "Answer the guild's call(1/1)"));
    EXPECT_TRUE(grid.Child(3)["Claimed"]->active());
    EXPECT_FALSE(grid.Child(3)["GetBtn"]->active());
}

TEST_F(TroopsGuardTest, RowsBeyondAShorterDailyListAreHiddenAndLoseTheirTask) {
    // These tasks come without targets, so their count reads 0/1 even though they are marked done.
    link.Push(S2CTaskListMsg{{{kJoinGuild, true}, {kDungeon, true}, {kReachLevel, true}}});
    const ui::View root = OpenGuardian(0, 0, {TroopsGuardTabType::EveryDayReward});
    const ui::View grid = root["DailyGroup/ScrollView/Grid"];
    // Four rows must exist first, or the check on the leftover ones would prove nothing.
    ASSERT_EQ(grid->childCount(), 4);

    // Leaving the tab and coming back makes the list be drawn again; the tasks are removed in
    // between.
    Tap(root["TogglesGroup/Groud"]);
    for (const u16 id : {kDungeon, kReachLevel}) TaskManager::Inst().RemoveTask(id);
    Tap(root["TogglesGroup/EveryDayReward"]);
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Answer the guild's call(0/1)", "Tend the orchard(0/1)"));
    for (int row = 2; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(grid.Child(row)->active());
        // 0 is no task's id. A row that kept its old one could still claim a task that is gone.
        EXPECT_EQ(OmbrixParamBinder::GetParam<u16>(grid.Child(row)["GetBtn"], 0), 0);
    }
}

TEST_F(TroopsGuardTest, AGuardianTaskLeadsToItsPanelAndOneWithoutAWayDoesNothing) {
    const ui::View root = OpenGuardian(0, 0);
    const ui::View tasks = root["GuardGroup/TroopsGuardPanelComponent/TaskView/Grid"];
    EXPECT_THAT(ShownTexts(tasks, "ExpLab"), ElementsAre("100", "60", "40", "30"));
    // The guild hub's task, whose way is followed below, is not yet done.
    EXPECT_EQ(TextIn(tasks.Child(1)["CountLab"]), "0/1");

    // The last task has no way to go, so the panel has to stay open after the tap.
    Tap(tasks.Child(3)["GoBtn"]);
    host().Step();
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::TroopsGuardPanel));
    // Without a guild, the way to the guild hub leads to the list of guilds.
    Tap(tasks.Child(1)["GoBtn"]);
    StepFor(200);
    // Following a way closes the panel it started from.
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::TroopsGuardPanel));
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::TroopsListPanel));
}

}  // namespace
}  // namespace ombrix
