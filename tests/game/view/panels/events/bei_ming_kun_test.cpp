/*
 * Drives the gathering event's panel from outside: the tests define tasks, push server messages
 * through a fake link, tap widgets, then check what shows, what was sent and which panels are
 * open. Define feeds the task manager and Report gives one task's state, before or after the panel
 * opens. OpenGathering has to come before ShowTasks, as it fills the panel view that ShowTasks
 * starts from. The clock moves through the step helpers, so countdown texts can be checked to the
 * second. The task manager is a singleton that outlives a test, so the constructor resets it.
 */
#include "game/view/panels/events/bei_ming_kun_panel.h"

#include "game/net/account_data.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/task_messages.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr DynTaskType kGathering = DynTaskType::BeiMingKun;
// Subtype of the jigsaw's own task. Define uses 0 and 100 itself, so a Task in a test takes some
// other number.
constexpr u8 kJigsaw = 100;
// Server days: today is day 3, at 10:00; the gathering runs to the end of day 9.
constexpr char kRunning[] = "o1-o9";
// This window ended with day 2, so on day 3 a task that carries it no longer runs.
constexpr char kOver[] = "o1-o2";

// One gather task as a test states it; Define fills in the target, the rewards and the rest, the
// same for each task.
struct Task {
    u8 subtype;
    std::string name;
    // Doubles as the link of the task's button: "BagPanel|1" names a panel and a tab. Left empty,
    // the task leads nowhere.
    std::string desc = {};
    const char* window = kRunning;
};

class BeiMingKunTest : public PanelTest {
protected:
    // The opening day counts as day 1 whole, even though the server opens at 22:00. The 10th is
    // day 1, so the 12th at 10:00 is day 3, only 36 hours after the opening.
    BeiMingKunTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
    }

    // Hands over the whole set in one call: the gathering, the given tasks and, unless a test
    // leaves it out, the jigsaw. Tests that change the set later reset the manager first.
    static void Define(std::vector<Task> tasks, bool withJigsaw = true) {
        // Subtype 0 stands for the gathering itself: it has a window but no name, target or
        // reward, and no row appears for it in the task list.
        std::vector<StDynTaskData> definitions{{.type = kGathering, .subtype = 0, .limitServerTime = kRunning}};
        for (const Task& task : tasks) {
            definitions.push_back({.type = kGathering,
                                   .subtype = task.subtype,
                                   .name = task.name,
                                   .targets = "1|=60",
                                   .rewards = "1001|5;$1|20",
                                   .maxCount = 1,
                                   .limitServerTime = task.window,
                                   .desc = task.desc});
        }
        if (withJigsaw) {
            definitions.push_back({.type = kGathering,
                                   .subtype = kJigsaw,
                                   .targets = "71|=6",
                                   .rewards = "24300|1",
                                   .maxCount = 1,
                                   .limitServerTime = kRunning});
        }
        DynTaskManager::Inst().UpdateDynTaskData(definitions);
    }

    /// The server's word on one activity; a level target stands at `level` of 60.
    void Report(u8 subtype, bool completed, bool claimed = false, i32 level = 0) {
        // Completion and claim are stated apart from the progress, so a task can be completed at
        // level 0 here. The push goes through the link like a real message, and the step lets the
        // panel catch up before the caller checks it.
        link.Push(S2CDynTaskStatusMsg{{{.status = {.type = kGathering,
                                                   .subtype = subtype,
                                                   .rewardCount = claimed ? 1u : 0u,
                                                   .completed = completed,
                                                   .rewardStatus = claimed,
                                                   .progress = {{TaskTargetType::Level, 0, 0, level}}}}}});
        Step();
    }

    // Opens on the jigsaw tab. `pieces` is a bit mask, bit 0 for the first piece: 11 is 1 + 2 + 8,
    // so pieces 1, 2 and 4 are there.
    void OpenGathering(u32 pieces = 0) {
        GiveMainPlayer({.numericals = {{NumericalType::MiscNumerical, MiscType::JigsawValue, pieces}}});
        // What was sent while the player was set up is dropped here, so that later takes see the
        // panel's own messages.
        link.TakeSent();
        panel = Open(PanelEnum::BeiMingKunPanel)["Panel"];
        Step();
        jigsaw = panel["GatherGiftGroup/BeiMingKunGiftPanelComponent"];
    }

    // Switches to the task tab and returns the grid of rows. It also sets `tasks`, which is not
    // usable before this call.
    ui::View ShowTasks() {
        Tap(panel["Toggle/Task"]);
        Step();
        tasks = panel["GatherTaskGroup/BeiMingKunTaskPanelComponent"];
        return tasks["ScrollView/Grid"];
    }

    // Takes the reward requests out of the link, so a second call reports only what was sent since
    // the first.
    std::vector<C2SDynTaskRewardMsg> Claims() {
        Step();
        return link.Take<C2SDynTaskRewardMsg>();
    }

    static bool IsOpen(PanelEnum type) { return UIManager::Inst().HasPanelOpened(type); }

    FakeLink link;
    ui::View panel;
    ui::View jigsaw;
    ui::View tasks;
};

