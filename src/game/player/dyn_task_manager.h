#pragma once

#include <string_view>

#include "engine/core/singleton.h"
#include "game/player/dyn_task_data.h"

namespace ombrix {

struct ConfigData;
struct StDynTaskStatus;
struct StDynTaskStatusData;

/// Keeps the activities that the server has defined, says which are open or claimable, and buys and claims them.
class DynTaskManager : public OmbrixSingleton<DynTaskManager> {
public:
    /// The subtype of a type's header activity, which holds the event's window and texts; its rows are 1 upward.
    static constexpr Subtype kHeader = 0;

    /// Forgets every activity, for the next role that signs in.
    void Reset() { _dynTasks.clear(); }

    /// Null for an activity that is not held.
    DynTaskPtr GetDynTask(DynTaskType type, Subtype subtype) const;
    std::shared_ptr<const DynTaskDataEx> GetDynTaskEx(DynTaskType type, Subtype subtype) const;
    /// By type << 8 | subtype.
    const OrderedMap<u32, DynTaskPtr>& GetAllDynTask() const { return _dynTasks; }
    /// The subtypes 1, 2, 3... of a type, up to the first that is not held.
    DynTaskList GetSeries(DynTaskType type) const;
    /// Those of the series that are running now, or with `checkReward` in their time for claims.
    DynTaskList InitActivityList(DynTaskType type, bool checkReward) const;
    /// Claimed ones go last.
    static void ActivityListSort(DynTaskList& list);
    /// Sold-out ones go last.
    static void ActivityBuyListSort(DynTaskList& list);

    /// Whether the activity is held and the main player meets its conditions.
    bool CheckNeedNum(DynTaskType type, Subtype subtype) const;
    /// Whether it is running, or with `isCheckReward` in its time for claims; `isCheckNum` adds `CheckNeedNum`. A null
    /// `dynTask` is looked up, and an activity that is not held counts as open.
    bool CheckTime(DynTaskType type, Subtype subtype, const DynTaskPtr& dynTask = nullptr, bool isCheckReward = false,
                   bool isCheckNum = false) const;
    /// Whether a running activity of the series is unclaimed or still out of the player's reach.
    bool CheckHavTaskReward(DynTaskType type) const;
    /// Whether everything in a gift package has been bought.
    bool CheckPackageReward(PackageType packageType) const;
    /// Whether now lies inside a `time` or `stime` value.
    static bool HasInCapitalTime(const ConfigData* capital);

    /// Checks the conditions and costs first, and says what is lacking.
    void DynTaskBuy(DynTaskType type, Subtype subtype, u32 count) const;
    void DynTaskReward(DynTaskType type, Subtype subtype) const;

    /// The first definition of an activity stays.
    void UpdateDynTaskData(const std::vector<StDynTaskData>& datas);
    void UpdateTaskData(const StDynTaskStatusData& data);
    static void UpdateTaskProgress(TaskData& task, const StDynTaskStatus& data);
    /// Clears the state of the activities that are not running or start afresh each day.
    void ClearDynTask();

    /// Parses a definition's texts into its `taskEx`; what does not parse stays as far as it got.
    static void LoadDynTaskEx(DynTaskData& taskData);
    /// Reads targets such as "5|@0|#6480;1|=60". The server writes them, so nothing is an error: a bad number is 0
    /// and a bad entry is skipped.
    static void ParseTaskTarget(TaskTargets& targets, std::string_view text);

private:
    OrderedMap<u32, DynTaskPtr> _dynTasks;
};

}  // namespace ombrix
