/*
 * Runs a single shop chosen by the mall id passed at opening. ShowMall obtains the goods list, at
 * once or after asking for it, and ShowGoodsList fills the rows and settles which currency the
 * header shows. Money, purchase and list events then redraw only what they touch, while a timer
 * and the shared refresh times drive the countdown and the next request for the list.
 */
#include "game/view/panels/shops/single_mall_panel.h"

#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "engine/event/system_event_type.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr u32 kScoreTick = 1'000;
/// The shops with a score line here, the guild's refresh countdown among them; the others show none.
bool HasScoreLine(u16 mallID) {
    return (mallID >= ToNumber(MallID::Troops) && mallID <= ToNumber(MallID::Arena) &&
            mallID != ToNumber(MallID::TroopsWelfare)) ||
           (mallID >= ToNumber(MallID::Material) && mallID <= ToNumber(MallID::BaShiYiNan));
}

}  // namespace

void SingleMallPanel::OnCreate() {
    _goodsGroup = panel()["ScrollView/Grid"];
}

void SingleMallPanel::OnStart(const Args& args) {
    // Without an id or a player nothing is drawn and no event is listened to.
    if (args.empty() || !MainPlayer()) return;
    _mallID = args.Get<u16>(0);
    ShowMall();
    ShowScore();
    Listen<EventTypes::UpdateMoney>(&SingleMallPanel::UpdateMoney);
    Listen<EventTypes::BuyGoods>(&SingleMallPanel::BuyGoods);
    Listen<EventTypes::RefreshMall>(&SingleMallPanel::RefreshMall);
    Listen<SystemEventType::TimerGroupTrigger>(&SingleMallPanel::TimeSendMallGoods);
}

void SingleMallPanel::Destroy() {
    // ShowScore arms this timer again each time it runs, so the chain has to be cut when the
    // window goes.
    CancelTimer(_refreshTimer);
    _refreshTimes.Stop();
}

void SingleMallPanel::ShowMall() {
    // Hidden before the lookup, so an id without a shop row leaves the goods out of sight and the
    // title unchanged.
    _goodsGroup->SetActive(false);
    const DCMall* shop = DataConfigFactory::GetMall(_mallID);
    if (!shop) return;
    mall::ListOrAsk(*shop, _refreshTimes, [this] { ShowGoodsList(); });
    const Row tab = panel()["TogglesGroup"].Child(0);
    panel().Text("TitleLab", shop->name).Hide("LinkLabel");
    tab.Text("Label", shop->name).Text("SelectLabel", shop->name);
}

void SingleMallPanel::ShowGoodsList() {
    const GoodsList goods = mall::ShownGoods(_mallID, _goodsGroup, &mall::SortSoldOutLast);
    if (goods.empty()) return;
    // Taken once from the first list that has goods; later lists, even in another order, do not
    // change the header's currency.
    if (!_needCapital) _needCapital = mall::CurrencyOf(goods);
    mall::FillGoodsRows(_goodsGroup, "SingleMallItem", goods, "Bg", this, &SingleMallPanel::ShowMallGoods,
                        &SingleMallPanel::OnBuy);
    ShowCapital();
}

void SingleMallPanel::ShowMallGoods(const GoodsPtr& goods, Row row) {
    if (goods) mall::ShowGoodsRow(row, *goods, mall::kSingleRow);
}

void SingleMallPanel::ShowCapital() {
    mall::ShowCurrency(panel()["MoneyGroup/MaterialIcon"], panel()["MoneyGroup/MaterialNumLab"], _needCapital);
}

void SingleMallPanel::UpdateMoney(MoneyType type) {
    // The header follows its own currency only, while the rows are given every change, as goods
    // may be priced in something else.
    if (mall::IsCurrency(_needCapital, type)) ShowCapital();
    mall::ShowPricesIn(_goodsGroup, type, mall::kSingleRow);
}

void SingleMallPanel::BuyGoods(u16 goodsID) {
    const MallData* mall = MallManager::Inst().GetMallData(_mallID);
    if (!mall) return;
    const Row row = mall::RowOf(_goodsGroup, goodsID);
    // Goods are stored under the shop's tab type, not its mall id, which is why the shop data is
    // needed first.
    const GoodsPtr goods = MallManager::Inst().GetGoodsData(mall->tabType(), goodsID);
    if (row && goods) {
        // The bought row is redrawn in place, and the whole list is sorted again only when the
        // purchase used up the goods.
        ShowMallGoods(goods, row);
        if (goods->isSoldOut()) ShowGoodsList();  // the sold-out goods move to the end
    }
    ShowCapital();
}

void SingleMallPanel::RefreshMall(MallTabType) {
    // A list answer for any shop lists this one again.
    ShowGoodsList();
}

void SingleMallPanel::TimeSendMallGoods(u32 groupID) {
    _refreshTimes.OnTrigger(groupID, [this] { DelayRefreshMall(); });
}

void SingleMallPanel::DelayRefreshMall() {
    MallManager::Inst().RequestMallList(_mallID);
}

void SingleMallPanel::ShowScore() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const ui::View score = panel()["ScoreLab"];
    if (!HasScoreLine(_mallID)) {
        score.Text("", "");
        return;
    }
    // Among the shops with a score line, only the Troops shop goes on to the countdown; the rest
    // show a line that needs no timer.
    if (_mallID != ToNumber(MallID::Troops)) {
        score.Text("", mall::ScoreLine(_mallID, *player));
        return;
    }
    // Once there is no countdown to show, no further timer is armed and the chain ends by itself.
    if (!mall::ShowRefreshCountdown(score, _refreshTimes)) return;
    // Renews itself once a second while the window is open.
    CancelTimer(_refreshTimer);
    _refreshTimer = After(kScoreTick, &SingleMallPanel::ShowScore);
}

void SingleMallPanel::OnBuy(Ref<Node> button) {
    mall::StartPurchase(OmbrixParamBinder::GetParam<GoodsPtr>(button, 0), /*checkWholeCondition=*/true);
}

}  // namespace ombrix
