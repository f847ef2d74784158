/*
 * Drives the achievement panel through a panel fixture: a fake link hands it the server's list of
 * tasks, and the tests read back the drawn widgets and the messages that taps send. The goals come
 * from the sample tables and the rows added here, while the pushed list gives state and progress
 * to the goals it names. The tests follow the tabs, the order and look of the rows, a claim up to
 * the server's confirmation, and the reuse of rows when another group is shown.
 */
#include "game/view/panels/events/achievement_panel.h"

#include "game/net/messages.h"
#include "game/player/task_manager.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// Four goals in group 0 and three in group 1; the group of riches moves to 4, which leaves group 2 empty, so that the
// goal of group 3 lies behind the gap. 34212 has no target. The goals that the notice of a reached goal plays through
// move out of the way to group 5.
constexpr u16 kLevel100 = 34200, kLevel121 = 34201, kMount = 34202, kWings = 34203;
constexpr u16 kStages10 = 34210;

const InlineTable kGroups{"task", R"(
    id     type         subtype            tabIdx  name                  targets       rewards
    34212  Achievement  AchievementTarget  1       A goal of no target   -             $BindDiamond|5
    34220  Achievement  AchievementTarget  4       Reach VIP 5           VIPLevel|=5   $BindDiamond|50
    34221  Achievement  AchievementTarget  4       Reach VIP 12          VIPLevel|=12  $BindDiamond|100
    34261  Achievement  AchievementTarget  5       Wings reach stage 8   -             $BindDiamond|40
    34262  Achievement  AchievementTarget  5       Reach level 150       -             $BindDiamond|50
    34263  Achievement  AchievementTarget  5       Champion              -             $BindDiamond|60
    34264  Achievement  AchievementTarget  5       Stage 18              -             $BindDiamond|60
)"};

// The single progress entry is of type Level whatever the goal is about, so this suits tests that
// look at the state or at a level's progress. With value 121, the row of kLevel121 reads 121/121.
StTaskData Goal(u16 id, bool completed, bool claimed = false, i32 value = 0) {
    return {id, completed, claimed, {{TaskTargetType::Level, 0, 0, value}}};
}

/// A goal of a growth line's stage, by the line's numerical type.
StTaskData StageGoal(u16 id, NumericalType line, bool completed, i32 stage) {
    // The line goes into the target's second field and the stage into its last one. MountLevel at
    // stage 2 is drawn as 2/3 on the goal of stage 3.
    return {id, completed, false, {{TaskTargetType::AdvancedLevel, static_cast<u8>(line), 0, stage}}};
}

class AchievementTest : public PanelTest {
protected:
    // The task manager is shared through Inst(), so it is reset to keep one test's tasks out of
    // the next. The link member is already built here, because members are initialised before the
    // constructor's body runs.
    AchievementTest() {
        LoadSampleTables({kGroups});
        TaskManager::Inst().Reset();
        GiveMainPlayer({.level = 120});
    }

    // The list is pushed before the panel opens, so the first drawing already has the state of the
    // goals. The view returned is the panel's group, from which Tabs and Goals find their parts.
    ui::View OpenGoals(std::vector<StTaskData> tasks) {
        link.Push(S2CTaskListMsg{std::move(tasks)});
        const ui::View root = Open(PanelEnum::AchievementPanel)["Panel/AchievementPanelGroup"];
        // Drops whatever was sent up to here, so that a later Take finds only what the test itself
        // caused.
        link.TakeSent();
        return root;
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }
    static ui::View Tabs(ui::View root) { return root["TabScrollView/TabGroup"]; }
    static ui::View Goals(ui::View root) { return root["AchievementScrollView/Grid"]; }
    // Looks a row up by the name it shows, because sorting moves goals between rows. Without a
    // match it records a failure and falls back to the first row, so the grid must have at least
    // one child.
    static ui::View RowOf(ui::View root, std::string_view name) {
        const ui::View grid = Goals(root);
        for (int i = 0; i < grid->childCount(); ++i) {
            // Rows that a shorter group leaves over remain children of the grid, so inactive ones
            // are passed over.
            if (grid.Child(i)->active() && TextIn(grid.Child(i)["AchievementName"]) == name) return grid.Child(i);
        }
        ADD_FAILURE() << "no row for " << name;
        return grid.Child(0);
    }

    FakeLink link;
};

TEST_F(AchievementTest, TabsStopAtTheFirstEmptyGroup) {
    const ui::View root = OpenGoals({Goal(kStages10, true)});
    const ui::View tabs = Tabs(root);
    // Groups 0 and 1 get a tab and the empty group 2 ends the row of tabs, although groups 3, 4
    // and 5 do hold goals.
    ASSERT_EQ(tabs->childCount(), 2);
    EXPECT_EQ(TextIn(tabs.Child(0)["Label"]), "Growth");
    EXPECT_EQ(TextIn(tabs.Child(1)["SelectLabel"]), "Trials");
    EXPECT_FALSE(IsShown(tabs.Child(0)["Prompt"]));
    // The only goal completed and not yet claimed is kStages10, so the prompt belongs on the
    // second tab alone.
    EXPECT_TRUE(IsShown(tabs.Child(1)["Prompt"]));
}

