/*
 * Wires the recharge tabs once, then switches the page between buying and claiming by the state of
 * the offer task. OnStart closes the panel at once if the offer has no reward left to give;
 * otherwise it binds each tab's button to its recharge task. OnOpenPayPanel and GetReward leave
 * the page as it is, and UpdateDynTask redraws or closes it when the tasks change. The preview
 * model is cleared before each redraw and again in Destroy.
 */
#include "game/view/panels/shops/first_recharge_panel.h"

#include <array>

#include "engine/core/string_extension.h"
#include "game/net/platform_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr int kOfferOverPart = 2;
constexpr TextId kRechargeCaption{494};
/// A tier's tab shows its bonus as what it is worth.
constexpr u64 kBonusWorth = 5;
constexpr Subtype kOffer = 1;

/// The products on the tier tabs, in the order of the tabs.
constexpr std::array kTiers{PaySubType::Pay6, PaySubType::Pay98, PaySubType::Pay30, PaySubType::Pay198};

// Looked up anew on each call, so callers see the current state; they must check for null.
DynTaskPtr Offer() {
    return DynTaskManager::Inst().GetDynTask(DynTaskType::FirstChargeFive, kOffer);
}

}  // namespace

void FirstRechargePanel::OnStart(const Args&) {
    if (!DynTaskManager::Inst().CheckHavTaskReward(DynTaskType::FirstChargeFive)) {
        AddBroadcast(TextPart(CommonText::kRewardStates, kOfferOverPart));
        return OnClosePanel();
    }
    const ui::View tabs = panel()["TopGroup/RechargeTypeTabs"];
    for (size_t index = 0; index < kTiers.size(); ++index) {
        const Row tab = tabs.Child(static_cast<int>(index));
        // Tabs and products are paired by position, so a template with fewer than four tabs ends
        // the loop early.
        if (!tab) break;
        const DynTaskPtr tier = DynTaskManager::Inst().GetDynTask(DynTaskType::Pay, ToNumber(kTiers[index]));
        if (!tier) continue;  // the template's look, and no action
        if (const ConfigCapital* bonus = tier->taskEx->extraRewards.GetCapital(0)) {
            // A bonus of 60 is shown as 300.
            tab.Text("", u64{bonus->count.value} * kBonusWorth);
        }
        if (const ConfigCapital* price = tier->taskEx->needCapitals.GetCapital(0)) {
            tab.Text("RechargeBtn/Label", TextOf(kRechargeCaption, price->count.value));
        }
        const Row button = tab["RechargeBtn"];
        // The button carries its tier, which lets one static handler serve all the tabs.
        OmbrixParamBinder::BindParams(button, {tier});
        button.OnClick(this, [button] { OnOpenPayPanel(button); });
    }
    panel().OnClick("TopGroup/GetRewardBtn", this, [] { GetReward(); });
    panel().OnClick("BottomGroup/Mask", this, [this] { OnClosePanel(); });
    // The preview has to be set before ShowPanelInfo, which clears it and may then show a monster
    // in it.
    _modelShow = ModelPreview(panel()["ModelShow"]);
    ShowPanelInfo();
    Listen<EventTypes::UpdateDynTask>(&FirstRechargePanel::UpdateDynTask);
}

void FirstRechargePanel::Destroy() {
    DestroyModelShow();
}

void FirstRechargePanel::ShowPanelInfo() {
    // Cleared before the offer is looked up, so an earlier model does not stay when there is no
    // offer or no monster to show.
    DestroyModelShow();
    const DynTaskPtr offer = Offer();
    if (!offer) return;
    GameHelper::ShowCapitalData(panel()["TopGroup/ContentGrid"], offer->taskEx->rewards);
    // An offer not yet completed shows the tabs, a completed one the claim button, and a claimed
    // one neither.
    panel()
        .Show("TopGroup/RechargeTypeTabs", !offer->isCompleted())
        .Show("TopGroup/GetRewardBtn", offer->isCompleted() && !offer->isReward());
    // The showpiece is the monster that the offer's text names; anything else shows none.
    if (const u16 monsterID = StringExtension::ToUInt16(offer->desc); DataConfigFactory::GetMonster(monsterID)) {
        _modelShow.ShowMonster(monsterID);
    }
}

void FirstRechargePanel::OnOpenPayPanel(Ref<Node> btn) {
    if (const auto tier = OmbrixParamBinder::GetParam<DynTaskPtr>(btn, 0)) {
        PlatformManager::Inst().BuyProduct(tier->type, tier->subtype);
    }
}

void FirstRechargePanel::GetReward() {
    DynTaskManager::Inst().DynTaskReward(DynTaskType::FirstChargeFive, kOffer);
}

void FirstRechargePanel::UpdateDynTask(DynTaskType type, Subtype) {
    // The tabs buy tasks of type Pay while the page is drawn from the FirstChargeFive offer, so a
    // change of either type calls for a new look at the offer.
    if (type != DynTaskType::Pay && type != DynTaskType::FirstChargeFive) return;
    const DynTaskPtr offer = Offer();
    if (!offer) return;
    if (offer->isReward()) return OnClosePanel();
    ShowPanelInfo();
}

void FirstRechargePanel::DestroyModelShow() {
    // OnStart can return before it assigns _modelShow, so this may meet a default-constructed
    // preview.
    _modelShow.Clear();
}

}  // namespace ombrix