TEST_F(BeiMingKunTest, GatheredPiecesAreInFullColourAndAMissingOneSaysWhichItIs) {
    Define({{1, "Log in on 3 days"}});
    OpenGathering(/*pieces=*/11);
    const ui::View pieces = jigsaw["DebrisGrid"];
    ASSERT_EQ(pieces->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        // The bits of 11: 0, 1 and 3 are set, while 2, 4 and 5 are not.
        const bool gathered = i == 0 || i == 1 || i == 3;
        EXPECT_EQ(pieces.Child(i).Find<ui::Sprite>("")->tint(), GameHelper::GetEnableColor(gathered)) << "piece " << i;
    }

    // A gathered piece says nothing when tapped. Both taps come before the check, so the single
    // notice shows that only the missing piece spoke; its number counts from 1, hence index 2 is
    // piece 3.
    Tap(pieces.Child(0));
    Tap(pieces.Child(2));
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("Piece 3 is still out there: finish the gather tasks to find it"));

    // A piece that comes in while the jigsaw shows waits for the jigsaw's own change.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::MiscNumerical, .subtype = 46, .value = 15});
    Step();
    // The mask is now 15, which adds bit 2, but the colour stays dull until a report on the jigsaw
    // task redraws the pieces.
    EXPECT_EQ(pieces.Child(2).Find<ui::Sprite>("")->tint(), GameHelper::GetEnableColor(false));
    Report(kJigsaw, false);
    EXPECT_EQ(pieces.Child(2).Find<ui::Sprite>("")->tint(), GameHelper::GetEnableColor(true));
}

// Follows the one button through its three states: it leads to the tasks, then claims, then gives
// way to the finished mark.
TEST_F(BeiMingKunTest, TheJigsawButtonLeadsToTheTasksUntilTheJigsawIsWholeThenClaimsItOnce) {
    Define({{1, "Log in on 3 days"}});
    OpenGathering();
    const ui::View group = jigsaw["TaskGroup"];
    EXPECT_EQ(SpriteIn(group["IconItem/ItemIcon"]), "ItemKunMount");
    EXPECT_EQ(TextIn(group["GotoBtn/Label"]), "Gather");
    Tap(jigsaw["PerViewBtn"]);
    Step();
    EXPECT_TRUE(IsOpen(PanelEnum::TipsPanel));
    ClosePanel(PanelEnum::TipsPanel);
    Step();

    // With the jigsaw unfinished, a tap sends no claim but switches tabs. The groups and the
    // toggles are checked separately, because both have to follow the switch.
    Tap(group["GotoBtn"]);
    EXPECT_THAT(Claims(), IsEmpty());
    EXPECT_TRUE(panel["GatherTaskGroup"]->active());
    EXPECT_FALSE(panel["GatherGiftGroup"]->active());
    EXPECT_TRUE(panel["Toggle/Task"].Find<ui::Toggle>("")->value());
    EXPECT_FALSE(panel["Toggle/Jigsaw"].Find<ui::Toggle>("")->value());

    // The jigsaw tab has to show again before its button can be tapped; the report then changes
    // the caption from "Gather" to "Claim".
    Tap(panel["Toggle/Jigsaw"]);
    Report(kJigsaw, true);
    EXPECT_EQ(TextIn(group["GotoBtn/Label"]), "Claim");
    Tap(group["GotoBtn"]);
    const auto claims = Claims();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].type, kGathering);
    EXPECT_EQ(claims[0].subtype, kJigsaw);

    // The button goes once the server reports the reward as claimed, which leaves nothing to tap
    // for a second claim.
    Report(kJigsaw, true, /*claimed=*/true);
    EXPECT_TRUE(group["FinishImg"]->active());
    EXPECT_FALSE(group["GotoBtn"]->active());
}

