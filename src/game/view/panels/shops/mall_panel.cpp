/*
 * Runs the main shop window: a tab picks a shop, the shared mall helpers list its goods, and
 * events keep prices, purchases and the score line current. The selected shop id is the state the
 * other steps read, so a switch sets it first and then redraws list and score line. ShowMall lists
 * table goods at once or asks the server, whose answer returns as RefreshMall and ends in
 * ShowGoodsList. Money and purchase events redraw rows in place, except that sold-out goods have
 * the shop listed anew.
 */
#include "game/view/panels/shops/mall_panel.h"

#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/social/mall_manager.h"
#include "game/view/panels/shops/mall_goods.h"
#include "engine/event/system_event_type.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/grid.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr TextId kCurrencySources{592};
/// The shops that may have a tab here.
constexpr u16 kFirstTabMall = 1;
constexpr u16 kLastTabMall = 19;
constexpr u32 kScoreTick = 1'000;

constexpr std::string_view kGoodsView = "ItemListGroup/ScrollView";

}  // namespace

void MallPanel::Describe(ClassBuilder<MallPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnClose", &MallPanel::OnClose);
}

void MallPanel::OnCreate() {
    _tabGroup = panel()["PageListGroup/ScrollView/Grid"];
    _goodsGroup = panel()["ItemListGroup/ScrollView/Grid"];
    _linkLabel = panel()["LinkLabel"];
    _materialIcon = panel()["MaterialIcon"];
    _materialLabel = panel()["MaterialNumLab"];
    _scoreLabel = panel()["ScoreLab"];
}

void MallPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _curMallID = args.Get<u16>(0);
    InitMallTabs();
    // ShowMall goes before ShowScore because it can start the refresh times, without which the
    // guild countdown has nothing to show.
    ShowMall();
    ShowScore();
    SoundManager::Inst().PlayNpcSound(SoundType::Mall);
    _linkLabel.OnClick(this, [this] { OnGetMaterial(); });
    Listen<EventTypes::UpdateMoney>(&MallPanel::UpdateMoney);
    Listen<EventTypes::BuyGoods>(&MallPanel::BuyGoodsSuccess);
    Listen<EventTypes::RefreshMall>(&MallPanel::RefreshMall);
    Listen<SystemEventType::TimerGroupTrigger>(&MallPanel::TimeSendMallGoods);
}

void MallPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    // The pending tick calls ShowScore on this window, so it must not outlive it.
    CancelTimer(_refreshTimer);
    _refreshTimes.Stop();
}

// The row index counts displayed shops alone, so skipped ids leave no gaps. With shops 2 and 5
// displayed and no argument, row 0 gets shop 2, which becomes the selected one, and row 1 gets
// shop 5.
void MallPanel::InitMallTabs() {
    int index = 0;
    for (u16 id = kFirstTabMall; id <= kLastTabMall; ++id) {
        const DCMall* shop = DataConfigFactory::GetMall(id);
        if (!shop || !shop->display) continue;
        if (_curMallID == 0) _curMallID = id;
        const Row tab = ReuseRow(_tabGroup, index++, "MallTabItem");
        tab.Checked("", id == _curMallID).Text("Label", shop->name).Text("SelectLabel", shop->name);
        // OnChangeMall reads slot 0 as a u16, so the id stays first and in that type.
        OmbrixParamBinder::BindParams(tab, {id, i32{id}});
        tab.OnClick(this, [this](Ref<Node> clicked) { OnChangeMall(clicked); });
    }
}

void MallPanel::OnChangeMall(Ref<Node> tab) {
    const u16 id = OmbrixParamBinder::GetParam<u16>(tab, 0);
    if (id == _curMallID) return;
    _curMallID = id;
    ShowMall();
    ShowScore();
}

void MallPanel::ShowMall() {
    // Where the selected shop's currency comes from, from the first shop shown on.
    _linkLabel.Text("", TextPart(kCurrencySources, _curMallID));
    // Hidden until goods are there: a server shop answers later, and the rows of the shop before
    // must not be bought from meanwhile. An unknown shop leaves the grid hidden.
    _goodsGroup->SetActive(false);
    const DCMall* shop = DataConfigFactory::GetMall(_curMallID);
    if (!shop) return;
    mall::ListOrAsk(*shop, _refreshTimes, [this] { ShowGoodsList(); });
}