TEST_F(AchievementTest, GoalsSortClaimableFirstAndClaimedLastAndShowTheirState) {
    // The claimed goal has the lowest id; the completed ones are not next to each other by id.
    const ui::View root = OpenGoals({Goal(kLevel100, true, true, 100), Goal(kLevel121, true, false, 121),
                                     StageGoal(kMount, NumericalType::MountLevel, false, 2),
                                     StageGoal(kWings, NumericalType::WingLevel, true, 4)});
    // By id the order would be 34200 to 34203. By state the completed 34201 and 34203 come first,
    // in id order, then the unfinished 34202 and last the claimed 34200.
    EXPECT_EQ(ShownTexts(Goals(root), "AchievementName"),
              (std::vector<std::string>{"Reach level 121", "Wings reach stage 4", "Mount reaches stage 3",
                                        "Reach level 100"}));
    struct Case {
        std::string_view name;
        bool receive, noReach, claimed;
        std::string_view progress;
    };
    // A reached goal has its progress in one colour and an unreached one in another, with the
    // markup as part of the label's text.
    const Case kCases[]{
        {"Reach level 121", true, false, false, "[009500]121/121[-]"},
        {"Mount reaches stage 3", false, true, false, "[DB0000]2/3[-]"},
        {"Reach level 100", false, false, true, "[009500]100/100[-]"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        const ui::View row = RowOf(root, test.name);
        EXPECT_EQ(IsShown(row["ReceiveBtn"]), test.receive);
        EXPECT_EQ(IsShown(row["NoReachBtn"]), test.noReach);
        EXPECT_EQ(IsShown(row["ReceiveImg"]), test.claimed);
        EXPECT_FALSE(IsShown(row["ShareReceiveBtn"]));
        EXPECT_EQ(row.Find<ui::Label>("AchievementProgress")->text(), test.progress);
    }
}

TEST_F(AchievementTest, AClaimAsksForTheMultipliedRewardAndTheConfirmationRedrawsTheGroup) {
    const ui::View root = OpenGoals({Goal(kLevel100, true, false, 100), Goal(kStages10, true)});
    Tap(RowOf(root, "Reach level 100")["ReceiveBtn"]);
    const auto sent = link.Take<C2STaskRewardMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].taskID, kLevel100);
    EXPECT_TRUE(sent[0].multiplicity);

    // Until the server confirms it, the goal stays claimable.
    EXPECT_TRUE(IsShown(Tabs(root).Child(0)["Prompt"]));
    link.Push(S2CTaskRewardMsg{kLevel100});
    // The redraw is checked after a step of the host, not right after the message.
    host().Step();
    EXPECT_TRUE(IsShown(RowOf(root, "Reach level 100")["ReceiveImg"]));
    // The group has four rows, so index 3 is the last: the goal has moved behind the unclaimed
    // ones.
    EXPECT_EQ(TextIn(Goals(root).Child(3)["AchievementName"]), "Reach level 100");
    EXPECT_FALSE(IsShown(Tabs(root).Child(0)["Prompt"]));
    EXPECT_TRUE(IsShown(Tabs(root).Child(1)["Prompt"]));
}

TEST_F(AchievementTest, AClaimOfAGoalThatIsNotClaimableSendsNothing) {
    const ui::View root = OpenGoals({Goal(kLevel100, true, true, 100), Goal(kMount, false, false, 2)});
    // The three ids stand for a claimed goal, an unfinished one and one that the pushed list does
    // not name. The explicit u16 is needed because a plain 34299 is an int, and the braced list
    // could not then deduce one element type.
    for (const u16 id : {kLevel100, kMount, u16{34299}}) {
        SCOPED_TRACE(id);
        const ui::View button = RowOf(root, "Reach level 100")["ReceiveBtn"];
        OmbrixParamBinder::BindParams(button.node(), {id});
        // The row shows a claimed goal, whose button is hidden. Showing it by hand lets the tap
        // reach the claim's own check instead of ending at the hidden widget.
        button->SetActive(true);
        Tap(button);
        EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());
    }
}

TEST_F(AchievementTest, AShorterGroupHidesAndUnbindsTheRowsItDoesNotFill) {
    const ui::View root =
        OpenGoals({Goal(kLevel100, true, false, 100), StageGoal(kMount, NumericalType::MountLevel, false, 2)});
    const ui::View grid = Goals(root);
    // Only two goals were pushed, yet the group fills four rows: goals that the server has not
    // named are listed as well.
    ASSERT_EQ(grid->childCount(), 4);

    Tap(Tabs(root).Child(1));
    ASSERT_EQ(grid->childCount(), 4);
    EXPECT_EQ(ShownTexts(grid, "AchievementName"),
              (std::vector<std::string>{"Clear 10 stages", "Clear 30 stages", "A goal of no target"}));
    // Three goals now share four rows, so the last row is hidden rather than removed.
    EXPECT_FALSE(grid.Child(3)->active());
    // A button without a bound goal gives 0 as its parameter, so the hidden row no longer carries
    // the id of its former goal.
    EXPECT_EQ(OmbrixParamBinder::GetParam<u16>(grid.Child(3)["ReceiveBtn"].node()), 0);
    // A goal without progress shows the template's text, not that of the goal that its row showed before.
    EXPECT_EQ(TextIn(RowOf(root, "A goal of no target")["AchievementProgress"]), "--");

    // The tab that is shown already changes nothing.
    Tap(Tabs(root).Child(1));
    EXPECT_EQ(TextIn(grid.Child(0)["AchievementName"]), "Clear 10 stages");
}

}  // namespace
}  // namespace ombrix
