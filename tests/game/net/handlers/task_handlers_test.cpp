/*
 * Feeds task and activity messages to the handlers and checks which events are raised, which
 * panels open and which wait for a battle to end. One fixture works outside battle and journals
 * the two panels along with the events a test asks for; the other enters a battle and looks at the
 * panel kept for later. Both use the same task table, whose rows differ in the columns that decide
 * the outcome: type, tabIdx and chapterId.
 */
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "handler_fixture.h"
#include "support/game/battle_fixture.h"

namespace ombrix {
namespace {

// The tabIdx of an achievement is the group that decides whether it announces itself, and 64007 is
// the only one with a chapter. The tests use 64999 as an id that no row has.
constexpr std::string_view kTasks = R"(
    id     type          subtype            tabIdx  chapterId  ordinal  targets
    64001  MainSequence  None               7       0          1        Level|=5
    64002  Achievement   AchievementTarget  3       0          0        Level|=5
    64003  Achievement   AchievementTarget  7       0          0        Level|=5
    64004  OpenFunc      None               0       0          0        Level|=5
    64005  Achievement   AchievementTarget  2       0          0        Level|=5
    64006  Achievement   AchievementTarget  6       0          0        Level|=5
    64007  Achievement   AchievementTarget  1       4          0        Level|=5
)";

S2CUpdateTaskMsg Completing(std::initializer_list<u16> ids) {
    S2CUpdateTaskMsg msg;
    for (const u16 id : ids) msg.tasks.push_back({.id = id, .completed = true, .progress = {}});
    return msg;
}

// All activities share type 1, so the subtype alone tells them apart.
StDynTaskData Activity(u8 subtype) {
    StDynTaskData activity;
    activity.type = DynTaskType{1};
    activity.subtype = subtype;
    activity.desc = "Spend and win";
    return activity;
}

class TaskHandlerTest : public HandlerTest {
protected:
    // Watching both panels here puts their openings into the journal of each test of this fixture.
    TaskHandlerTest() {
        Watch<PanelEnum::AchievePanel, PanelEnum::FunctionOpenPanel>();
        Start({{"task", kTasks}});
    }

