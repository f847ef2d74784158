/*
 * Shows what one exchange pays and sends the exchange request, with either the material or its
 * substitute as the price. ShowData draws the income, the material held and the exchanges left.
 * ChangeManey checks the count first and the material second, and asks the player before the
 * substitute is used. Both ways end in SendExchange, which does not touch the page; UpdateItem and
 * UpdateNumerical redraw it when their events arrive.
 */
#include "game/view/panels/shops/exchange_money_panel.h"

#include <algorithm>

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/data_config_extra_factory.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kExchangesLeft{335};
constexpr TextId kNoExchangesLeft{336};
/// An exchange pays this many hours of the stage's income.
constexpr u64 kIncomeHours = 12;

/// Entry 0 is the material, entry 1 what is paid in its place.
OmbrixDataFunc ExchangeTerms() {
    // The constant is parsed on each call, so callers keep the result in a local for as long as
    // they use the entries taken from it.
    return OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::ChangeMoneyID), ConfigType::Capital);
}

u32 Allowance(const PlayerUnit& player) {
    return PlayerManager::GetVipPrivilege(PrivilegeType::MoneyExchangeCount, player.vipLevel());
}

u64 ExchangesMade(const PlayerUnit& player) {
    return player.GetNumerical(NumericalType::MiscNumerical, MiscType::ExchangeMoneyCount);
}

}  // namespace

void ExchangeMoneyPanel::OnCreate() {
    _moneyLabel = panel()["GetMoneyGroup/MoneyNumLab"];
    _materialIcon = panel()["MaterialGroup/Material"];
    _materialLabel = panel()["MaterialGroup/MaterialNumLab"];
    _lastCount = panel()["LastCount"];
}

void ExchangeMoneyPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    ShowData();
    panel().OnClick("ChangeBtn", this, [this] { ChangeManey(); });
    panel().OnClick("LinkLabel", this, [this] { OnVipPanel(); });
    panel().OnClick("CloseBtn", this, [this] { OnClosePanel(); });
    view("CloseMask").OnClick(this, [this] { OnClosePanel(); });
    Listen<EventTypes::UpdateItem>(&ExchangeMoneyPanel::UpdateItem);
    Listen<EventTypes::UpdateNumerical>(&ExchangeMoneyPanel::UpdateNumerical);
}

void ExchangeMoneyPanel::ShowData() {
    const Ref<PlayerUnit> player = MainPlayer();
    const auto stage = static_cast<u16>(player->GetNumerical(NumericalType::PassLevelID, 0));
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(SceneRuleType::PassLevel), stage);
    const ConfigCapital* income = rule ? rule->hourIncomes.GetCapital() : nullptr;
    // Without an income for the reached stage the rest of the page is not drawn, and _materialID
    // keeps its earlier value, 0 at first.
    if (!income) return;
    // The product is formed in 64 bits: an hourly income of 400,000,000 gives 4,800,000,000, which
    // 32 bits cannot hold.
    _moneyLabel.Text("", u64{income->count.value} * kIncomeHours);

    const OmbrixDataFunc terms = ExchangeTerms();
    const ConfigCapital* material = terms.GetCapital(0);
    if (!material) return;
    // Kept so that UpdateItem can tell whether a changed item is the material shown here.
    _materialID = static_cast<u16>(material->id);
    _materialIcon.Sprite("", GameHelper::GetItemIcon(material->id, material->subType, CapitalType::Item, true));
    _materialLabel.Text(
        "", TextOf(CommonText::kOutOf, player->itemContainer().GetItemCount(material->id), material->count.value));
    ShowSurplusCount();
    // The button gets its own copy of the material, because the local terms end with this method.
    OmbrixParamBinder::BindParams(panel()["ChangeBtn"], {std::make_shared<const ConfigCapital>(*material)});
}

void ExchangeMoneyPanel::ShowSurplusCount() {
    const Ref<PlayerUnit> player = MainPlayer();
    // Shown no lower than 0: the allowance may fall below the exchanges made when the VIP table changes.
    const i64 left = i64{Allowance(*player)} - static_cast<i64>(ExchangesMade(*player));
    // Both counts are made signed before the subtraction, so an allowance of 3 with 5 exchanges
    // made gives -2 and shows 0; unsigned numbers would wrap round to a huge count.
    _lastCount.Text("", TextOf(kExchangesLeft, std::max<i64>(left, 0)));
}

void ExchangeMoneyPanel::ChangeManey() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // Tested before any price, so a player with no exchanges left is not asked to pay. With an
    // allowance of 3, the third exchange passes (2 >= 3 is false) and a fourth stops here.
    if (ExchangesMade(*player) >= Allowance(*player)) return AddBroadcast(TextOf(kNoExchangesLeft));

    const OmbrixDataFunc terms = ExchangeTerms();
    const ConfigCapital* material = terms.GetCapital(0);
    const ConfigCapital* substitute = terms.GetCapital(1);
    // A lack of the material is not final: it leads to the offer of the substitute, or to nothing
    // if the terms have no second entry.
    if (material && !player->itemContainer().CheckItem(material, /*isPrompt=*/false)) {
        if (!substitute) return;
        const std::string price = Format("{0}{1}", substitute->count.value,
                                         GameHelper::GetItemName(*substitute, /*needColor=*/false));
        // The callback runs after this method has returned, when the local terms are gone. It
        // therefore shares ownership of a copy, and it captures neither the panel nor the player.
        auto cost = std::make_shared<const ConfigCapital>(*substitute);
        Remind({.type = ReminderType::TwoButton,
                .msg = TextOf(CommonText::kPayInstead, price),
                .func = cost,
                .confirmCallback = [cost](const Args&) { OnConfirmChange(cost); }});
        // On this path the request is sent from the confirmation alone; falling through would send
        // it before the player has answered.
        return;
    }
    SendExchange();
}

void ExchangeMoneyPanel::OnConfirmChange(const std::shared_ptr<const ConfigCapital>& substitute) {
    // The price is checked again: the player may have spent it while the question was open.
    const Ref<PlayerUnit> player = MainPlayer();
    if (substitute && player && player->itemContainer().CheckItem(substitute.get(), /*isPrompt=*/true)) SendExchange();
}

void ExchangeMoneyPanel::SendExchange() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        // The new count is not worked out here; the label changes once UpdateNumerical reports it.
        player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::ExchangeMoneyCount, 0);
    }
}

void ExchangeMoneyPanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // When the serial number finds no item there is no id to compare, so the page is redrawn in
    // case it was the material.
    if (!item || item->id() == _materialID) ShowData();
}

void ExchangeMoneyPanel::UpdateNumerical(NumericalType type, u32 subType) {
    // Only the line of exchanges left depends on this number, so the income and the material are
    // not drawn again.
    if (type == NumericalType::MiscNumerical && subType == ToNumber(MiscType::ExchangeMoneyCount)) ShowSurplusCount();
}

void ExchangeMoneyPanel::OnVipPanel() {
    OpenPanel(PanelEnum::VipPanel);
    OnClosePanel();
}

}  // namespace ombrix
