// The luxury recharge page: a tab for each tier of recharge, its reward and showpiece, and one button that claims the
// reward of a tier reached and leads to recharging before.

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/player/dyn_task_manager.h"
#include "game/view/panels/shops/luxury_pay_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

constexpr std::string_view kPage = "LuxuryPayPanelComponent";
constexpr std::string_view kTierTab = "LuxuryPayTabItem";
constexpr TextId kTierTitle{475};
constexpr TextId kPowerRise{474};
// Parts 0 to 2 belong to the claim button's text, CommonText::kClaimStates. kRechargedPart indexes
// a different text, CommonText::kRechargeLabels.
constexpr int kRechargePart = 0;
constexpr int kClaimPart = 1;
constexpr int kClaimedPart = 2;
constexpr int kRechargedPart = 3;
/// The tier's icon text: the power that its reward adds, then the monster shown when no reward has a model.
constexpr size_t kPowerPart = 0;
constexpr size_t kMonsterPart = 1;
constexpr float kModelScale = 0.5F;
constexpr float kSmallModelScale = 0.3F;
constexpr float kTurned = 135;
constexpr float kFacing = 0;

DynTaskList LuxuryTiers() {
    return DynTaskManager::Inst().InitActivityList(DynTaskType::ChargeLuxuryGift, /*checkReward=*/false);
}

/// What a tier asks for, in points: its last target's requirement.
u64 Threshold(const DynTaskData& tier) {
    u64 points = 0;
    // Each target overwrites the one before, so targets of 100 and then 500 give 500, and a tier
    // without targets gives 0.
    for (const auto& [key, progress] : tier.task()->progress()) points = progress.maxValue;
    return points;
}

bool IsClaimable(const DynTaskData& tier) {
    return tier.isCompleted() && !tier.isReward();
}

/// How the showpiece stands for a tier: some are turned and the second is shown smaller.
HolderPose PoseFor(u32 payTab) {
    // Tiers without a case of their own, the first among them, get the normal scale and keep the
    // default yaw of HolderPose.
    switch (payTab) {
        case 2: return {.scale = kSmallModelScale, .yaw = kTurned};
        case 3:
        case 4:
        case 6: return {.scale = kModelScale, .yaw = kFacing};
        case 5: return {.scale = kModelScale, .yaw = kTurned};
        default: return {.scale = kModelScale};
    }
}

}  // namespace

// The page must be loaded first, as the preview is built on a view inside it. ShowTab calls this
// while _luxuryPage is still empty, so the tabs are built once and ShowLuxuryPay does the later
// updates.
void LuxuryPayPanel::InitLuxuryPayPanel() {
    _luxuryPage = LoadPage(panel()["LuxuryPayGroup"], kPage);
    _showModel = ModelPreview(_luxuryPage["ModelShow"]);
    AddPayItem();
}

// Each tab is tied to its tier's subtype, and that number is what _payTab holds. The toggle that
// matches _payTab is switched on, so the tab and the page drawn next agree.
void LuxuryPayPanel::AddPayItem() {
    const DynTaskList tiers = LuxuryTiers();
    if (tiers.empty()) return;
    FillRows(_luxuryPage["TopGroup/PayTabs/Grid"], kTierTab, tiers, [this](Row tab, const DynTaskPtr& tier) {
        const std::string title = TextOf(kTierTitle, RechargeAmount(Threshold(*tier)), tier->name);
        tab.Text("Lab", title).Text("SelectLab", title).Show("Prompt", IsClaimable(*tier));
        const u32 subtype = tier->subtype;
        OmbrixParamBinder::BindParams(tab, {subtype});
        if (const Ref<ui::Toggle> toggle = tab.Find<ui::Toggle>("")) toggle->SetValue(subtype == _payTab);
        tab.OnClick(this, [this, subtype] { OnChangeLuxuryPayTab(subtype); });
    });
}

// Clicking the chosen tab again changes nothing, which spares reloading the showpiece.
void LuxuryPayPanel::OnChangeLuxuryPayTab(u32 subtype) {
    if (subtype == _payTab) return;
    _payTab = subtype;
    ShowLuxuryPay();
}

