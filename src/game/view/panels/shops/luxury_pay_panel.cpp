/*
 * Chooses which tab of the recharge panel is on show and keeps that choice valid as activities
 * open, close and pay out. OnStart settles the tab, wires the toggles and draws once; a click, an
 * activity update or a change of day then leads back to ShowTab or to the page's own drawing. The
 * state shared with the page code is _tabType and _dynType, and ShowTab sets _dynType before it
 * draws, because the fund page looks up its data by it.
 */
#include "game/view/panels/shops/luxury_pay_panel.h"

#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3021};  // a part for each tab, and one for none
constexpr Subtype kPurchase = 100;

bool IsFundTab(LuxuryPayTabType tab) {
    return tab == LuxuryPayTabType::GrowthFund || tab == LuxuryPayTabType::Investment;
}

}  // namespace

void LuxuryPayPanel::OnStart(const Args& args) {
    _player = MainPlayer();
    _tabType = args.empty() ? LuxuryPayTabType::LuxuryPay : args.Get<LuxuryPayTabType>(0);
    _payTab = 1;
    // A toggle's position is cast straight to its tab, so the order of the children must follow
    // the values of LuxuryPayTabType.
    ForEachRow(panel()["TogglesGroup"], [this](Row toggle, int index) {
        const auto tab = static_cast<LuxuryPayTabType>(index);
        if (const Ref<ui::Toggle> choice = toggle.Find<ui::Toggle>("")) choice->SetValue(tab == _tabType);
        toggle.OnClick(this, [this, tab] { OnChangeTab(tab); });
    });
    // Both calls come before ShowTab because each may move _tabType off a hidden tab. The second
    // tests the choice that the first may already have moved on.
    ShowBtn(panel()["TogglesGroup/GrowthToggleBtn"], DynTaskType::GrowthFund);
    ShowBtn(panel()["TogglesGroup/InvestToggleBtn"], DynTaskType::InvestPlan);
    ShowTab();
    InitRedPoint();
    Listen<EventTypes::UpdateDynTask>(&LuxuryPayPanel::UpdateDynTask);
    Listen<EventTypes::AcrossDay>(&LuxuryPayPanel::OnAcrossDay);
}

void LuxuryPayPanel::Destroy() {
    _timeObj.Stop();
    _showModel.Clear();
    RemoveRedPoint();
}

/// A fund or a plan has its tab while it is on sale and, once bought, while it has rewards to pay.
void LuxuryPayPanel::ShowBtn(ui::View btn, DynTaskType type) {
    // A reward count other than zero on the purchase entry means bought. Without that entry the
    // button and the choice stay as they are.
    const DynTaskManager& activities = DynTaskManager::Inst();
    const DynTaskPtr purchase = activities.GetDynTask(type, kPurchase);
    if (!purchase) return;
    const bool bought = purchase->task()->rewardCount != 0;
    const bool shown = bought ? activities.CheckHavTaskReward(type) : activities.CheckTime(type, kPurchase);
    btn->SetActive(shown);
    const auto tab = type == DynTaskType::GrowthFund ? LuxuryPayTabType::GrowthFund : LuxuryPayTabType::Investment;
    // The choice moves on; the toggles stay as they were.
    if (!shown && tab == _tabType) _tabType = static_cast<LuxuryPayTabType>(ToNumber(tab) + 1);
}

// A tab value that is neither the luxury page nor a fund hides both groups and draws no page. Each
// page is loaded before its first drawing, which reads the page's view.
void LuxuryPayPanel::ShowTab() {
    const bool isLuxury = _tabType == LuxuryPayTabType::LuxuryPay;
    panel().Show("LuxuryPayGroup", isLuxury).Show("GrowthFundGroup", IsFundTab(_tabType));
    if (isLuxury) {
        _dynType = DynTaskType::ChargeLuxuryGift;
        panel().Hide("TitleBg");
        if (!_luxuryPage) InitLuxuryPayPanel();
        ShowLuxuryPay();
    } else if (IsFundTab(_tabType)) {
        const bool isFund = _tabType == LuxuryPayTabType::GrowthFund;
        _dynType = isFund ? DynTaskType::GrowthFund : DynTaskType::InvestPlan;
        ShowTexture(panel()["TitleBg"], isFund ? "LuxuryPayTitle1" : "LuxuryPayTitle2", PanelEnum::LuxuryPayPanel);
        panel().Show("TitleBg");
        if (!_fundPage) InitGrowthFundPanel();
        ShowGrowthFund();
    }
    panel().Text("TitleLab", TextPart(kTitles, ToNumber(_tabType)));
}

void LuxuryPayPanel::InitRedPoint() {
    const ui::View tabs = panel()["TogglesGroup"];
    AddPromptPoint(PromptType::ChongZhiTab, tabs.Child(0), 0, 0);
    AddPromptPoint(PromptType::ChengZhangTab, tabs.Child(1), 0, 0);
    AddPromptPoint(PromptType::TouZiJiHuaTab, tabs.Child(2), 0, 0);
}

void LuxuryPayPanel::OnChangeTab(LuxuryPayTabType tab) {
    if (tab == _tabType) return;
    _tabType = tab;
    ShowTab();
}

// A change to either fund type redraws the list, as both use one page. The purchase entry also
// changes the price area, the buy button and the countdown, so it needs the full drawing.
void LuxuryPayPanel::UpdateDynTask(DynTaskType type, Subtype subType) {
    if (type == DynTaskType::GrowthFund || type == DynTaskType::InvestPlan) {
        // Only the page on show is redrawn: a hidden one would start its countdown again.
        if (!IsFundTab(_tabType)) return;
        ShowGrowthFundList();
        if (subType == kPurchase) ShowGrowthFund();
    } else if (type == DynTaskType::ChargeLuxuryGift && _tabType == LuxuryPayTabType::LuxuryPay) {
        ShowLuxuryPay();
    }
}

// A new day can open or close a sale, so the buttons are tested again before ShowTab draws the tab
// that is left chosen.
void LuxuryPayPanel::OnAcrossDay() {
    ShowBtn(panel()["TogglesGroup/GrowthToggleBtn"], DynTaskType::GrowthFund);
    ShowBtn(panel()["TogglesGroup/InvestToggleBtn"], DynTaskType::InvestPlan);
    ShowTab();
}

}  // namespace ombrix
