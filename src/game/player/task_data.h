#pragma once

#include <memory>
#include <vector>

#include "game/types/subtype.h"
#include "game/types/task_value.h"

namespace ombrix {

struct DCTask;
struct DCTaskEx;
struct StTaskProgress;

/// How far one target of a task has come.
struct TaskProgress {
    u32 targetID = 0;
    TaskTargetType targetType = TaskTargetType::None;
    u32 targetSubType = 0;
    u32 maxValue = 0;  // what is required
    u32 curValue = 0;
};

/// The state of a task of the task table, or (with id 0) of an activity.
class TaskData {
public:
    explicit TaskData(u32 id = 0);

    u16 id() const { return _id; }
    TaskType type() const { return _type; }
    TaskSubType subType() const { return _subType; }
    void SetType(TaskType type, TaskSubType subType);
    /// Null for an activity.
    const DCTask* taskCfg() const { return _taskCfg; }
    const DCTaskEx* taskCfgEx() const { return _taskCfgEx; }
    /// Completed, with the reward still to be taken.
    bool isClaimable() const { return completed && !reward; }

    /// By `TaskTargetKey`, in the order of the targets.
    const OrderedMap<u32, TaskProgress>& progress() const { return _progress; }
    /// Null for a target that the task does not have.
    const TaskProgress* GetTaskProgress(TaskTargetType type, Subtype subType, u32 id) const;
    /// Most tasks have just one target. Null without any.
    const TaskProgress* firstProgress() const;
    /// Files a fresh progress for each target.
    void ParseProgress(const TaskTargets& targets);
    /// Takes the server's values; those of unknown targets are ignored.
    void UpdateProgress(const std::vector<StTaskProgress>& records);
    /// Back to no progress, not completed and not claimed.
    void Clear();

    u32 value = 0;
    bool reward = false;  // has been claimed
    u32 rewardCount = 0;  // activities: how often the reward or offer was taken
    bool completed = false;
    u32 resetMaxCount = 0;
    u32 resetCount = 0;
    u32 rewardTime = 0;  // activities: of the last reward

private:
    u16 _id = 0;
    TaskType _type = TaskType::None;
    TaskSubType _subType = TaskSubType::None;
    const DCTask* _taskCfg = nullptr;
    const DCTaskEx* _taskCfgEx = nullptr;
    OrderedMap<u32, TaskProgress> _progress;
};

using TaskPtr = std::shared_ptr<TaskData>;
using TaskList = std::vector<TaskPtr>;

}  // namespace ombrix