// The pieces come from the player's own value and need no task, while the reward icon, its preview
// and the countdown all stay empty without the jigsaw task.
TEST_F(BeiMingKunTest, WithoutTheJigsawTaskThePiecesShowButNoRewardAndNothingCountsDown) {
    Define({{1, "Log in on 3 days"}}, /*withJigsaw=*/false);
    OpenGathering(1);
    EXPECT_EQ(jigsaw["DebrisGrid"].Child(0).Find<ui::Sprite>("")->tint(), GameHelper::GetEnableColor(true));
    EXPECT_EQ(SpriteIn(jigsaw["TaskGroup/IconItem/ItemIcon"]), "");
    Tap(jigsaw["PerViewBtn"]);
    Step();
    EXPECT_FALSE(IsOpen(PanelEnum::TipsPanel));

    ShowTasks();
    // Two seconds would be enough for a running countdown to write its label. It stays empty
    // although the gathering and task 1 are both within their window.
    StepFor(2000);
    EXPECT_EQ(TextIn(tasks["TimeLab/Label"]), "");
}

TEST_F(BeiMingKunTest, TheTasksCountDownTheGatheringToItsEnd) {
    Define({{1, "Log in on 3 days"}});
    OpenGathering();
    ShowTasks();
    // To the end of day 9: six days and fourteen hours.
    EXPECT_EQ(tasks.Find<ui::Label>("TimeLab/Label")->text(), "[01fe01]6天14时");
    // Below a day the format changes to hours, minutes and seconds. From 22:00 two hours are left,
    // and the one second stepped next makes it 01:59:59.
    StepTo("2019-06-18 22:00");
    StepFor(1000);
    EXPECT_EQ(TextIn(tasks["TimeLab/Label"]), "01:59:59");
    // The end of day 9 is the midnight that begins the 19th. With no time left the label is
    // emptied rather than left at zero.
    StepTo("2019-06-19 00:00");
    StepFor(1000);
    EXPECT_EQ(TextIn(tasks["TimeLab/Label"]), "");
}

TEST_F(BeiMingKunTest, TasksSortUnclaimedThenCompleteThenBySubtypeAndShowTheirState) {
    // The subtypes are chosen so that no single rule gives the expected order: 3 and 5 are
    // complete and unclaimed, 2 and 4 are under way, and 1 is claimed and so goes last despite its
    // low number.
    Define({{1, "Claimed"}, {2, "Under way, linked", "BagPanel|1"}, {3, "Done"}, {4, "Under way"}, {5, "Done too"}});
    Report(1, true, true);
    Report(2, false, false, 12);
    Report(3, true);
    Report(5, true);
    OpenGathering();
    const ui::View grid = ShowTasks();
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Done", "Done too", "Under way, linked", "Under way", "Claimed"));

    struct Case {
        int row;
        std::string_view progress, caption;
        bool ready, claimed;
    };
    // Row 1 is left out, as it is in the same state as row 0. Rows 2 and 3 differ in their link:
    // "Go" needs a panel to go to, and without one the caption is "Not yet". Row 3 was never
    // reported, so it stands at 0 of 60.
    const Case cases[] = {
        {0, "", "Claim", true, false},
        {2, "(12/60)", "Go", false, false},
        {3, "(0/60)", "Not yet", false, false},
        {4, "", "", false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        const ui::View row = grid.Child(test.row);
        EXPECT_EQ(TextIn(row["Progress"]), test.progress);
        EXPECT_EQ(row["FinishImg"]->active(), test.claimed);
        EXPECT_EQ(row["ObtainBtn"]->active(), !test.claimed);
        // A claimed row has no button, so its prompt and caption are not checked.
        if (test.claimed) continue;
        EXPECT_EQ(row["ObtainBtn/Prompt"]->active(), test.ready);
        EXPECT_EQ(TextIn(row["ObtainBtn/Label"]), test.caption);
        // Two icons, one for each entry of "1001|5;$1|20".
        EXPECT_EQ(row["RewardGroup"]->childCount(), 2);
    }
    // The progress follows the name, whatever its length.
    for (const int index : {2, 3}) {
        const Ref<ui::Label> name = grid.Child(index).Find<ui::Label>("Lab");
        // The progress starts 5 units after the end of the name, measured with the label's width.
        // The two names differ in length, so a fixed position would fail for one of them.
        EXPECT_FLOAT_EQ(grid.Child(index)["Progress"]->localPosition().x,
                        name->node().localPosition().x + static_cast<float>(name->width()) + 5);
    }
}

TEST_F(BeiMingKunTest, ATaskButtonClaimsLeadsToItsPanelOrSaysItCannotBeDoneFromHere) {
    Define({{1, "Done"}, {2, "Linked", "Nowhere;BagPanel|2;MallPanel"}, {3, "Not from here"}, {4, "Unknown", "XPanel"}});
    Report(1, true);
    OpenGathering();
    const ui::View grid = ShowTasks();
    ASSERT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Done", "Linked", "Not from here", "Unknown"));

    Tap(grid.Child(0)["ObtainBtn"]);
    const auto claims = Claims();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].subtype, 1);

    // The rows that lead nowhere are tapped before the linked one, because that tap closes this
    // panel. A link to an unknown panel gets the same notice as having no link at all.
    Tap(grid.Child(2)["ObtainBtn"]);
    Tap(grid.Child(3)["ObtainBtn"]);
    EXPECT_THAT(Claims(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("This task cannot be done from here; finish it out in the world",
                                            "This task cannot be done from here; finish it out in the world"));
    EXPECT_TRUE(IsOpen(PanelEnum::BeiMingKunPanel));

    // "Nowhere" is no panel, so the link falls through to BagPanel; MallPanel comes after it and
    // stays closed.
    Tap(grid.Child(1)["ObtainBtn"]);
    Step();
    EXPECT_FALSE(IsOpen(PanelEnum::BeiMingKunPanel));
    EXPECT_TRUE(IsOpen(PanelEnum::BagPanel));
    EXPECT_FALSE(IsOpen(PanelEnum::MallPanel));
}

