#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/task_data.h"
#include "game/types/social_records.h"

namespace ombrix {

struct DynTaskDataEx;
struct StDynTaskData;

/// An activity that the server defines at run time: its definition, its state and its ranking.
class DynTaskData {
public:
    explicit DynTaskData(const StDynTaskData& definition);

    /// Never null.
    const TaskPtr& task() const { return _task; }
    bool isCompleted() const { return _task->completed; }
    /// Claimed, or taken as often as is allowed.
    bool isReward() const { return _task->reward || (maxCount != 0 && maxCount == _task->rewardCount); }

    /// Whether it is running now, on a server that opened and merged at these times.
    bool CheckTime(u32 openTime, u32 mergeTime) const;
    /// The same for the time in which its rewards can be claimed.
    bool CheckRewardTime(u32 openTime, u32 mergeTime) const;

    /// Best first.
    const std::vector<std::shared_ptr<RankListData>>& rankList() const { return _rankList; }
    /// Null for a place that nobody holds.
    std::shared_ptr<RankListData> GetRankListData(i32 idx) const;
    void AddRankListData(std::shared_ptr<RankListData> data);
    void ClearRankList() { _rankList.clear(); }

    /// The texts below, parsed. Never null for an activity that the manager holds.
    std::shared_ptr<const DynTaskDataEx> taskEx;
    DynTaskType type;
    u32 subtype;
    std::string name;
    bool manual;     // the reward is claimed by hand
    bool immReward;  // the reward is given at once
    bool sendMail;
    bool dailyClear;
    std::string needNumerial;  // conditions to take part
    std::string needCapitals;  // costs
    std::string products;
    std::string targets;
    std::string rewards;
    std::string extraRewards;
    u32 ranklistCount;
    u32 maxCount;  // 0 for no limit
    std::string limitServerTime;
    std::string limitTime;
    std::string rewardServerTime;
    std::string rewardTime;
    std::string mailTitle;
    std::string mailContent;
    std::string icon;
    std::string desc;

private:
    TaskPtr _task = std::make_shared<TaskData>();
    std::vector<std::shared_ptr<RankListData>> _rankList;
};

using DynTaskPtr = std::shared_ptr<DynTaskData>;
using DynTaskList = std::vector<DynTaskPtr>;

}  // namespace ombrix
