/*
 * Decides the red dots for things that can be claimed or had for free: task rewards, sign-ins, VIP
 * pages, map chapters and the money tree. The table ties prompt types to checks, several of them
 * made by Claimable or WelfareTab around CheckTaskReward. A check that returns a Verdict may also
 * answer kUnchanged, which leaves the dot as it was instead of putting it out. The checks read the
 * managers' present data, and VipGift may also send a request for goods.
 */
#include "game/social/prompts/reward_prompts.h"

#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/prompts/prompt_terms.h"
#include "game/view/ui/game_helper.h"

namespace ombrix::prompt {
namespace {

using N = NumericalType;
using P = PromptType;
using S = TaskSubType;
using T = TaskType;

// First key of the UI config rows that Map counts; the second key is the chapter number.
constexpr u16 kChapterConfig = 300;

// Both arguments are captured by value, since the condition is called long after this function has
// returned.
Condition Claimable(TaskType type, TaskSubType subType) {
    return [=] { return CheckTaskReward(type, subType); };
}

/// A welfare tab keeps its value when the table has no tasks for it.
Condition WelfareTab(TaskType type, TaskSubType subType) {
    return [=]() -> Verdict {
        // A missing list and a list with nothing to claim are told apart: the first leaves the dot
        // alone, the second puts it out.
        if (!TaskManager::Inst().HasTaskList(type, subType)) return kUnchanged;
        return CheckTaskReward(type, subType);
    };
}

bool MeiRiQianDaoTab() {
    return MainNumerical(N::NumericalMask, NumericalMaskSubType::DailyLogin) == ToNumber(RewardMask::CanReward);
}

bool FuLiQianDaoTab() {
    return !Has(N::NumericalMask, NumericalMaskSubType::DailyCheckInMask);
}

// The count of shakes so far picks the price row, and a row without a first capital is free. A
// stored income level of 0 is taken as 1, so the row of level 2 must exist then.
bool HasFreeShake() {
    const u32 shakes = Misc(MiscType::MoneyTreeDailyCount);
    const u32 level = std::max(Misc(MiscType::MoneyTreeIncomeLevel), 1u);
    const DCDynamicEx* price = PlayerManager::Inst().GetDynamicDataEx(DynamicDataType::MoneyTreeIncomes, shakes);
    return price && !price->firstCapitals.GetCapital() &&
           LevelRow(N::MiscNumerical, MiscType::MoneyTreeIncomeLevel, level + 1);
}

Verdict YaoQianShuTab() {
    const TaskList& boxes = TaskManager::Inst().GetTaskList(T::Daily, S::MoneyTree);
    // This comes before the free shake, so without boxes not even a free shake changes the dot.
    if (boxes.empty()) return kUnchanged;
    return HasFreeShake() || AchievementPrompt(boxes);
}

// Tabs are numbered from 0 and the first empty one ends the walk, so their numbers must run
// without a gap.
bool AchievementTab() {
    for (u32 tab = 0;; ++tab) {
        const TaskList& tasks = TaskManager::Inst().GetAchievementTargetTaskList(tab);
        if (tasks.empty()) return false;
        if (AchievementPrompt(tasks)) return true;
    }
}

/// Only the chapters that the map can show count.
bool Map() {
    // Counts rows from 1 up to the first that is missing. With rows 1, 2 and 3 the count is 3, and
    // a claimable task of chapter 0 or 4 is passed over.
    u32 chapters = 0;
    while (DataConfigFactory::GetUiConfig(kChapterConfig, chapters + 1)) ++chapters;
    return std::ranges::any_of(TaskManager::Inst().GetTaskList(T::Achievement, S::PassLevel),
                               [chapters](const TaskPtr& task) {
                                   const u32 chapter = task->taskCfg()->chapterId;
                                   return task->isClaimable() && chapter >= 1 && chapter <= chapters;
                               });
}

bool XianWeiTab() {
    const DCNumericalEx* next = NextRow(N::PlayerXianWei);
    // IsWithinReach is false for a null row, so it must stay on the left to guard the access to
    // needValues.
    return IsWithinReach(next) && IsHeld(next->needValues);
}

bool MyMaster() {
    return CheckTaskReward(T::Daily, S::TeacherAndPupil) && Has(N::MentorAndPupilData, MentorAndPupiltype::MentorID);
}

bool WearsAboveRed(size_t slot) {
    const ItemPtr worn = MainPlayer()->GetEquip(static_cast<EquipType>(slot));
    return worn && GameHelper::GetItemQuality(worn->id(), worn->subType(), CapitalType::Item) > EquipQuality::Red;
}

const Conditions kConditions{
    {P::ExperienceTab, Claimable(T::Daily, S::ActivityBox)},
    {P::Experience, [] { return HoldsMaterials(NextRow(N::Experience)); }},
    {P::MaskTaskTab, [] { return !MainPlayer()->fomalhautList().empty(); }},
    {P::PingDingAnBangTab, Claimable(T::Daily, S::PeaceTask)},
    {P::XianWeiTab, XianWeiTab},
    {P::AchievementTab, AchievementTab},
    // No gift has page 0: the call is there to fetch the shop's goods.
    {P::Vip, [] { return VipGift(0) || VipPrivileges(0); }},
    {P::Map, Map},
    {P::TroopsDailyReward, Claimable(T::Daily, S::TroopsDailyTask)},
    {P::SevenLogin, Claimable(T::Achievement, S::SevenLogin)},
    {P::MeiRiQianDaoTab, MeiRiQianDaoTab},
    {P::FuLiQianDaoTab, WhileOpen(OpenFuncType::WelfareSignIn, FuLiQianDaoTab)},
    {P::BaiWanYuanBaoTab, WelfareTab(T::Achievement, S::MillionYuanBao)},
    {P::DengJiLiBaoTab, WelfareTab(T::Achievement, S::LevelGift)},
    {P::YaoQianShuTab, YaoQianShuTab},
    {P::XiYouFuLiTab, WhileOpen(OpenFuncType::WelfareXiYou, WelfareTab(T::Daily, S::XiYouWelfare))},
    {P::MyMaster, MyMaster},
    {P::Strengthen, WhileOpen(OpenFuncType::Strengthen, Claimable(T::Week, S::WeekStrengthen))},
};

}  // namespace

bool AchievementPrompt(const TaskList& tasks) {
    return std::ranges::any_of(tasks, &TaskData::isClaimable);
}

// The position in the list doubles as the slot number: with `isHave`, the task at position 2 is
// skipped once slot 2 wears something above red, even if it is claimable. Without it the equipment
// is not looked at.
bool CheckTaskReward(TaskType type, TaskSubType subType, bool isHave) {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(type, subType);
    for (size_t position = 0; position < tasks.size(); ++position) {
        if (tasks[position]->isClaimable() && !(isHave && WearsAboveRed(position))) return true;
    }
    return false;
}

bool VipGift(i32 page) {
    MallManager& malls = MallManager::Inst();
    const MallData* shop = malls.GetMallData(MallID::VIPGift);
    if (!shop) return false;
    // The answer has this evaluated again, so a list that came empty must not be asked for once more.
    if (!malls.HasGoodsList(shop->tabType())) malls.RequestMallList(MallID::VIPGift);

    // The list is held in a local because `gift` points into it until the return.
    const GoodsList gifts = malls.GetGoodsList(shop->tabType());
    // Pages count from 1 and the list from 0, so page 1 is the first gift.
    const GoodsPtr* gift = At(gifts, page - 1);
    return gift && (*gift)->maxBuyCount() != 0 && !(*gift)->isSoldOut() &&
           std::cmp_greater_equal(MainPlayer()->vipLevel(), page);
}

bool VipPrivileges(i32 page) {
    const TaskList& rewards = TaskManager::Inst().GetTaskList(T::Achievement, S::VipReward);
    // Bounded by both the player's level and the list: level 5 with three rewards looks at levels
    // 1 to 3. The reward of level 1 stands at index 0, and a page above the bound finds nothing.
    const size_t reached = std::min<size_t>(MainPlayer()->vipLevel(), rewards.size());
    for (size_t level = 1; level <= reached; ++level) {
        if ((page == 0 || std::cmp_equal(page, level)) && rewards[level - 1]->isClaimable()) return true;
    }
    return false;
}

}  // namespace ombrix::prompt
