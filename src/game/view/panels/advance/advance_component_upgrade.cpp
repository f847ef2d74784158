/*
 * Shows what the next stage of the line costs and sends the upgrade one step at a time. A click
 * and the automatic upgrade share TryUpgrade: CanUpgrade checks the payment, IsTips may put a
 * question to the player, and then the step is sent. Everything is worked out from `nextStage()`,
 * whose null marks the highest stage, so each user of it tests for that first.
 */
#include "game/net/handlers/player_msg_sender.h"
#include "game/player/guide_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/growth_prompts.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kNoElixir{839};
constexpr u32 kAutoUpgradeGuide = 72;

/// Each line has its own "do not remind me", kept under the number of its numerical.
IsTipsType ReminderKeyOf(NumericalType line) {
    return static_cast<IsTipsType>(line);
}

void OnConfirmUpdateNumerical(NumericalType line) {
    // The player is fetched when the answer comes, and there may be none by then.
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(line);
}

}  // namespace

void AdvanceComponent::CheckGuide() {
    if (_line.numType != NumericalType::MountLevel) return;
    GuideManager::Inst().AddGuide(kAutoUpgradeGuide, upgradeArea()["AutoUpgradeBtn"]);
}

const DCNumericalEx* AdvanceComponent::nextStage() const {
    // Levels 0 and 1 both lead to row 2, as max(1, 0) + 1 = 2; level 5 asks for row 6.
    return DataConfigExtraFactory::GetNumericalEx(_line.numType, 0, std::max(1u, level()) + 1);
}

const ConfigCapital* AdvanceComponent::material() const {
    const DCNumericalEx* next = nextStage();
    return next ? next->materials.GetCapital() : nullptr;
}

void AdvanceComponent::ShowMaterial() {
    ShowUpgradeDots();
    const DCNumericalEx* next = nextStage();
    // With neither a next nor a present row, the groups stay as they are. With a present row
    // alone, the highest stage is reached and MaxLabel takes the place of the upgrade group.
    if (!next && !DataConfigFactory::GetNumerical(_line.numType, 0, std::max(1u, level()))) return;
    top().Show("AdvanceGroup", next != nullptr).Show("MaxLabel", !next);
    if (!next) return;

    const u32 exp = MainNumerical(_line.expType);
    ShowExpBar(upgradeArea()["Progress"], upgradeArea()["ProgressLab"], exp, FirstCount(next->needValues));
    ShowMaterialCount();
}

void AdvanceComponent::ShowMaterialCount() {
    const ConfigCapital* cost = material();
    if (!cost) return;
    // Kept for BuyGoods, which redraws the cost only when the bought goods give this material.
    _materialID = cost->id;
    ShowStepCost(upgradeArea()["MoneyIcon"], upgradeArea()["MoneyCount"], *cost);
}

void AdvanceComponent::ShowUpgradeDots() {
    const bool canAdvance = prompt::Advance(_line.numType);
    upgradeArea().Show("UpgradeBtn/RedPoint", canAdvance).Show("AutoUpgradeBtn/RedPoint", canAdvance);
}

void AdvanceComponent::ShowShootUpDot() {
    top().Show("ZhiShengYiJieBtn/RedPoint", prompt::CanShootUp(_line.numType));
}

void AdvanceComponent::ShowAutoLabel(bool on) {
    upgradeArea().Text("AutoUpgradeBtn/Label", TextPart(CommonText::kAutoLabels, on ? 1 : 0));
}

bool AdvanceComponent::CanUpgrade() const {
    const DCNumericalEx* next = nextStage();
    if (!next) return false;
    if (auto_buy::CanPay(next->materials)) return true;
    // The message about diamonds is sent only while automatic buying is on; otherwise the refusal
    // is silent here.
    if (auto_buy::IsOn()) AddBroadcast(TextOf(CommonText::kLackDiamonds));
    return false;
}

bool AdvanceComponent::IsTips(NumericalType type) const {
    const DCNumericalEx* next = nextStage();
    if (!next || !auto_buy::IsNeeded(next->materials)) return true;

    const u64 price = auto_buy::Price(next->materials);
    const Ref<PlayerUnit> player = MainPlayer();
    // The question is put only when bound diamonds fall short and plain ones suffice. At a price
    // of 50, holdings of 20 bound and 80 plain ask; 60 bound, or 20 bound and 30 plain, return
    // true.
    if (player->GetMoney(MoneyType::BindDiamond) >= price || player->GetMoney(MoneyType::Diamond) < price) return true;

    // Captures the line by value and not `this`, so the answer does not depend on the page still
    // being there.
    const auto onConfirm = [line = _line.numType] { OnConfirmUpdateNumerical(line); };
    Confirm(TextPart(CommonText::kSpendDiamonds, 0), onConfirm, ReminderKeyOf(type));
    return false;
}

bool AdvanceComponent::TryUpgrade() {
    if (!CanUpgrade()) return false;
    const bool neverAsk = PlayerManager::Inst().GetReminderTipsValue(ReminderKeyOf(_line.numType)) != 0;
    // `neverAsk` is tested first, since IsTips opens the dialog itself. The result is true even
    // while the question is open: false means that the step cannot be paid or that there is no
    // next stage.
    if (neverAsk || IsTips(_line.numType)) MainPlayer()->UpdateNumerical(_line.numType);
    return true;
}

void AdvanceComponent::OnUpgrade() {
    // A click that fails also ends an automatic upgrade that is running.
    if (!TryUpgrade()) _autoUpgrade.Stop();
}

void AdvanceComponent::OnAutoUpgrade() {
    if (_line.numType == NumericalType::MountLevel && MainPlayer()->guideID() == kAutoUpgradeGuide) {
        GuideManager::Inst().FinishGuide();
    }
    _autoUpgrade.Toggle();
}

void AdvanceComponent::OnShootUp() {
    for (const ItemPtr& item : MainPlayer()->itemContainer().GetItemList(ItemContainerType::ItemBag)) {
        // One piece of the first match is used, and the return keeps the loop from using more.
        if (prompt::IsShootUpItem(*item, _line.numType)) return PlayerMsgSender::UseItem(item->sn(), 1);
    }
    AddBroadcast(TextOf(kNoElixir));
}

void AdvanceComponent::BuyGoods(u16 goodsID) {
    if (!GoodsGive(goodsID, _materialID)) return;
    ShowUpgradeDots();
    ShowMaterialCount();
}

void AdvanceComponent::UpdateItem(ItemUpdateType type, u32 sn) {
    if (type == ItemUpdateType::RemoveType) return ShowShootUpDot();
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    const ConfigCapital* cost = material();
    // The id is compared only for items of type Item, and just a change to the material of the
    // next step redraws the cost.
    if (item && cost && item->type() == ItemType::Item && item->id() == cost->id) ShowMaterial();
}

}  // namespace ombrix