void MallPanel::ShowGoodsList() {
    // Cleared ahead of the empty-list return, so that the link and money events find no currency
    // of the shop before.
    _needCapital = nullptr;
    panel().Find<ui::ScrollView>(kGoodsView)->ResetPosition();
    const GoodsList goods = mall::ShownGoods(_curMallID, _goodsGroup, &MallManager::SortGoodsList);
    if (goods.empty()) return;
    _needCapital = mall::CurrencyOf(goods);
    mall::FillGoodsRows(_goodsGroup, "MallGoodsItem", goods, "BuyBtn", this, &MallPanel::ShowMallGoods,
                        [this](Ref<Node> button) { OnBuy(button); });
    if (const auto list = _goodsGroup.Find<ui::Grid>("")) list->Reposition();
    ShowCapital();
}

void MallPanel::ShowMallGoods(const GoodsPtr& goods, Row row) {
    if (goods) mall::ShowGoodsRow(row, *goods, mall::kMainRow);
}

void MallPanel::ShowCapital() {
    mall::ShowCurrency(_materialIcon, _materialLabel, _needCapital);
}

void MallPanel::UpdateMoney(MoneyType type) {
    if (mall::IsCurrency(_needCapital, type)) ShowCapital();
    // Goods of another currency than the first's may stand in the same list.
    mall::ShowPricesIn(_goodsGroup, type, mall::kMainRow);
}

void MallPanel::BuyGoodsSuccess(u16 goodsID) {
    const MallData* mall = MallManager::Inst().GetMallData(_curMallID);
    if (!mall) return;
    const Row row = mall::RowOf(_goodsGroup, goodsID);
    if (!row) return;
    const GoodsPtr goods = MallManager::Inst().GetGoodsData(mall->tabType(), goodsID);
    // Selling out changes the order, so the shop is listed anew, for a refreshable shop by another
    // request. Otherwise the one row is redrawn, and goods the manager no longer knows leave it as
    // it is.
    if (goods && goods->isSoldOut()) {
        ShowMall();  // the sold-out goods move to the end
    } else {
        ShowMallGoods(goods, row);
    }
}

void MallPanel::RefreshMall(MallTabType tab) {
    const MallData* mall = MallManager::Inst().GetMallData(_curMallID);
    // An answer may arrive after the player has switched tabs; one for another tab type is
    // ignored.
    if (mall && mall->tabType() == tab) ShowGoodsList();
}

void MallPanel::TimeSendMallGoods(u32 groupID) {
    // The shop selected when the request goes.
    _refreshTimes.OnTrigger(groupID, [this] { DelayRefreshMall(); });
}

void MallPanel::DelayRefreshMall() {
    MallManager::Inst().RequestMallList(_curMallID);
}

void MallPanel::ShowScore() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (_curMallID != ToNumber(MallID::TroopsWelfare)) {
        _scoreLabel.Text("", mall::ScoreLine(_curMallID, *player));
        return;
    }
    if (!mall::ShowRefreshCountdown(_scoreLabel, _refreshTimes)) return;  // no refresh times yet: the line stays
    // Renews itself while the guild gifts are shown; the tick after a switch shows the other tab's line and stops.
    CancelTimer(_refreshTimer);
    // Cancelling first keeps a single chain of ticks: leaving this tab and returning within 1,000
    // ms calls ShowScore while the earlier tick still waits.
    _refreshTimer = After(kScoreTick, &MallPanel::ShowScore);
}

void MallPanel::OnBuy(Ref<Node> button) {
    mall::StartPurchase(OmbrixParamBinder::GetParam<GoodsPtr>(button, 0), /*checkWholeCondition=*/false);
}

void MallPanel::OnGetMaterial() {
    if (!_needCapital) return;
    OpenPanel(PanelEnum::MaterialObtainPanel, {u32{_needCapital->id}, u32{_needCapital->subType}, _needCapital->type});
}

void MallPanel::OnClose() {
    UIManager::Inst().ClosePanel(PanelEnum::MallPanel, true);
}

}  // namespace ombrix
