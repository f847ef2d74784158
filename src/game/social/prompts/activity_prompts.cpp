/*
 * Decides whether the dots of the activities are lit, from the entries that DynTaskManager holds.
 * kConditions pairs each prompt with a check, and most checks are UpdateDynTask bound to a type by
 * Activity. UpdateDynTask first asks whether the series is running, then looks for one entry that
 * qualifies, so a single reward is enough. The other checks differ in what they count or in how
 * they test the time.
 */
#include "game/social/prompts/activity_prompts.h"

#include "game/data/game_constant.h"
#include "game/player/dyn_task_manager.h"
#include "game/social/prompts/prompt_terms.h"

namespace ombrix::prompt {
namespace {

using D = DynTaskType;
using P = PromptType;

/// The activity that stands for the whole of its series.
constexpr u32 kMainSubtype = 0;
constexpr u32 kSummoningSubtype = 100;

bool IsClaimable(const DynTaskPtr& activity) {
    return activity->isCompleted() && !activity->isReward();
}

// A reward that is sent by mail leaves nothing to press in the activity, so it must not light the
// dot.
bool IsClaimableByHand(const DynTaskPtr& activity) {
    return IsClaimable(activity) && !activity->sendMail;
}

// An offer for VIP level 3 counts from level 3 on and stops counting once taken. The main player
// must exist.
bool IsOnOffer(const DynTaskPtr& offer) {
    return !offer->isReward() && MainPlayer()->vipLevel() >= FirstCount(offer->taskEx->needNumerial);
}

// The type is captured by value because the condition is called long after this function has
// returned.
Condition Activity(DynTaskType type) {
    return [type] { return UpdateDynTask(type); };
}

// Uses IsClaimable, so entries with sendMail count here too.
bool GodBeastComing() {
    return std::ranges::any_of(DynTaskManager::Inst().InitActivityList(D::GodBeastComing, false), IsClaimable);
}

bool JiKunTab() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    const DynTaskPtr summoning = activities.GetDynTask(D::BeiMingKun, kSummoningSubtype);
    // The null test must stay first, as the next check dereferences the entry. The time is that of
    // subtype 100 itself.
    return summoning && IsClaimableByHand(summoning) && activities.CheckTime(D::BeiMingKun, kSummoningSubtype);
}

bool ShowExchange(DynTaskType type) {
    return std::ranges::any_of(DynTaskManager::Inst().GetSeries(type), [](const DynTaskPtr& offer) {
        // An offer with maxCount 5 counts up to a rewardCount of 4, and only while its price is
        // held.
        return offer->task()->rewardCount < offer->maxCount && IsHeld(offer->taskEx->needCapitals);
    });
}

bool Watering() {
    return Misc(MiscType::PeentoTreasure) < GameConstant::GetValue(ConstantType::PanTaoFreeCount);
}

const Conditions kConditions{
    {P::AdvanceReward, Activity(D::OpenAdvanceReward)},
    {P::LeijiCharge, Activity(D::AddUpCharge)},
    {P::LianXuCharge, Activity(D::ContinuousCharge)},
    {P::AllPeopleLevel, Activity(D::AllPeopleLevel)},
    {P::PowerTarget, Activity(D::PowerTarget)},
    {P::PlayMethodTarget, Activity(D::PlayMethodTarget)},
    {P::FirstTuanGou10, Activity(D::FirstTuanGou10)},
    {P::FirstTuanGou20, Activity(D::FirstTuanGou20)},
    {P::FirstTuanGou60, Activity(D::FirstTuanGou60)},
    {P::FirstTuanGou100, Activity(D::FirstTuanGou100)},
    {P::FirstTuanGou200, Activity(D::FirstTuanGou200)},
    {P::GrowthPackage, GrowthPackage},
    {P::ChongZhiTab, Activity(D::ChargeLuxuryGift)},
    {P::ChengZhangTab, Activity(D::GrowthFund)},
    {P::TouZiJiHuaTab, [] { return UpdateDynTask(D::InvestPlan, false, true); }},
    {P::GodBeastComing, WhileOpen(OpenFuncType::ShenShouJiangLin, GodBeastComing)},
    {P::ZeroGift, Activity(D::ZeroYuanGiftReward)},
    {P::EveryDayFirst, Activity(D::DailyDayFirstPay)},
    {P::PayFeedback, Activity(D::ChargeFeedback)},
    {P::Watering, Watering},
    {P::SaucerPeach, Activity(D::SaucerPeachWater)},
    {P::PeachExchange, [] { return ShowExchange(D::PeachWarterExchange); }},
    {P::ZhiShengYiJie, Activity(D::ShootUpOne)},
    {P::TodayBigGift, Activity(D::TodayBigGift)},
    {P::JiKunTab, JiKunTab},
    {P::JiKunTaskTab, Activity(D::BeiMingKun)},
    {P::TextLogin, Activity(D::TextLoginGift)},
    {P::TextOnLine, Activity(D::TextOnLineGift)},
};

}  // namespace

bool UpdateDynTask(DynTaskType activityType, bool isBuy, bool isCheckRewardTime) {
    const DynTaskManager& activities = DynTaskManager::Inst();
    // Subtype 0 answers for the time of the whole series.
    if (!activities.CheckTime(activityType, kMainSubtype)) return false;

    return std::ranges::any_of(activities.InitActivityList(activityType, false), [&](const DynTaskPtr& activity) {
        if (isBuy) return IsOnOffer(activity);
        // The entry's own time is asked only on request; otherwise the check above suffices.
        return IsClaimableByHand(activity) &&
               (!isCheckRewardTime || activities.CheckTime(activityType, activity->subtype, activity, true));
    });
}

bool GrowthPackage() {
    return DynTaskManager::Inst().GetDynTask(D::Pay, PaySubType::PayGrowthPackage) && UpdateDynTask(D::GrowthPackage);
}

}  // namespace ombrix::prompt