    // Yields an empty pointer for an activity that is not held.
    static DynTaskPtr Held(u8 subtype) { return DynTaskManager::Inst().GetDynTask(DynTaskType{1}, subtype); }
};

TEST_F(TaskHandlerTest, UpdatesCelebrateAndRaiseOneEventForEachKind) {
    Hear<EventTypes::UpdateTask>("task");
    // 64002 and 64003 share type and subtype and so raise one event between them, and 64004 raises
    // the other. The unknown 64999 passes without a trace. The single AchievePanel belongs to
    // 64003, since group 3 of 64002 is quiet.
    Push(Completing({64002, 64003, 64999, 64004}));
    EXPECT_THAT(TakeJournal(), ElementsAre("AchievePanel", "FunctionOpenPanel",
                                           "task Update Achievement AchievementTarget", "task Update OpenFunc None"));
    // FunctionOpenPanel opened last, so these are its arguments.
    EXPECT_EQ(lastPanelArgs().Get<TaskPtr>(0), TaskManager::Inst().GetTaskData(64004));

    // Removal does not drop the task's data; it only takes back the completion.
    Push(S2CRemoveTaskMsg{{64002}});
    EXPECT_FALSE(TaskManager::Inst().GetTaskData(64002)->completed);
}

TEST_F(TaskHandlerTest, OnlyTheLoudGroupsOfAchievementsAnnounceAReachedGoal) {
    // Groups 3 to 6 stay quiet; a goal announces itself whether or not it has been claimed.
    const std::pair<u16, bool> kCases[]{{64005, true}, {64002, false}, {64006, false}, {64003, true}};
    for (const auto& [id, announced] : kCases) {
        SCOPED_TRACE(id);
        Push(S2CUpdateTaskMsg{{{.id = id, .completed = true, .rewardStatus = true, .progress = {}}}});
        // Taking the journal empties it, so each round counts only its own panel.
        EXPECT_EQ(std::ranges::count(TakeJournal(), "AchievePanel"), announced ? 1 : 0);
    }
    // Group 2 is loud, but an update without completion opens nothing.
    Push(S2CUpdateTaskMsg{{{.id = 64005, .completed = false, .progress = {}}}});
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(TaskHandlerTest, AMainTasksRewardMovesTheGuideOn) {
    // Completed before Hear is called, which keeps the completion itself out of the journal.
    Push(Completing({64001}));
    Hear<EventTypes::UpdateTask>("task");
    Push(S2CTaskRewardMsg{64001});
    Push(S2CTaskRewardMsg{64999});
    // The reward of 64001 first removes the task and then raises Award with its kind. The unknown
    // 64999 still raises Award, with Max for both type and subtype.
    EXPECT_THAT(TakeJournal(), ElementsAre(HasSubstr("Remove"), "task Award MainSequence None", "task Award Max Max"));
    // 4 is the number of ClientSaveType::GuideID, and 7 equals the tabIdx of task 64001.
    EXPECT_THAT(TakeRequests(), ElementsAre("ClientSaveValues/4=7"));
}

TEST_F(TaskHandlerTest, ADamagedBlockOfActivitiesYieldsOnlyWholeOnes) {
    Hear<EventTypes::UpdateDynTask>("activity");
    ByteArray block;
    WriteFields(block, Activity(1));
    WriteFields(block, Activity(2));
    // Cuts into the end of the second record and leaves the first one whole.
    block.SetLength(block.length() - 3);

    Push(S2CDynTaskDataMsg{true, block});  // not deflated
    EXPECT_THAT(DynTaskManager::Inst().GetAllDynTask(), IsEmpty());
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // Compressing after the cut gives an intact stream around damaged contents, so the handler
    // gets as far as the records and keeps the first.
    block.Compress();
    Push(S2CDynTaskDataMsg{true, block});
    EXPECT_TRUE(Held(1));
    EXPECT_FALSE(Held(2));
    EXPECT_THAT(TakeJournal(), ElementsAre(testing::EndsWith(" 1")));
}

TEST_F(TaskHandlerTest, AStatusMessageNamesItsActivityOnlyIfItHasJustOne) {
    std::vector definitions{Activity(1), Activity(2)};
    Push(S2CDynTaskDataMsg{false, CompressFields(ToEnd(definitions))});
    Hear<EventTypes::UpdateDynTask>("activity");

    StDynTaskStatusData state;
    state.status.type = DynTaskType{1};
    state.status.subtype = 2;
    state.status.completed = true;
    // One state names its activity in the event; two states give the neutral "None 0", even though
    // both are for the same activity.
    Push(S2CDynTaskStatusMsg{{state}});
    Push(S2CDynTaskStatusMsg{{state, state}});
    EXPECT_TRUE(Held(2)->isCompleted());
    EXPECT_THAT(TakeJournal(), ElementsAre(Format("activity {0} 2", DynTaskType{1}), "activity None 0"));
}

class TaskInBattleTest : public BattleTest {
protected:
    TaskInBattleTest() : BattleTest({{"task", kTasks}}) {}
};

// During a battle the panel is not opened but stored with the player manager.
TEST_F(TaskInBattleTest, AnUnlockWaitsForTheEndOfTheBattle) {
    Enter(SceneRuleType::PassBossLevel);
    _link.Push(Completing({64004}));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::FunctionOpenPanel));
    EXPECT_EQ(PlayerManager::Inst().GetBattleEndNeedPanel().value().panel, PanelEnum::FunctionOpenPanel);
}

TEST_F(TaskInBattleTest, AGoalWaitsForTheEndOfTheBattleUnlessItBelongsToAChapter) {
    Enter(SceneRuleType::PassBossLevel);
    // 64005 has chapterId 0, so its panel waits and keeps the task as its argument.
    _link.Push(Completing({64005}));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::AchievePanel));
    const auto waiting = PlayerManager::Inst().GetBattleEndNeedPanel();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->panel, PanelEnum::AchievePanel);
    EXPECT_EQ(waiting->args.Get<TaskPtr>(0), TaskManager::Inst().GetTaskData(64005));

    // 64007 belongs to chapter 4 and opens the panel at once, in the middle of the same battle.
    _link.Push(Completing({64007}));
    EXPECT_TRUE(HasPanelOpened(PanelEnum::AchievePanel));
}

}  // namespace
}  // namespace ombrix
