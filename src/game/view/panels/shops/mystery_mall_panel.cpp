/*
 * Shows the mystery shop and the points shop as tabs of one window, each on a page loaded when
 * first needed and kept from then on. ShowTab sets the shop id that listing, requests and purchase
 * answers use; the mine tab leaves that id as it was. Goods are read from MallManager: an empty
 * list sends a request, and the RefreshMall event leads back through ShowMysterMall. Listing also
 * picks the currency, so it has to come before the currency line is drawn. A repeating timer
 * renews the countdown until the window is destroyed.
 */
#include "game/view/panels/shops/mystery_mall_panel.h"

#include "engine/datacfg/ombrix_data_func.h"
#include "engine/event/system_event_type.h"
#include "game/data/data_config_extra_factory.h"
#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kRowLimit{438};
constexpr TextId kPoints{445};
constexpr TextId kRefreshCost{447};
constexpr TextId kNextDeal{449};
constexpr TextId kTitles{3020};
constexpr u32 kClockTick = 1'000;
/// The cost rows of a manual refresh: the first one, then every later one, which also holds the daily limit.
constexpr u16 kFirstRefresh = 1;
constexpr u16 kLaterRefresh = 2;

using enum MysteryMallTabType;

/// Where a dealt row shows its selling price; the whole card buys it.
constexpr mall::GoodsRow kDealtRow{.priceIcon = "DiscountPriceIcon", .priceAmount = "DiscountPriceCount",
                                     .buyButton = {}, .purchase = {}};

u64 RefreshesMade() {
    return MainPlayer()->GetNumerical(NumericalType::MiscNumerical, MiscType::MysteryRefreshCount);
}

// The first refresh has a price of its own: 0 made gives row 1, while 1 or 7 made give row 2.
const DCDynamicEx* RefreshCostRow(u64 made) {
    return DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::MysteryRefreshPrice),
                                                made >= 1 ? kLaterRefresh : kFirstRefresh);
}

const DCDynamic* RefreshLimitRow() {
    return DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::MysteryRefreshPrice), kLaterRefresh);
}

// The limit is the sum of both columns, widened before adding. A minimum of 1 and a maximum of 4
// give 5, so OnRefresh goes ahead at 4 made and stops at 5.
u64 RefreshLimit(const DCDynamic& row) {
    return u64{row.minValue} + row.maxValue;
}

}  // namespace

void MysteryMallPanel::OnCreate() {}

void MysteryMallPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _tabType = args.empty() ? MysteryMall : args.Get<MysteryMallTabType>(0);
    ForEachRow(panel()["TogglesGroup"], [this](Row tab, int index) {
        // A row's position becomes its tab value, so the toggles in the layout must stand in the
        // order of the enum.
        OmbrixParamBinder::BindParams(tab, {MysteryMallTabType{index}});
        tab.Checked("", MysteryMallTabType{index} == _tabType);
        tab.OnClick(this, [this](Ref<Node> clicked) { OnChangeTab(clicked); });
    });
    ShowTab();
    Listen<SystemEventType::TimerGroupTrigger>(&MysteryMallPanel::TimeSendMallGoods);
    Listen<EventTypes::UpdateMoney>(&MysteryMallPanel::UpdateMoney);
    Listen<EventTypes::BuyGoods>(&MysteryMallPanel::BuyGoods);
    Listen<EventTypes::RefreshMall>(&MysteryMallPanel::RefreshMall);
}

void MysteryMallPanel::Destroy() {
    // The clock timer repeats by itself and calls into this window, so it has to end with it.
    CancelTimer(_timer);
    _refreshTimes.Stop();
}

void MysteryMallPanel::ShowTab() {
    _listAsked = false;
    panel().Show("MysteryMallPanelGroup", _tabType == MysteryMall || _tabType == KuangShanMall)
        .Show("ScoreMallPanelGroup", _tabType == ScoreMall);
    if (_tabType == MysteryMall) {
        _mallID = ToNumber(MallID::Mystery);
        InitMysteryMallPanel();
        ShowMysterMall();
    } else if (_tabType == ScoreMall) {
        _mallID = ToNumber(MallID::MysteryScore);
        InitScoreMallTaskPanel();
        ShowScoreCapital();
        ShowGoodsList();
    }
    panel().Text("TitleLab", TextPart(kTitles, ToNumber(_tabType)));
}

void MysteryMallPanel::OnChangeTab(Ref<Node> tab) {
    const auto picked = OmbrixParamBinder::GetParam<MysteryMallTabType>(tab, 0);
    if (picked == _tabType) return;
    _tabType = picked;
    ShowTab();
}

void MysteryMallPanel::InitMysteryMallPanel() {
    // Loaded and wired once: coming back to the tab reuses the page, and its buttons get no second
    // handler.
    if (_mysteryPage) return;
    _mysteryPage = LoadPage(panel()["MysteryMallPanelGroup"], "MysteryMallPanelComponent");
    _mysteryPage.OnClick("AllBuyBtn", this, [this] { OnAllBuy(); });
    _mysteryPage.OnClick("RefreshBtn", this, [this] { OnRefresh(); });
}

