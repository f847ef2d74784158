#include "game/player/dyn_task_manager.h"

#include <algorithm>

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"
#include "game/data/data_config_factory.h"
#include "game/data/derived_rows.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/records/task_records.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

/// The UI-config rows that list what is in each gift package.
constexpr u16 kPackageConfig = 800;

/// The places of a ranking record's values.
enum RankValue : size_t {
    kPower,
    kLevel,
    kVip,
    kJob = 4,
    kSex,
    kExtraLevel,
    kExtraShape,
    kExtraValue,
    kRankValueCount
};

u32 KeyOf(DynTaskType type, Subtype subtype) {
    return static_cast<u32>(type) << 8 | subtype;
}

bool Meets(const OmbrixDataFunc& conditions, bool isPrompt) {
    const Ref<PlayerUnit> player = MainPlayer();
    return player && player->itemContainer().CheckItemByList(conditions, isPrompt);
}

std::shared_ptr<RankListData> ReadRank(const StRankListData& record) {
    auto rank = std::make_shared<RankListData>();
    rank->id = record.objectID;
    rank->serverID = record.serverID;
    rank->name = record.name;
    rank->rankIdx = record.index + 1;
    rank->troopsName = ValueAt(record.texts, 0);

    const std::vector<u32>& values = record.datas;
    if (values.size() < kRankValueCount) return rank;
    rank->fightPower = values[kPower];
    rank->level = values[kLevel] & 0xff;
    rank->vipLevel = values[kVip];
    rank->job = static_cast<JobType>(values[kJob]);
    rank->sex = static_cast<SexType>(values[kSex]);
    rank->extraLevel = values[kExtraLevel];
    rank->extraShapeID = values[kExtraShape];
    rank->extraValue = values[kExtraValue];
    return rank;
}

}  // namespace

DynTaskPtr DynTaskManager::GetDynTask(DynTaskType type, Subtype subtype) const {
    return _dynTasks.Get(KeyOf(type, subtype));
}

std::shared_ptr<const DynTaskDataEx> DynTaskManager::GetDynTaskEx(DynTaskType type, Subtype subtype) const {
    const DynTaskPtr activity = GetDynTask(type, subtype);
    return activity ? activity->taskEx : nullptr;
}

DynTaskList DynTaskManager::GetSeries(DynTaskType type) const {
    DynTaskList series;
    for (u32 subtype = 1; subtype <= std::numeric_limits<u8>::max(); ++subtype) {
        DynTaskPtr activity = GetDynTask(type, subtype);
        if (!activity) break;
        series.push_back(std::move(activity));
    }
    return series;
}

DynTaskList DynTaskManager::InitActivityList(DynTaskType type, bool checkReward) const {
    DynTaskList list = GetSeries(type);
    std::erase_if(list, [&](const DynTaskPtr& each) { return !CheckTime(type, each->subtype, each, checkReward); });
    return list;
}

void DynTaskManager::ActivityListSort(DynTaskList& list) {
    std::ranges::stable_sort(list, {},
                             [](const DynTaskPtr& each) { return std::pair(each->isReward(), each->subtype); });
}

void DynTaskManager::ActivityBuyListSort(DynTaskList& list) {
    std::ranges::stable_sort(list, {}, [](const DynTaskPtr& offer) {
        const bool isSoldOut = offer->task()->rewardCount >= offer->maxCount;
        return std::pair(isSoldOut, offer->subtype);
    });
}

bool DynTaskManager::CheckNeedNum(DynTaskType type, Subtype subtype) const {
    const auto parsed = GetDynTaskEx(type, subtype);
    return parsed && Meets(parsed->needNumerial, false);
}

bool DynTaskManager::CheckTime(DynTaskType type, Subtype subtype, const DynTaskPtr& dynTask, bool isCheckReward,
                               bool isCheckNum) const {
    if (isCheckNum && !CheckNeedNum(type, subtype)) return false;
    const DynTaskPtr activity = dynTask ? dynTask : GetDynTask(type, subtype);
    if (!activity) return true;

    const u32 openTime = PlayerManager::Inst().GetServerOpenTime();
    const u32 mergeTime = PlayerManager::Inst().GetServerMergeTime();
    return isCheckReward ? activity->CheckRewardTime(openTime, mergeTime) : activity->CheckTime(openTime, mergeTime);
}

