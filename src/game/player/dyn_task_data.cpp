#include "game/player/dyn_task_data.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"
#include "game/data/derived_rows.h"
#include "game/net/records/task_records.h"
#include "host/base/numbers.h"

namespace ombrix {

DynTaskData::DynTaskData(const StDynTaskData& definition)
    : type(definition.type),
      subtype(definition.subtype),
      name(definition.name),
      manual(definition.manual),
      immReward(definition.immReward),
      sendMail(definition.sendMail),
      dailyClear(definition.dailyClear),
      needNumerial(definition.needNumerical),
      needCapitals(definition.needCapitals),
      products(definition.products),
      targets(definition.targets),
      rewards(definition.rewards),
      extraRewards(definition.extraRewards),
      ranklistCount(definition.ranklistCount),
      maxCount(definition.maxCount),
      limitServerTime(definition.limitServerTime),
      limitTime(definition.limitTime),
      rewardServerTime(definition.rewardServerTime),
      rewardTime(definition.rewardTime),
      mailTitle(definition.mailTitle),
      mailContent(definition.mailContent),
      icon(definition.icon),
      desc(definition.desc) {}

bool DynTaskData::CheckTime(u32 openTime, u32 mergeTime) const {
    const u32 now = OmbrixTime::timestamp();
    return (limitServerTime.empty() || taskEx->limitServerTime->Contain(openTime, mergeTime, now)) &&
           (limitTime.empty() || taskEx->limitTime->Contain(now));
}

bool DynTaskData::CheckRewardTime(u32 openTime, u32 mergeTime) const {
    const u32 now = OmbrixTime::timestamp();
    return (rewardServerTime.empty() || taskEx->rewardServerTime->Contain(openTime, mergeTime, now)) &&
           (rewardTime.empty() || taskEx->rewardTime->Contain(now));
}

std::shared_ptr<RankListData> DynTaskData::GetRankListData(i32 idx) const {
    return ValueAt(_rankList, idx);
}

void DynTaskData::AddRankListData(std::shared_ptr<RankListData> data) {
    if (data) _rankList.push_back(std::move(data));
}

}  // namespace ombrix
