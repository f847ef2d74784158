/*
 * Keeps the tasks in a pool of lists by type and subtype, filled from the task table and then
 * changed by the server's messages. Some achievements are also filed by `tabIdx`; these lists
 * share the task objects with the pool, so a change of state shows in both. The table alone
 * decides which kinds exist, and updates for other kinds are dropped. Listeners are told after the
 * state has changed.
 */
#include "game/player/task_manager.h"

#include <algorithm>
#include <tuple>

#include "engine/event/event_manager.h"
#include "game/data/data_config_factory.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/records/task_records.h"
#include "game/types/event_types.h"

namespace ombrix {

void TaskManager::Reset() {
    // The lists by `tabIdx` must go along with the pool. Otherwise they would keep the last role's
    // tasks and gain the new ones on top.
    _taskPool.clear();
    _advanceTaskDic.clear();
    _treasureTaskDic.clear();
    _achivementTargetTaskDic.clear();
    InitTaskData();
}

void TaskManager::InitTaskData() {
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->type == TaskType::None) continue;
        // The list is created before the chain test, so that a kind made up of chain tasks alone
        // still exists. `UpdateTaskData` would otherwise turn those tasks away.
        TaskList& list = _taskPool[{row->type, row->subtype}];
        if (row->ordinal) continue;  // the server hands these out one at a time

        list.push_back(std::make_shared<TaskData>(row->id));
        if (row->type == TaskType::Achievement) IndexAchievement(list.back());
    }
}

void TaskManager::IndexAchievement(const TaskPtr& task) {
    // Requires a task that has found its table row.
    const DCTask& row = *task->taskCfg();
    if (row.subtype == TaskSubType::AchievementTarget) {
        _achivementTargetTaskDic[row.tabIdx].push_back(task);
    } else if (row.subtype == TaskSubType::TreasureMapBox) {
        _treasureTaskDic[row.tabIdx].push_back(task);
    } else if (row.subtype == TaskSubType::AdvanceReward) {
        // What `tabIdx` means depends on the subtype: here it is a numerical type. Achievements of
        // other subtypes are found through the pool alone.
        _advanceTaskDic[static_cast<NumericalType>(row.tabIdx)].push_back(task);
    }
}

TaskList& TaskManager::GetTaskList(TaskType type, TaskSubType subType) {
    const auto list = _taskPool.find({type, subType});
    // A lookup with `[]` would add the kind and make `HasTaskList` true for it. The shared empty
    // list is returned instead, so callers must not add to it.
    return list != _taskPool.end() ? list->second : _noTasks;
}

bool TaskManager::HasTaskList(TaskType type, TaskSubType subType) const {
    return _taskPool.contains({type, subType});
}

TaskPtr TaskManager::GetTaskData(u32 id) const {
    const DCTask* row = DataConfigFactory::GetTask(id);
    if (!row || !HasTaskList(row->type, row->subtype)) return nullptr;
    const TaskList& list = _taskPool.at({row->type, row->subtype});
    const auto task = std::ranges::find(list, row->id, &TaskData::id);
    return task != list.end() ? *task : nullptr;
}

TaskList& TaskManager::GetAdvanceRewardTaskList(NumericalType type) {
    TaskList& list = _advanceTaskDic[type];
    // Sorted on every request, because updates change the flags without touching the order.
    SortTaskList(list);
    return list;
}

void TaskManager::SortTaskList(TaskList& list) {
    // False sorts before true, so unclaimed precedes claimed and, within that, completed precedes
    // open. With 1 claimed, 3 open and 7 claimable the order is 7, 3, 1.
    std::ranges::stable_sort(
        list, {}, [](const TaskPtr& task) { return std::tuple(task->reward, !task->completed, task->id()); });
}

bool TaskManager::IsActivityComplete(TaskSubType subType) const {
    const auto list = _taskPool.find({TaskType::Achievement, subType});
    // A family that the table lacks, or whose list is empty, counts as complete.
    return list == _taskPool.end() || std::ranges::all_of(list->second, &TaskData::reward);
}

bool TaskManager::CheckTaskReward(u32 id) const {
    if (!DataConfigFactory::GetTask(id)) return true;
    const TaskPtr task = GetTaskData(id);
    // A task that has a row but is not held counts as not claimed.
    return task && task->reward;
}

void TaskManager::UpdateTaskData(const StTaskData& data) {
    const DCTask* row = DataConfigFactory::GetTask(data.id);
    if (!row || !HasTaskList(row->type, row->subtype)) return;

    TaskPtr task = GetTaskData(data.id);
    // A chain task is not in the pool until the server first sends it, so it is created here.
    if (!task) task = GetTaskList(row->type, row->subtype).emplace_back(std::make_shared<TaskData>(data.id));
    task->UpdateProgress(data.progress);
    task->reward = data.rewardStatus;
    task->completed = data.completed;
    task->resetMaxCount = data.resetMaxCount;
    task->resetCount = data.resetCount;
}

void TaskManager::ClearTaskData(u32 id) {
    if (const TaskPtr task = GetTaskData(id)) task->Clear();
}

void TaskManager::RemoveTask(u32 id) {
    // This copy of the pointer keeps the task alive after it leaves the list, as the event below
    // still reads its type.
    const TaskPtr task = GetTaskData(id);
    if (!task) return;
    std::erase(GetTaskList(task->type(), task->subType()), task);
    Dispatch<EventTypes::UpdateTask>(TaskEventType::Remove, task->type(), task->subType());
}

void TaskManager::SuccessGetTaskReward(u32 taskID) {
    const TaskPtr task = GetTaskData(taskID);
    if (!task) return;
    // Set before the removal, so that whoever still holds the task sees it as claimed.
    task->reward = true;
    // A claimed chain task gives up its place, and its successor comes in through
    // `UpdateTaskData`. Listeners thus hear of the removal first and of the reward second, when
    // the task can no longer be looked up.
    if (task->taskCfg()->ordinal) RemoveTask(taskID);
    Dispatch<EventTypes::SuccessTaskReward>(taskID);
}

void TaskManager::AcrossDayClearTask() {
    for (const auto& [kind, list] : _taskPool) {
        if (kind.first != TaskType::Activity && kind.first != TaskType::Daily) continue;
        // The tasks are reset in place, so lists and pointers held elsewhere stay valid.
        for (const TaskPtr& task : list) task->Clear();
    }
}

void TaskManager::SendTaskReward(u32 taskID, bool multiplicity) const {
    // An id of 0 stands for no task, and nothing is sent.
    if (taskID != 0) PlayerMsgSender::SendTaskReward(static_cast<u16>(taskID), multiplicity);
}

void TaskManager::RequestTaskList() const {
    PlayerMsgSender::RequestTaskList();
}

}  // namespace ombrix