// Places are separated by ";" and a tab follows "|". In "Shop;XPanel|3;MallPanel|1" the first two
// name no known panel, so the result is MallPanel with tab 1, and the tab 3 of the skipped place
// is not carried over.
TEST_F(BeiMingKunTest, ALinkLeadsToTheFirstPlaceThatNamesAKnownPanel) {
    struct Case {
        std::string_view desc;
        std::optional<PanelData> link;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"Arena", std::nullopt},
        {"XPanel|1", std::nullopt},
        {"BagPanel", PanelData{.panel = PanelEnum::BagPanel}},
        {"BagPanel|2;MallPanel|1", PanelData{.panel = PanelEnum::BagPanel, .tabIndex = 2}},
        {"Shop;XPanel|3;MallPanel|1", PanelData{.panel = PanelEnum::MallPanel, .tabIndex = 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.desc);
        const std::optional<PanelData> link = BeiMingKunPanel::LinkOf(test.desc);
        ASSERT_EQ(link.has_value(), test.link.has_value());
        // The assertion above makes both sides agree, so an empty link here was also expected to
        // be empty.
        if (!link) continue;
        EXPECT_EQ(link->panel, test.link->panel);
        EXPECT_EQ(link->tabIndex, test.link->tabIndex);
    }
}

TEST_F(BeiMingKunTest, TheTaskListFollowsItsChangesAndClosesThePanelOnceNoTaskRuns) {
    Define({{1, "First"}, {2, "Second"}, {3, "Third"}});
    OpenGathering();
    const ui::View grid = ShowTasks();
    ASSERT_EQ(grid->childCount(), 3);

    // The third ends: its row goes, and keeps no task to claim.
    DynTaskManager::Inst().Reset();
    Define({{1, "First"}, {2, "Second"}, {3, "Third", "", kOver}});
    Report(2, true);
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Second", "First"));
    // Rows are hidden and kept rather than removed. The hidden button must therefore drop its
    // task, or the row would still hold one that has ended.
    EXPECT_FALSE(grid.Child(2)->active());
    EXPECT_EQ(OmbrixParamBinder::GetParam<DynTaskPtr>(grid.Child(2)["ObtainBtn"].node()), nullptr);

    DynTaskManager::Inst().Reset();
    // Define adds the running jigsaw here too, so the panel closes because no gather task is left,
    // whatever the jigsaw's state.
    Define({{1, "First", "", kOver}});
    Report(1, true);
    EXPECT_FALSE(IsOpen(PanelEnum::BeiMingKunPanel));
}

}  // namespace
}  // namespace ombrix
