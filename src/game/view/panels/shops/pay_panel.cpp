/*
 * Lists the recharge products as rows of one grid and sends the player's choice to the platform's
 * purchase. Opening may turn into the first-recharge panel instead; otherwise the rows and the VIP
 * progress are drawn and two events keep them current. Each row carries its product task as a
 * bound parameter, which the click handler reads back and the task event uses to find the row
 * again.
 */
#include "game/view/panels/shops/pay_panel.h"

#include <array>
#include <string>

#include "game/data/derived_rows.h"
#include "game/net/platform_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/view/panels/shops/vip_progress.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/grid.h"

namespace ombrix {
namespace {

constexpr std::string_view kRowTemplate = "PayItem";
// The product's subtype number completes the sprite name, so subtype 3 would use "IconPay3".
constexpr std::string_view kIconPrefix = "IconPay";

/// The products, in the order they are shown.
constexpr std::array kProducts{PaySubType::MonthCard, PaySubType::LifelongCard, PaySubType::Pay6,   PaySubType::Pay30,
                               PaySubType::Pay60,     PaySubType::Pay98,        PaySubType::Pay198, PaySubType::Pay328,
                               PaySubType::Pay648,    PaySubType::Pay1288};

// Run after rows have been filled, because filling one can hide it and the remaining cells have to
// be laid out again.
void RepositionGrid(ui::View grid) {
    if (const auto cells = grid.Find<ui::Grid>("")) cells->Reposition();
}

bool IsCard(Subtype subtype) {
    return subtype == ToNumber(PaySubType::MonthCard) || subtype == ToNumber(PaySubType::LifelongCard);
}

/// Whether the first-recharge reward is still to be claimed while its offer runs; an ended offer sends nobody there.
bool FirstRechargeWaits() {
    // A missing offer ends the test before the reward flag or the event time is read, so having no
    // such task counts as nothing to claim.
    const DynTaskManager& tasks = DynTaskManager::Inst();
    const DynTaskPtr offer = tasks.GetDynTask(DynTaskType::FirstChargeFive, 1);
    return offer && !offer->isReward() && tasks.CheckTime(DynTaskType::FirstChargeFive, 1, offer);
}

}  // namespace

void PayPanel::OnCreate() {
    _grid = panel()["ScrollView/Gird"];
}

void PayPanel::OnStart(const Args& args) {
    const bool skip = !args.empty() && args.Get<bool>(0);
    if (!skip && FirstRechargeWaits()) {
        // Everything is closed before the offer is opened; the other way round the new panel would
        // be among those closed. The return leaves this panel without a player, rows or listeners.
        UIManager::Inst().CloseAllPanel(false);
        OpenPanel(PanelEnum::FirstRechargePanel);
        return;
    }
    // Set before the rows are drawn, since a card's row asks the player whether the card is
    // already owned.
    _player = MainPlayer();
    panel().OnClick("VipPrivilegeBtn", this, [this] { OnOpenVipPanel(); });
    ShowPanelInfo();
    ShowVipInfo();
    SoundManager::Inst().PlayNpcSound(SoundType::Charge);
    Listen<EventTypes::UpdateNumerical>(&PayPanel::UpdateNumerical);
    Listen<EventTypes::UpdateDynTask>(&PayPanel::UpdateDynTask);
}

void PayPanel::ShowPanelInfo() {
    for (int index = 0; index < static_cast<int>(kProducts.size()); ++index) {
        // The position in kProducts is also the row's position in the grid.
        const Row item = ReuseRow(_grid, index, kRowTemplate);
        if (const DynTaskPtr product =
                DynTaskManager::Inst().GetDynTask(DynTaskType::Pay, ToNumber(kProducts[index]))) {
            UpdataData(item, product);
        }
    }
    RepositionGrid(_grid);
}

void PayPanel::UpdataData(Row item, const DynTaskPtr& dynTask) {
    const DynTaskDataEx& parsed = *dynTask->taskEx;
    const ConfigCapital* price = parsed.needCapitals.GetCapital(0);
    const ConfigCapital* obtained = parsed.rewards.GetCapital(0);
    // A product lacking a price or an obtained amount leaves its row as it was, with whatever was
    // bound to it before.
    if (!price || !obtained) return;
    const ConfigCapital* gift = parsed.extraRewards.GetCapital(0);

    const bool card = IsCard(dynTask->subtype);
    // The gift is offered on packs only, and only until the first reward: at rewardCount 0 the
    // three gift widgets show, at 1 they are hidden.
    const bool offersGift = !card && gift && dynTask->task()->rewardCount == 0;
    if (card && _player) {
        const NumericalType owned = dynTask->subtype == ToNumber(PaySubType::MonthCard) ? NumericalType::MonthCard
                                                                                        : NumericalType::LifelongCard;
        // A card already owned, meaning its numerical is not 0, takes its row out of view. Without
        // a player the row keeps its present state.
        item->SetActive(_player->GetNumerical(owned, 0) == 0);
    }
    item.Show("HotSale", card)
        .Show("MonthCard", card)
        .Show("Double", offersGift)
        .Show("GiftLab", offersGift)
        .Show("GiftIcon", offersGift)
        .Show("ObtainLab", !card)
        .Text("PriceLab", price->count.value)
        .Text("ObtainLab", obtained->count.value)
        .Sprite("Icon", std::string(kIconPrefix) + std::to_string(dynTask->subtype));
    if (gift) {
        item.Text("GiftLab", gift->count.value)
            .Sprite("GiftIcon", GameHelper::GetItemIcon(gift->id, gift->subType, gift->type, /*isSmall=*/true));
    }
    // Bound again at each update, so that a click buys the task last shown in the row and not one
    // it replaced.
    OmbrixParamBinder::BindParams(item, {dynTask});
    item.OnClick(this, [item] { OnBuy(item); });
}

void PayPanel::ShowVipInfo() {
    if (_player) ShowVipProgress(panel(), {"VipLab", "PayMoneyDesc", "PaySlider", "PayValue"}, *_player);
}

void PayPanel::OnBuy(Ref<Node> item) {
    const auto product = OmbrixParamBinder::GetParam<DynTaskPtr>(item, 0);
    if (product) PlatformManager::Inst().BuyProduct(product->type, product->subtype);
}

void PayPanel::OnOpenVipPanel() {
    ClosePanel(PanelEnum::PayPanel, true);
    OpenPanel(PanelEnum::VipPanel);
}

void PayPanel::UpdateDynTask(DynTaskType type, Subtype subType) {
    if (type != DynTaskType::Pay) return;
    const DynTaskPtr product = DynTaskManager::Inst().GetDynTask(type, subType);
    if (!product) return;
    for (int index = 0; index < _grid->childCount(); ++index) {
        // Rows are matched by the subtype of their bound task, not by pointer, so a new task
        // object for the same product still finds its row. Rows with nothing bound are passed
        // over, and one match is enough because no subtype occurs twice in kProducts.
        const Row item = _grid.Child(index);
        const auto bound = OmbrixParamBinder::GetParam<DynTaskPtr>(item, 0);
        if (!bound || bound->subtype != product->subtype) continue;
        UpdataData(item, product);
        break;
    }
    RepositionGrid(_grid);
}

void PayPanel::UpdateNumerical(NumericalType type, Subtype) {
    // Experience and level both feed the progress display, so a change of either redraws it; other
    // numericals are ignored here.
    if (type == NumericalType::VIPExp || type == NumericalType::VIPLevel) ShowVipInfo();
}

}  // namespace ombrix
