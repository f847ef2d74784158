/*
 * Shows the tiers of the recharge-feedback activity as tabs, with the chosen tier's rewards, the
 * recharged amount and one button that claims or leads to recharging. The sorted list and the
 * chosen index are the shared state, and a tab's position is the index of its tier, so tabs and
 * list must change together. OnStart builds the tabs before it draws the panel. Later task updates
 * sort the tiers anew, reuse those tabs and redraw through ShowPanel.
 */
#include "game/view/panels/shops/pay_feedback_panel.h"

#include "game/player/dyn_task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/recharge_parts.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr DynTaskType kFeedback = DynTaskType::ChargeFeedback;
constexpr TextId kButtonTexts{466};  // part 1 claims, part 3 leads to recharging
constexpr i32 kClaimPart = 1;
constexpr i32 kRechargePart = 3;
// An index into the common claim texts, not into kButtonTexts.
constexpr i32 kClaimedPart = 2;
constexpr TextId kTabCaption{487};
constexpr TextId kRecharged{488};

DynTaskList SortedTiers() {
    DynTaskList tiers = DynTaskManager::Inst().InitActivityList(kFeedback, /*checkReward=*/false);
    DynTaskManager::ActivityListSort(tiers);
    return tiers;
}

}  // namespace

void PayFeedbackPanel::OnStart(const Args&) {
    _player = MainPlayer();
    if (!_player) return;
    _tabType = 0;
    _curValue = 0;
    InstTabList();
    ShowPanel();
    ShowTime();
    OnClick("Panel/GotoBtn", &PayFeedbackPanel::OnChargeOrReward);
    Listen<EventTypes::UpdateDynTask>(&PayFeedbackPanel::UpdateDynTask);
}

void PayFeedbackPanel::Destroy() {
    _timer.Stop();
}

void PayFeedbackPanel::InstTabList() {
    list = SortedTiers();
    if (list.empty()) return;
    _tabs.Reset(_tabType, [this] { OnChangeTab(_tabs.current()); });
    for (i32 index = 0; index < static_cast<i32>(list.size()); ++index) {
        ShowTab(AddRow(tabGrid(), "PayFeedbackTabItem"), *list[index], index);
    }
    TakeCurValue();
}

void PayFeedbackPanel::ShowTab(Row tab, const DynTaskData& tier, i32 index) {
    const std::string caption = TextOf(kTabCaption, tier.name);
    tab.Text("Label", caption).Text("SelectLabel", caption);
    _tabs.Add(tab, index);
}

// Takes the largest progress among the tiers and skips those without one: 100, none and 300 give
// 300. Starting from 0 drops the value of an earlier list.
void PayFeedbackPanel::TakeCurValue() {
    _curValue = 0;
    for (const DynTaskPtr& tier : list) {
        const TaskProgress* progress = tier->task()->firstProgress();
        if (progress) _curValue = std::max(_curValue, progress->curValue);
    }
}

void PayFeedbackPanel::ShowPanel() {
    const DynTaskPtr tier = _tabType < static_cast<i32>(list.size()) ? list[_tabType] : nullptr;
    if (!tier) {
        // No tier to show: no rewards of one that has gone stay on screen.
        GameHelper::ShowCapitalData(panel()["RewardsGroup"], std::span<const ConfigCapital>(), {.clear = true});
        return;
    }
    GameHelper::ShowCapitalData(panel()["RewardsGroup"], tier->taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    const ui::View button = panel()["GotoBtn"];
    // Claimed is tested first and disables the button. Otherwise the button stays usable, since a
    // completed tier claims and an unfinished one leads to recharging; OnChargeOrReward tests in
    // the same order.
    if (tier->isReward()) {
        ShowClaimButton(button, /*usable=*/false, TextPart(CommonText::kClaimStates, kClaimedPart));
    } else {
        ShowClaimButton(button, /*usable=*/true,
                        TextPart(kButtonTexts, tier->isCompleted() ? kClaimPart : kRechargePart));
    }
    panel().Text("RechargeCount", TextOf(kRecharged, RechargeAmount(_curValue)));
}

void PayFeedbackPanel::ShowTime() {
    _timer.Show(ActivityCountdown::Lookup(kFeedback, DynTaskManager::kHeader),
                [this] { return panel().Find<ui::Label>("TimeLab"); });
}

void PayFeedbackPanel::OnChangeTab(i32 tab) {
    if (tab == _tabType) return;
    _tabType = tab;
    ShowPanel();
}

void PayFeedbackPanel::OnChargeOrReward() {
    const DynTaskPtr tier = _tabType < static_cast<i32>(list.size()) ? list[_tabType] : nullptr;
    if (!tier) return Close();
    if (tier->isReward()) return;
    // The claim is just sent here; the panel is redrawn when UpdateDynTask comes.
    if (tier->isCompleted()) return DynTaskManager::Inst().DynTaskReward(tier->type, tier->subtype);
    Close();
    OpenRecharge();  // a first-recharge reward still open comes first
}

void PayFeedbackPanel::UpdateDynTask(DynTaskType type, Subtype) {
    if (type == kFeedback) UpdateTaskPanel();
}

void PayFeedbackPanel::UpdateTaskPanel() {
    const ui::View grid = tabGrid();
    list = SortedTiers();
    const i32 tabCount = grid ? grid->childCount() : 0;
    // With 4 tabs and 3 tiers, 3 are shown and the tab at index 3 is hidden below; with 4 tabs and
    // 5 tiers, the fifth tier gets no tab.
    const i32 shown = std::min(tabCount, static_cast<i32>(list.size()));
    // Tabs come only from the start; a tier that has gone leaves its tab hidden and leading nowhere.
    for (i32 index = shown; index < tabCount; ++index) {
        const Row tab = grid.Child(index);
        tab->SetActive(false);
        tab.OnClick(this, [] {});
    }
    if (list.empty()) return ShowPanel();
    // A choice past the end falls back to the first tab: with 3 shown, index 3 becomes 0.
    if (_tabType >= shown) _tabType = 0;

    // With tab 2 chosen and tier 0 unclaimed, the first pass sets 0 and the later passes leave it
    // there. When the tiers are all claimed, the choice stays at 2.
    for (i32 index = 0; index < shown; ++index) {
        // Unclaimed tiers sort first, so an unclaimed first tier takes the choice back to the first tab.
        if (!list[index]->isReward() && _tabType != 0) _tabType = index;
    }
    _tabs.Reset(_tabType, [this] { OnChangeTab(_tabs.current()); });
    for (i32 index = 0; index < shown; ++index) {
        const Row tab = grid.Child(index);
        // A tab hidden by an earlier update comes back once the list is long enough again.
        tab->SetActive(true);
        ShowTab(tab, *list[index], index);
    }
    // ShowPanel prints the recharged amount, so it is taken from the new list first.
    TakeCurValue();
    if (const auto tabs = panel().Find<ui::ScrollView>("FeedbackTabs")) tabs->ResetPosition();
    ShowPanel();
}

}  // namespace ombrix