void MysteryMallPanel::InitScoreMallTaskPanel() {
    if (!_scorePage) _scorePage = LoadPage(panel()["ScoreMallPanelGroup"], "GoMallPanelComponent");
}

// Runs when the mystery tab is selected and again on a RefreshMall event, whichever tab is then
// shown; ShowGoodsList picks the page by the tab.
void MysteryMallPanel::ShowMysterMall() {
    const DCMall* shop = DataConfigFactory::GetMall(_mallID);
    if (!shop) return;
    if (shop->canRefresh) _refreshTimes.Start(*shop);
    ShowGoodsList();
    ShowCapital();
    ShowRefresh();
    OnLastTime();
    // Shop answers come through here again, so without the test for a running timer the ticks
    // would pile up.
    if (_tabType == MysteryMall && !_timer) _timer = Every(kClockTick, &MysteryMallPanel::OnLastTime);
}

// Also empty before the tab's page has been loaded, so callers test the result before filling it.
ui::View MysteryMallPanel::GoodsGrid() const {
    if (_tabType == MysteryMall && _mysteryPage) return _mysteryPage["ScrollView/Grid"];
    if (_tabType == ScoreMall && _scorePage) return _scorePage["ScrollView/Grid"];
    return {};
}

void MysteryMallPanel::ShowGoodsList() {
    const MallData* mall = MallManager::Inst().GetMallData(_mallID);
    if (!mall) return;
    GoodsList goods = MallManager::Inst().GetGoodsList(mall->tabType());
    const ui::View grid = GoodsGrid();
    if (goods.empty()) {
        // The exchange sets the flag and returns its old value. The first empty list asks; if the
        // answer is empty too, RefreshMall leads back here, finds true and stops. Without the flag
        // the two would go on asking each other.
        if (!std::exchange(_listAsked, true)) MallManager::Inst().RequestMallList(_mallID);
        // No goods of an earlier list stay on the page, nor can buying all find them.
        if (grid) mall::FillGoodsRows(grid, {}, {}, {}, this, {}, {});
        return;
    }
    if (!grid) return;
    mall::SortSoldOutLast(goods);
    const std::string_view item = _tabType == MysteryMall ? "MysteryMallGoodsItem" : "ScoreMallItem";
    if (!_needCapital) _needCapital = mall::CurrencyOf(goods);
    // With no button named, the goods belong to the row itself, where OnBuy, OnAllBuy and BuyGoods
    // read them from slot 0.
    mall::FillGoodsRows(
        grid, item, goods, {}, this, [this](const GoodsPtr& article, Row row) { ShowMallGoods(article, row); },
        &MysteryMallPanel::OnBuy);
}

void MysteryMallPanel::ShowMallGoods(const GoodsPtr& goods, Row row) const {
    const ConfigCapital* item = goods ? goods->itemData() : nullptr;
    if (!item || !DataConfigFactory::GetItem(item->id)) return;
    row.TextColor("ItemName", kWhite)
        .Text("ItemName", GameHelper::GetItemName(item->id, item->subType, CapitalType::Item, /*needColor=*/true));
    GameHelper::ShowItemData(row["IconItem"], *item, {.isShowName = false, .isShowCount = true, .isShowTips = true});
    const ConfigCapital* price = goods->discountPrice();
    // Points goods show a bare price and stop here, without list price, discount badge, limit or
    // sold-out mark.
    if (_tabType == ScoreMall) {
        if (price) row.Text("MatericalCount", TextOf(CommonText::kScore, price->count.value));
        return;
    }
    if (const ConfigCapital* listPrice = goods->originalPrice()) {
        ShowCost(row["OriginalPriceIcon"], row["OriginalPriceCount"], *listPrice);
    }
    mall::ShowGoodsPrice(row, *goods, kDealtRow);
    // The badge sprite is named by the discount number: a discount of 8 picks DiscountPrice8.
    row.Text("LimitLabel", TextOf(kRowLimit, goods->buyCount(), goods->maxBuyCount()))
        .Sprite("DiscountPrice", Format("DiscountPrice{0}", goods->discount()))
        .Show("SellOut", goods->isSoldOut());
}

void MysteryMallPanel::ShowCapital() {
    if (!_mysteryPage) return;
    mall::ShowCurrency(_mysteryPage["MaterialIcon"], _mysteryPage["MaterialNumLab"], _needCapital);
    _mysteryPage.Text("ScoreLab", TextOf(kPoints, MainPlayer()->GetMoney(MoneyType::MysteryMall)));
}

void MysteryMallPanel::ShowScoreCapital() {
    if (!_scorePage) return;
    _scorePage.Hide("MaterialGroup").Text("ScoreLab", TextOf(kPoints, MainPlayer()->GetMoney(MoneyType::MysteryMall)));
}

