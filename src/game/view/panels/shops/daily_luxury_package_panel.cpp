/*
 * Presents the day's gift of type TodayBigGift, with one button for both claiming and recharging.
 * ShowPackagePanel fetches and draws the gift, on opening and again when an update event names
 * that gift's type and subtype. After a claim the panel stays open and shows the finished mark in
 * place of the button.
 */
#include "game/view/panels/shops/daily_luxury_package_panel.h"

#include "game/player/dyn_task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

constexpr TextId kPackageTexts{466};  // part 1 claims, 2 frames today's recharge, 3 leads to recharging
constexpr i32 kClaimPart = 1;
constexpr i32 kPaidPart = 2;
constexpr i32 kRechargePart = 3;

}  // namespace

void DailyLuxuryPackagePanel::OnStart(const Args&) {
    ShowPackagePanel();
    OnClick("Panel/ObtainBtn", &DailyLuxuryPackagePanel::OnGetPackage);
    Listen<EventTypes::UpdateDynTask>(&DailyLuxuryPackagePanel::UpdateDynTask);
}

void DailyLuxuryPackagePanel::ShowPackagePanel() {
    const DynTaskList gifts = DynTaskManager::Inst().InitActivityList(DynTaskType::TodayBigGift, /*checkReward=*/false);
    // Set to null when no gift is running, so that a click or an update cannot act on one that has
    // ended.
    _dynTaskData = gifts.empty() ? nullptr : gifts.front();
    if (!_dynTaskData) return;

    GameHelper::ShowCapitalData(panel()["RewardGrid"], _dynTaskData->taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    panel().Text("PayCount", TextPart(kPackageTexts, kPaidPart, TodaysRecharge()));
    const bool claimed = _dynTaskData->isReward();
    // Completed and claimed are separate states: only a gift that is completed but not yet claimed
    // offers the claim caption.
    const bool claimable = _dynTaskData->isCompleted() && !claimed;
    ShowClaimButton(panel()["ObtainBtn"], /*usable=*/true, TextPart(kPackageTexts, claimable ? kClaimPart : kRechargePart));
    panel().Show("ObtainBtn", !claimed).Show("FinishImg", claimed);
}

void DailyLuxuryPackagePanel::UpdateDynTask(DynTaskType type, Subtype subtype) {
    if (_dynTaskData && type == _dynTaskData->type && subtype == _dynTaskData->subtype) ShowPackagePanel();
}

void DailyLuxuryPackagePanel::OnGetPackage() {
    if (!_dynTaskData) return;
    // Follows the same rule as the caption: a completed, unclaimed gift is requested and the panel
    // stays open, otherwise it closes and recharging opens.
    if (!_dynTaskData->isReward() && _dynTaskData->task()->completed) {
        return DynTaskManager::Inst().DynTaskReward(_dynTaskData->type, _dynTaskData->subtype);
    }
    Close();
    OpenRecharge();  // a first-recharge reward still open comes first
}

}  // namespace ombrix
