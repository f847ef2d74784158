/*
 * Draws one page for the daily tier whose tab is selected and routes its single button by that
 * tier's state. OnStart names the tabs from the tier list and registers the handlers. ShowTab
 * reads the list afresh on a tab change and on an update of this task type, so the page follows
 * the current progress. It also binds the drawn tier to the button, and OnOpenPayPanel acts on
 * that bound tier rather than on the tab index.
 */
#include "game/view/panels/shops/every_day_first_recharge_panel.h"

#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

constexpr TextId kTierTexts{466};  // parts: leads to recharging, claims, today's recharge
constexpr int kRechargePart = 0;
constexpr int kClaimPart = 1;
constexpr int kTodayPart = 2;
constexpr int kClaimedPart = 2;

DynTaskList DailyTiers() {
    return DynTaskManager::Inst().InitActivityList(DynTaskType::DailyDayFirstPay, /*checkReward=*/false);
}

}  // namespace

void EveryDayFirstRechargePanel::OnStart(const Args&) {
    _player = MainPlayer();
    if (!_player) return;
    const DynTaskList tiers = DailyTiers();
    if (tiers.empty()) return;

    _tabs.Reset(0, [this] { ShowTab(); });
    ForEachRow(panel()["RechargeTypeTabs"], [&](Row tab, int index) {
        // The template may hold more tab rows than there are tiers: with two tiers, rows 0 and 1
        // are named and row 2 is hidden.
        const bool used = index < std::ssize(tiers);
        tab->SetActive(used);
        if (!used) return;
        tab.Text("Lab", tiers[index]->name).Text("SelectLab", tiers[index]->name);
        _tabs.Add(tab, index);
    });
    const Row button = panel()["GotoBtn"];
    button.OnClick(this, [this, button] { OnOpenPayPanel(button); });
    panel().OnClick("Mask", this, [this] { OnClosePanel(); });
    ShowTab();
    Listen<EventTypes::UpdateDynTask>(&EveryDayFirstRechargePanel::UpdateDynTask);
}

void EveryDayFirstRechargePanel::ShowTab() {
    // A single tier is drawn as well as several; only a list without tiers leaves the page as it is.
    const DynTaskList tiers = DailyTiers();
    if (tiers.empty()) return;
    const i32 shown = _tabs.current();
    // The list may have become shorter since the tabs were made; index 2 with two tiers left
    // returns here instead of reading past the end.
    if (shown < 0 || shown >= std::ssize(tiers)) return;
    const DynTaskPtr& tier = tiers[shown];

    GameHelper::ShowCapitalData(panel()["ContentGrid"], tier->taskEx->rewards);
    panel().Text("RechargeCount", TextPart(kTierTexts, kTodayPart, TodaysRecharge()));
    const bool claimed = tier->isCompleted() && tier->isReward();
    ShowClaimButton(panel()["GotoBtn"], !claimed,
                    claimed ? TextPart(CommonText::kClaimStates, kClaimedPart)
                            : TextPart(kTierTexts, tier->isCompleted() ? kClaimPart : kRechargePart));
    // Bound again on each redraw, so that a click acts on the tier now shown.
    OmbrixParamBinder::BindParams(panel()["GotoBtn"], {tier});
}

void EveryDayFirstRechargePanel::OnOpenPayPanel(Ref<Node> btn) {
    const auto tier = OmbrixParamBinder::GetParam<DynTaskPtr>(btn, 0);
    if (!tier) return OnClosePanel();
    // A claim leaves the panel open, and UpdateDynTask redraws the page when the task changes.
    if (tier->isCompleted() && !tier->isReward()) {
        return DynTaskManager::Inst().DynTaskReward(tier->type, tier->subtype);
    }
    OpenRecharge();  // the first recharge of all time, while its reward waits, else the recharge panel
    ClosePanel(PanelEnum::EveryDayFirstRechargePanel, true);
}

void EveryDayFirstRechargePanel::UpdateDynTask(DynTaskType type, Subtype) {
    if (type == DynTaskType::DailyDayFirstPay) ShowTab();
}

}  // namespace ombrix