bool DynTaskManager::CheckHavTaskReward(DynTaskType type) const {
    if (!MainPlayer()) return false;
    return std::ranges::any_of(InitActivityList(type, false), [](const DynTaskPtr& activity) {
        return !activity->isReward() || !Meets(activity->taskEx->needNumerial, false);
    });
}

bool DynTaskManager::CheckPackageReward(PackageType packageType) const {
    const DCUiConfig* package = DataConfigFactory::GetUiConfig(kPackageConfig, packageType);
    if (!package) return true;

    // The first entry names a series of activities; the others are products sold for real money.
    const std::vector<std::string> entries = StringDataParser::Cut(package->res, ';');
    DynTaskList contents;
    for (size_t index = 0; index < entries.size(); ++index) {
        const u32 entry = StringExtension::ToUInt32(entries[index]);
        if (entry == 0) continue;
        if (index == 0) {
            contents = GetSeries(static_cast<DynTaskType>(entry));
        } else if (DynTaskPtr product = GetDynTask(DynTaskType::Pay, entry)) {
            contents.push_back(std::move(product));
        }
    }
    return std::ranges::all_of(contents, [](const DynTaskPtr& offer) { return offer->task()->rewardCount != 0; });
}

bool DynTaskManager::HasInCapitalTime(const ConfigData* capital) {
    if (!capital) return false;
    const u32 now = OmbrixTime::timestamp();
    if (const auto* days = capital->As<ConfigSTime>()) {
        const PlayerManager& players = PlayerManager::Inst();
        return days->time->Contain(players.GetServerOpenTime(), players.GetServerMergeTime(), now);
    }
    const auto* calendar = capital->As<ConfigTime>();
    return calendar && calendar->time->Contain(now);
}

void DynTaskManager::DynTaskBuy(DynTaskType type, Subtype subtype, u32 count) const {
    const auto parsed = GetDynTaskEx(type, subtype);
    if (!parsed || !Meets(parsed->needNumerial, true) || !Meets(parsed->needCapitals, true)) return;
    PlayerMsgSender::DynTaskBuy(type, subtype, static_cast<u16>(count));
}

void DynTaskManager::DynTaskReward(DynTaskType type, Subtype subtype) const {
    PlayerMsgSender::DynTaskReward(type, subtype);
}

void DynTaskManager::UpdateDynTaskData(const std::vector<StDynTaskData>& datas) {
    for (const StDynTaskData& definition : datas) {
        const u32 key = KeyOf(definition.type, definition.subtype);
        if (_dynTasks.contains(key)) continue;

        const auto activity = std::make_shared<DynTaskData>(definition);
        LoadDynTaskEx(*activity);
        activity->task()->ParseProgress(activity->taskEx->targets);
        _dynTasks[key] = activity;
    }
}

void DynTaskManager::UpdateTaskData(const StDynTaskStatusData& data) {
    const DynTaskPtr activity = GetDynTask(data.status.type, data.status.subtype);
    if (!activity) return;
    UpdateTaskProgress(*activity->task(), data.status);
    activity->ClearRankList();
    for (const StRankListData& record : data.ranklist) activity->AddRankListData(ReadRank(record));
}

void DynTaskManager::UpdateTaskProgress(TaskData& task, const StDynTaskStatus& data) {
    task.SetType(static_cast<TaskType>(data.type), static_cast<TaskSubType>(data.subtype));
    task.completed = data.completed;
    task.reward = data.rewardStatus;
    task.rewardCount = data.rewardCount;
    task.rewardTime = data.rewardTime;
    task.UpdateProgress(data.progress);
}

void DynTaskManager::ClearDynTask() {
    for (const auto& [key, activity] : _dynTasks) {
        if (activity->dailyClear || !CheckTime(activity->type, activity->subtype, activity)) activity->task()->Clear();
    }
    Dispatch<EventTypes::UpdateDynTask>(DynTaskType::None, Subtype());
}

}  // namespace ombrix
