#pragma once

#include "engine/core/fields.h"
#include "game/net/records/common_records.h"
#include "game/types/task_enums.h"

// Fixed tasks and server-defined activities.
namespace ombrix {

/// The state of one fixed task.
struct StTaskData {
    u16 id = 0;
    bool completed = false;
    bool rewardStatus = false;  ///< The reward has been claimed.
    std::vector<StTaskProgress> progress;
    u8 resetMaxCount = 0;
    u8 resetCount = 0;

    void Fields(auto& io) { io(id, completed, rewardStatus, Counted<u8>(progress), resetMaxCount, resetCount); }
};

/// The definition of an activity. Costs, targets and times are texts in the tables' own little languages.
struct StDynTaskData {
    DynTaskType type{};
    u8 subtype = 0;
    u32 referKey = 0;
    std::string name;
    bool manual = false;     ///< The reward is claimed by hand.
    bool immReward = false;  ///< The reward is given at once.
    bool sendMail = false;
    bool dailyClear = false;
    std::string clearKeys;
    std::string products;       ///< The offers, separated by ';'.
    std::string needNumerical;  ///< Conditions to take part.
    std::string needCapitals;   ///< Costs.
    std::string targets;
    std::string rewards;
    std::string extraRewards;
    u16 ranklistCount = 0;
    u32 maxCount = 0;             ///< How often the offer or reward can be taken.
    std::string limitServerTime;  ///< When it runs, counted from the server's opening.
    std::string limitTime;        ///< When it runs, by the calendar.
    std::string rewardServerTime;
    std::string rewardTime;
    std::string totalServerTime;
    std::string totalTime;
    std::string mailTitle;
    std::string mailContent;
    std::string icon;
    std::string desc;

    void Fields(auto& io) {
        io(type, subtype, referKey, name, manual, immReward, sendMail, dailyClear, clearKeys, products, needNumerical,
           needCapitals, targets, rewards, extraRewards, ranklistCount, maxCount, limitServerTime, limitTime,
           rewardServerTime, rewardTime, totalServerTime, totalTime, mailTitle, mailContent, icon, desc);
    }
};

/// The state of one activity.
struct StDynTaskStatus {
    DynTaskType type{};
    u8 subtype = 0;
    u32 rewardCount = 0;  ///< How often the offer or reward has been taken.
    bool completed = false;
    bool rewardStatus = false;
    std::vector<StTaskProgress> progress;
    std::vector<u32> datas;
    u32 rewardTime = 0;  ///< Of the last reward.

    void Fields(auto& io) {
        io(type, subtype, rewardCount, completed, rewardStatus, Counted<u8>(progress), Counted<u8>(datas), rewardTime);
    }
};

/// An activity's state and its ranking.
struct StDynTaskStatusData {
    StDynTaskStatus status;
    std::vector<StRankListData> ranklist;

    void Fields(auto& io) { io(status, Counted<u16>(ranklist)); }
};

}  // namespace ombrix
