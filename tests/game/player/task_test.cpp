/*
 * Checks how TaskManager combines the task table with the states reported to it. A test sends
 * states through UpdateTaskData, then reads back lists, single tasks, reward flags or the events
 * raised. The manager is a singleton, so the tests work on it through tasks() and rely on the
 * fixture's table being loaded first.
 */
#include "engine/event/event_manager.h"
#include "game/net/records/task_records.h"
#include "game/player/task_manager.h"
#include "game/types/event_types.h"
#include "support/engine/engine_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class TaskTest : public EngineTest {
protected:
    // The range 1..5 stands for five rows that differ only in id. The other rows cover one task
    // type each, with None as the type whose states are not kept.
    TaskTest() {
        LoadTables({{"task", R"(
            id    type          subtype        tabIdx  ordinal  targets
            1..5  Achievement   AdvanceReward  21      0        Level|=30
            10    MainSequence  None           0       1        Level|=5
            20    Daily         ActivityBox    0       0        Activity|@7|&2|=60
            30    Week          None           0       0        Level|=9
            40    None          None           0       0        Level|=9
        )"}});
    }

    static TaskManager& tasks() { return TaskManager::Inst(); }
    static StTaskData State(u16 id, bool completed, bool claimed, std::vector<StTaskProgress> progress = {}) {
        return {.id = id, .completed = completed, .rewardStatus = claimed, .progress = std::move(progress)};
    }
};

// The states arrive as 1, 5, 3, so the expected order cannot come from arrival. Tasks 3 and 5 are
// completed but unclaimed, 2 and 4 have had no state, and 1 is claimed; within each group the ids
// ascend.
TEST_F(TaskTest, ListsClaimableThenOpenThenClaimed) {
    tasks().UpdateTaskData(State(1, true, true));
    tasks().UpdateTaskData(State(5, true, false));
    tasks().UpdateTaskData(State(3, true, false));

    std::vector<u16> ids;
    for (const TaskPtr& task : tasks().GetAdvanceRewardTaskList(NumericalType::MountLevel)) ids.push_back(task->id());
    EXPECT_THAT(ids, ElementsAre(3, 5, 2, 4, 1));
    EXPECT_FALSE(tasks().IsActivityComplete(TaskSubType::AdvanceReward));
    // No row has this subtype, and an activity without tasks counts as complete.
    EXPECT_TRUE(tasks().IsActivityComplete(TaskSubType::VipReward));
}

TEST_F(TaskTest, AChainTaskIsHeldFromItsStateToItsReward) {
    std::vector<std::string> events;
    // Listening starts before any state is sent, so the final event list also shows that the two
    // updates below raise neither event.
    AddListener<EventTypes::UpdateTask>(
        Owner(), [&](TaskEventType event, TaskType, TaskSubType) { events.emplace_back(EnumName(event)); });
    AddListener<EventTypes::SuccessTaskReward>(Owner(), [&](u32 id) { events.push_back(std::to_string(id)); });

    EXPECT_FALSE(tasks().GetTaskData(10));
    tasks().UpdateTaskData(State(10, true, false));
    tasks().UpdateTaskData(State(40, true, false));
    EXPECT_TRUE(tasks().GetTaskData(10));
    EXPECT_FALSE(tasks().GetTaskData(40));

    tasks().SuccessGetTaskReward(10);
    // The repeat finds the task already gone and must not announce the reward a second time.
    tasks().SuccessGetTaskReward(10);
    EXPECT_THAT(events, ElementsAre("Remove", "10"));
    EXPECT_FALSE(tasks().CheckTaskReward(10));
    // An id with no row in the table counts as rewarded, while task 10, which has a row but is no
    // longer held, does not.
    EXPECT_TRUE(tasks().CheckTaskReward(999));
}

TEST_F(TaskTest, ANewDayClearsDailyTasksAndANewRoleAllOfThem) {
    // Only the progress that matches a target of the row is kept: the 2 and 7 fit its &2 and @7,
    // and the Pay entry fits nothing. The current value 45 comes from the state, the maximum 60
    // from the table.
    tasks().UpdateTaskData(
        State(20, true, true, {{TaskTargetType::Activity, 2, 7, 45}, {TaskTargetType::Pay, 0, 0, 1}}));
    tasks().UpdateTaskData(State(30, true, true));
    tasks().UpdateTaskData(State(10, false, false));
    const TaskPtr daily = tasks().GetTaskData(20);
    ASSERT_EQ(daily->progress().size(), 1u);
    EXPECT_EQ(daily->firstProgress()->curValue, 45u);
    EXPECT_EQ(daily->firstProgress()->maxValue, 60u);

    tasks().AcrossDayClearTask();
    // Read through the pointer taken before the day changed, so the task must be cleared in place
    // and not replaced by a new object.
    EXPECT_FALSE(daily->completed || daily->reward);
    EXPECT_EQ(daily->firstProgress()->curValue, 0u);
    EXPECT_TRUE(tasks().CheckTaskReward(30));

    tasks().Reset();
    EXPECT_FALSE(tasks().CheckTaskReward(30));
    EXPECT_FALSE(tasks().GetTaskData(10));
    EXPECT_EQ(tasks().GetAdvanceRewardTaskList(NumericalType::MountLevel).size(), 5u);
}

}  // namespace
}  // namespace ombrix