// Redraws the chosen tier from its current data, after a tab change and after an update of the
// activity. The title image is set before the lookup, so it changes even when the tier has no
// data; the rest then stays as it was.
void LuxuryPayPanel::ShowLuxuryPay() {
    const ui::View top = _luxuryPage["TopGroup"];
    ShowTexture(top["TitleDescImg"], Format("ImgPayLab{0}", _payTab), PanelEnum::LuxuryPayPanel);
    const DynTaskPtr tier = DynTaskManager::Inst().GetDynTask(DynTaskType::ChargeLuxuryGift, _payTab);
    if (!tier) return;

    // Subtypes count from 1 and children from 0, so tier 3 is looked up as child 2. This needs the
    // tabs to stand in order of subtype, without gaps.
    if (const Row tab = top["PayTabs/Grid"].Child(static_cast<int>(_payTab) - 1)) {
        tab.Show("Prompt", IsClaimable(*tier));
    }
    u16 monsterID = 0;
    // An icon text of "500;1201" gives a power of 500 and monster 1201. With fewer than two parts
    // the power label is left alone and monsterID stays 0.
    if (const auto parts = StringDataParser::Cut(tier->icon, ';'); parts.size() >= 2) {
        top.Text("PowerRiseLab", TextOf(kPowerRise, parts[kPowerPart]));
        monsterID = static_cast<u16>(StringExtension::ToUInt32(parts[kMonsterPart]));
    }
    top.Text("RewardWorthLab", tier->desc);
    GameHelper::ShowCapitalData(top["PayRewardGroup"], tier->taskEx->rewards);

    const bool claimed = tier->isReward();
    // Claimed is tested before completed, because a tier that has been claimed may still count as
    // completed and would otherwise offer its reward again.
    const int part = claimed ? kClaimedPart : tier->isCompleted() ? kClaimPart : kRechargePart;
    ShowClaimButton(top["PayBtn"], !claimed, TextPart(CommonText::kClaimStates, part));
    top.Text("PayMoneyCount", TextPart(CommonText::kRechargeLabels, kRechargedPart, TotalRecharge()));
    const Row button = top["PayBtn"];
    // The bound flag decides what a click does: claim when true, recharge when false. It is bound
    // anew at each drawing so that it matches the button's text.
    OmbrixParamBinder::BindParams(button, {tier->isCompleted()});
    button.OnClick(this, [this, button] { OnOpenPayPanel(button); });

    // The earlier tier's model is cleared before the holder is posed for the new one.
    _showModel.Clear();
    _luxuryPage.Show("BottomGroup/RewardShape", _payTab == 1);
    _showModel.Place(PoseFor(_payTab));
    const u32 itemID = GameHelper::GetCanShowModelItem(tier->taskEx->rewards);
    // The monster is the fallback, used when no reward item has a model to show or when showing
    // that item fails, and then just if the configuration has such a monster.
    if (!(itemID != 0 && _showModel.ShowItem(itemID)) && DataConfigFactory::GetMonster(monsterID)) {
        _showModel.ShowMonster(monsterID);
    }
}

// A reached tier sends its claim with _dynType, which ShowTab has set to the luxury type while
// this page is up. Otherwise the player goes to recharging, by way of the first recharge panel if
// that activity still has a reward to collect.
void LuxuryPayPanel::OnOpenPayPanel(Ref<Node> btn) {
    if (OmbrixParamBinder::GetParam<bool>(btn, 0)) {
        return DynTaskManager::Inst().DynTaskReward(_dynType, _payTab);
    }
    const PanelEnum target = DynTaskManager::Inst().CheckHavTaskReward(DynTaskType::FirstChargeFive)
                                 ? PanelEnum::FirstRechargePanel
                                 : PanelEnum::PayPanel;
    // Closing the recharge brings the player back here.
    UIManager::Inst().SetNeedReturnPanel(target, PanelEnum::LuxuryPayPanel);
    OpenPanel(target);
    ClosePanel(PanelEnum::LuxuryPayPanel, true);
}

}  // namespace ombrix