void MysteryMallPanel::UpdateMoney(MoneyType type) {
    // The dealt rows follow every money they are priced in, whatever the currency line shows, and also under the
    // mine tab, which leaves the mystery page on show.
    if (_mysteryPage) mall::ShowPricesIn(_mysteryPage["ScrollView/Grid"], type, kDealtRow);
    if (!_needCapital || _needCapital->type != CapitalType::Money) return;
    if (mall::IsCurrency(_needCapital, type)) ShowCapital();
    if (type == MoneyType::MysteryMall && _tabType == ScoreMall) ShowScoreCapital();
}

// Shows the price of the next refresh and the count against the limit: at 2 made with a limit of
// 5, the text gets the later price, 2 and 5. If a table row or its price is lacking, the old text
// stays.
void MysteryMallPanel::ShowRefresh() {
    if (!_mysteryPage) return;
    const u64 made = RefreshesMade();
    const DCDynamicEx* costRow = RefreshCostRow(made);
    const DCDynamic* limitRow = RefreshLimitRow();
    const ConfigCapital* cost = costRow ? costRow->firstCapitals.GetCapital() : nullptr;
    if (!cost || !limitRow) return;
    _mysteryPage.Sprite("RefreshNeedIcon", GameHelper::GetItemIcon(*cost, /*isSmall=*/true))
        .Text("RefreshNeedCount", TextOf(kRefreshCost, cost->count.value, made, RefreshLimit(*limitRow)));
}

// Count and table rows are read again at the click, since the text on screen may be older. The
// limit is tested before the cost, so at the limit the player gets no prompt about lacking items.
void MysteryMallPanel::OnRefresh() {
    const u64 made = RefreshesMade();
    const DCDynamicEx* costRow = RefreshCostRow(made);
    const DCDynamic* limitRow = RefreshLimitRow();
    if (!costRow || !limitRow || made >= RefreshLimit(*limitRow)) return;
    if (MainPlayer()->itemContainer().CheckItemByList(costRow->firstCapitals, /*isPrompt=*/true)) {
        MallManager::Inst().SendRefreshMall(_mallID);
    }
}

void MysteryMallPanel::OnBuy(Ref<Node> row) {
    mall::StartPurchase(OmbrixParamBinder::GetParam<GoodsPtr>(row, 0), /*checkWholeCondition=*/true);
}

void MysteryMallPanel::OnAllBuy() {
    if (!_mysteryPage) return;
    // The whole limit of each goods, each judged by the shop on its own: goods partly bought are refused.
    ForEachRow(_mysteryPage["ScrollView/Grid"], [](Row row, int) {
        // Rows left over from a longer list have lost their goods and are skipped.
        if (const GoodsPtr goods = OmbrixParamBinder::GetParam<GoodsPtr>(row, 0)) {
            MallManager::Inst().BuyGoods(goods->mallID(), goods->id(), goods->maxBuyCount());
        }
    });
}

void MysteryMallPanel::BuyGoods(u16 goodsID) {
    const MallData* mall = MallManager::Inst().GetMallData(_mallID);
    if (!mall) return;
    if (_mysteryPage) {
        const ui::View grid = _mysteryPage["ScrollView/Grid"];
        for (int index = 0; index < grid->childCount(); ++index) {
            const Row row = grid.Child(index);
            const GoodsPtr bound = OmbrixParamBinder::GetParam<GoodsPtr>(row, 0);
            // The bound goods serve to find the row; what it then shows comes from the manager's
            // current data for the same id.
            const GoodsPtr goods = MallManager::Inst().GetGoodsData(mall->tabType(), goodsID);
            if (!bound || bound->id() != goodsID || !goods) continue;
            row.Show("LimitLabel", goods->isLimitBuy());
            if (goods->isLimitBuy())
                row.Text("LimitLabel", TextOf(CommonText::kBoughtOfLimit, goods->buyCount(), goods->maxBuyCount()));
            row.Show("SellOut", goods->isSoldOut());
            if (goods->isSoldOut()) ShowGoodsList();  // the sold-out goods move to the end
            // ShowGoodsList may just have bound the rows to other goods, so the search must not go
            // on.
            break;
        }
    }
    ShowCapital();
}

void MysteryMallPanel::TimeSendMallGoods(u32 groupID) {
    // The shop of the tab selected when the request goes.
    _refreshTimes.OnTrigger(groupID, [this] { DelayRefreshMall(); });
}

void MysteryMallPanel::DelayRefreshMall() {
    MallManager::Inst().RequestMallList(_mallID);
}

void MysteryMallPanel::RefreshMall(MallTabType) {
    // The answer's tab type is not looked at: the shown tab is redrawn from the manager's lists,
    // even when the answer was for another shop.
    ShowMysterMall();
}

void MysteryMallPanel::OnLastTime() {
    if (!_mysteryPage) return;
    _mysteryPage.Text("TimeLab", TextOf(kNextDeal, mall::TimeToRefresh(_refreshTimes.groupID())));
}

}  // namespace ombrix
