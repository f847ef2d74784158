#pragma once

#include <map>

#include "engine/core/singleton.h"
#include "game/player/task_data.h"
#include "game/types/numerical_enums.h"

namespace ombrix {

struct StTaskData;

/// Mirrors the server's state of the tasks of the task table. It reads that table when first used.
class TaskManager : public OmbrixSingleton<TaskManager> {
public:
    TaskManager() { InitTaskData(); }

    /// Starts afresh for the next role that signs in.
    void Reset();

    /// Empty where the table has no such tasks. The lists are the manager's own: sorting one is seen by all readers.
    TaskList& GetTaskList(TaskType type, TaskSubType subType);
    /// Whether the table has tasks of this kind, even if none of them is held now.
    bool HasTaskList(TaskType type, TaskSubType subType) const;
    /// Null for a task that is not held; a task of a chain is held only while it is the current one.
    TaskPtr GetTaskData(u32 id) const;

    // Achievements by their rows' `tabIdx`.
    const OrderedMap<NumericalType, TaskList>& GetAdvanceRewardTaskDic() const { return _advanceTaskDic; }
    /// Comes sorted.
    TaskList& GetAdvanceRewardTaskList(NumericalType type);
    TaskList& GetTreasureTaskList(u32 chapter) { return _treasureTaskDic[chapter]; }
    TaskList& GetAchievementTargetTaskList(u32 tabIdx) { return _achivementTargetTaskDic[tabIdx]; }

    /// Claimable tasks, then open ones, then claimed ones; each by id.
    static void SortTaskList(TaskList& list);
    /// Whether every achievement of a family has been claimed.
    bool IsActivityComplete(TaskSubType subType) const;
    /// Whether a task has been claimed; true for an id without a row.
    bool CheckTaskReward(u32 id) const;

    void UpdateTaskData(const StTaskData& data);
    void ClearTaskData(u32 id);
    void RemoveTask(u32 id);
    void SuccessGetTaskReward(u32 taskID);
    /// Clears the daily and activity tasks, until the server sends the new day's.
    void AcrossDayClearTask();

    void SendTaskReward(u32 taskID, bool multiplicity = false) const;
    void RequestTaskList() const;

private:
    void InitTaskData();
    void IndexAchievement(const TaskPtr& task);

    std::map<std::pair<TaskType, TaskSubType>, TaskList> _taskPool;
    TaskList _noTasks;
    OrderedMap<NumericalType, TaskList> _advanceTaskDic;
    std::map<u32, TaskList> _treasureTaskDic;
    std::map<u32, TaskList> _achivementTargetTaskDic;
};

}  // namespace ombrix
