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

constexpr TextId kBoughtOfLimit{351};
constexpr TextId kCurrencySources{592};
/// The shops that may have a tab here.
constexpr u16 kFirstTabMall = 1;
constexpr u16 kLastTabMall = 19;
constexpr u32 kScoreTick = 1'000;

constexpr std::string_view kGoodsView = "ItemListGroup/ScrollView";

bool SoldOut(const GoodsData& goods) {
    return goods.maxBuyCount() != 0 && goods.buyCount() >= goods.maxBuyCount();
}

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
    CancelTimer(_refreshTimer);
    _refreshTimes.Stop();
}

void MallPanel::InitMallTabs() {
    int index = 0;
    for (u16 id = kFirstTabMall; id <= kLastTabMall; ++id) {
        const DCMall* shop = DataConfigFactory::GetMall(id);
        if (!shop || !shop->display) continue;
        if (_curMallID == 0) _curMallID = id;
        const Row tab = ReuseRow(_tabGroup, index++, "MallTabItem");
        tab.Checked("", id == _curMallID).Text("Label", shop->name).Text("SelectLabel", shop->name);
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
    _linkLabel.Text("", TextPart(kCurrencySources, OmbrixParamBinder::GetParam<i32>(tab, 1)));
}

void MallPanel::ShowMall() {
    _goodsGroup->SetActive(false);
    const DCMall* shop = DataConfigFactory::GetMall(_curMallID);
    if (!shop) return;
    if (!shop->canRefresh) {
        ShowGoodsList();
        return;
    }
    MallManager::Inst().RequestMallList(_curMallID);
    _refreshTimes.Start(*shop);
}

void MallPanel::ShowGoodsList() {
    _needCapital = nullptr;
    panel().Find<ui::ScrollView>(kGoodsView)->ResetPosition();
    const GoodsList goods = mall::ShownGoods(_curMallID, _goodsGroup, &MallManager::SortGoodsList);
    if (goods.empty()) return;
    _needCapital = mall::FillGoodsRows(_goodsGroup, "MallGoodsItem", goods, "BuyBtn", this, &MallPanel::ShowMallGoods,
                                       [this](Ref<Node> button) { OnBuy(button); });
    if (const auto list = _goodsGroup.Find<ui::Grid>("")) list->Reposition();
    ShowCapital();
}

void MallPanel::ShowMallGoods(const GoodsPtr& goods, Row row) {
    const ConfigCapital* item = goods ? goods->itemData() : nullptr;
    const DCItem* itemRow = item ? DataConfigFactory::GetItem(item->id) : nullptr;
    if (!itemRow) return;

    mall::ShowGoodsItem(row, *item, *itemRow);
    if (const ConfigCapital* price = goods->discountPrice()) {
        row.Sprite("NeedMaterialIcon", GameHelper::GetItemIcon(*price, /*isSmall=*/true)).Text("NeedNumLab", price->count.value);
    }
    const bool soldOut = goods->maxBuyCount() != 0 && goods->buyCount() == goods->maxBuyCount();
    row.Show("BuyBtn", !soldOut).Show("SellOut", soldOut);

    const ConfigCapital* condition = mall::Condition(*goods);
    const bool met = mall::MeetsCondition(*goods);
    const bool hasLeft = goods->maxBuyCount() != 0 && goods->buyCount() < goods->maxBuyCount();
    std::string line;
    if (!met && condition) {
        line = mall::ConditionLine(*condition, mall::ConditionWords::Main);
    } else if (met && goods->isLimitBuy()) {
        line = TextOf(kBoughtOfLimit, goods->buyCount(), goods->maxBuyCount());
    }
    row.Show("limitLabel", !met || hasLeft).Text("limitLabel", line);

    OmbrixParamBinder::BindParams(row["IconItem"], {u32{item->id}});
    row.OnClick("IconItem", [](Ref<Node> icon) { mall::OpenTips(icon); });
}

void MallPanel::ShowCapital() {
    mall::ShowCurrency(_materialIcon, _materialLabel, _needCapital);
}

void MallPanel::UpdateMoney(MoneyType type) {
    if (mall::IsCurrency(_needCapital, type)) ShowCapital();
}

void MallPanel::BuyGoodsSuccess(u16 goodsID) {
    const MallData* mall = MallManager::Inst().GetMallData(_curMallID);
    if (!mall) return;
    for (int index = 0; index < _goodsGroup->childCount(); ++index) {
        const Row row = _goodsGroup.Child(index);
        if (OmbrixParamBinder::GetParam<u32>(row, 0) != goodsID) continue;
        const GoodsPtr goods = MallManager::Inst().GetGoodsData(mall->tabType(), goodsID);
        if (goods && SoldOut(*goods)) {
            ShowMall();  // the sold-out goods move to the end
        } else {
            ShowMallGoods(goods, row);
        }
        return;
    }
}

void MallPanel::RefreshMall(MallTabType tab) {
    const MallData* mall = MallManager::Inst().GetMallData(_curMallID);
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
    const std::string countdown = mall::RefreshCountdown(_refreshTimes.groupID());
    if (countdown.empty()) return;  // no refresh times yet: the line stays as it is
    _scoreLabel.Text("", countdown);
    // Renews itself while the guild gifts are shown; the tick after a switch shows the other tab's line and stops.
    CancelTimer(_refreshTimer);
    _refreshTimer = After(kScoreTick, &MallPanel::ShowScore);
}

void MallPanel::OnBuy(Ref<Node> button) {
    mall::StartPurchase(OmbrixParamBinder::GetParam<GoodsPtr>(button, 0), /*checkWholeCondition=*/false);
}

void MallPanel::OnGetMaterial() {
    if (!_needCapital) return;
    OpenPanel(PanelEnum::MaterialObtainPanel,
              {u32{_needCapital->id}, u32{_needCapital->subType}, _needCapital->type});
}

void MallPanel::OnClose() {
    UIManager::Inst().ClosePanel(PanelEnum::MallPanel, true);
}

}  // namespace ombrix
