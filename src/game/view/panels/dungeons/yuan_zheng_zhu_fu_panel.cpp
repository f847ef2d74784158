// The two offers on the expedition's road: the blessing spirits and the scholar.

#include "game/view/panels/dungeons/yuan_zheng_zhu_fu_panel.h"

#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/view/panels/dungeons/expedition_line_up.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using expedition::Request;

using B = ExpeditionAskBuff;

constexpr TextId kTakeBlessing{685};
/// The offers that mean none, and one taken.
constexpr u32 kOfferTaken = 1;

// Holds both the size of each bonus and the choice made, told apart by the subtype.
u32 Buff(B subtype) {
    return MainNumerical(NumericalType::ExpeditionAskBuff, subtype);
}

// There is one counter, so refreshes made for either blessing raise the price of both.
u32 Refreshes() {
    return MainNumerical(NumericalType::MiscNumerical, MiscType::ExpeditionAskBuffRefresh);
}

/// The diamonds of the next refresh: one base more after every two. Null without the price row.
std::optional<ConfigCapital> RefreshPrice() {
    const DCDynamic* row = DataConfigFactory::GetDynamic(DynamicDataType::ExpeditionPriceData, 1);
    if (!row) return std::nullopt;
    ConfigCapital price;
    price.type = CapitalType::Money;
    price.subType = ToNumber(MoneyType::Diamond);
    // The integer division makes the steps: with a base of 10, refreshes 0 and 1 cost 10 each, 2
    // and 3 cost 20, and at a count of 5 the price is 10 * (2 + 1) = 30.
    price.count = row->dataValue * (Refreshes() / 2 + 1);
    return price;
}

const MallData* Caravan() {
    return MallManager::Inst().GetMallData(MallID::YuanZhengMystery);
}

}  // namespace

// The blessing

void YuanZhengZhuFuPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _firstBuff = args.Get<bool>(0);
    // The order must match `_attrList`, since a card's index picks its bonus here and its
    // attribute name there.
    _list = _firstBuff ? std::array{B::HP, B::DC, B::DEF} : std::array{B::HP2, B::DC2, B::DEF2};
    ForEachRow(panel()["BuffGroup"],
               [this](Row card, int index) { card.OnClick(this, [this, index] { OnClickBuff(index); }); });
    ShowBuffs();
    ShowPrice();
    panel()
        .OnClick("MaskBg", this, [] { UIManager::Inst().ClosePanel(PanelEnum::YuanZhengZhuFuPanel, true); })
        .OnClick("RefreshBtn", this, [this] { OnRefresh(); });
    Listen<EventTypes::UpdateNumerical>(&YuanZhengZhuFuPanel::UpdateNumerical);
}

u32 YuanZhengZhuFuPanel::Chosen() const {
    // Each blessing records its choice under its own subtype, so taking one leaves the other open.
    return Buff(_firstBuff ? B::Select : B::Select2);
}

void YuanZhengZhuFuPanel::ShowBuffs() {
    const u32 chosen = Chosen();
    ForEachRow(panel()["BuffGroup"], [this, chosen](Row card, int index) {
        if (index >= static_cast<int>(_list.size())) return;
        const B buff = _list[index];
        const bool isChosen = chosen == ToNumber(buff);
        // The bonus is kept in hundredths of a percent: 1500 reads "+15%", and 1250 reads "+12%"
        // because the division drops the rest.
        card.Text("addLabel", Format("{0}+{1}%", GameHelper::GetAttrName(_attrList[index]), Buff(buff) / 100))
            .Show("Select", isChosen)
            .Tint("", GameHelper::GetEnableColor(chosen == 0 || isChosen));
    });
    panel().Show("RefreshBtn/Diabled", chosen != 0);
}

void YuanZhengZhuFuPanel::ShowPrice() {
    // Without a price the label keeps the text it has.
    if (const auto price = RefreshPrice()) panel().Text("RefreshCount", price->count.value);
}

void YuanZhengZhuFuPanel::OnClickBuff(int index) {
    // Once a card is taken, further clicks do nothing. The bound keeps a card beyond the three
    // offers from reading past the arrays.
    if (Chosen() != 0 || index >= static_cast<int>(_list.size())) return;
    const B buff = _list[index];
    // The callback copies `buff` and does not capture the panel, so confirming does not depend on
    // the panel still being open. Nothing is redrawn here: the choice shows when the numerical
    // changes.
    Remind({.type = ReminderType::TwoButton,
            .msg = TextOf(kTakeBlessing, GameHelper::GetAttrName(_attrList[index])),
            .value = ToNumber(buff),
            .confirmCallback = [buff](const Args&) { Request(NumericalType::ExpeditionAskBuff, buff, 0); }});
}

void YuanZhengZhuFuPanel::OnRefresh() {
    const auto price = RefreshPrice();
    const Ref<PlayerUnit> player = MainPlayer();
    if (!price || !player || !player->itemContainer().CheckItem(&*price, true)) return;
    // The last argument names the blessing to refresh, 0 for the first and 1 for the second.
    Request(NumericalType::MiscNumerical, MiscType::ExpeditionAskBuffRefresh, _firstBuff ? 0 : 1);
}

void YuanZhengZhuFuPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type == NumericalType::MiscNumerical && subType == MiscType::ExpeditionAskBuffRefresh) ShowPrice();
    // The bonuses and the choice share this type, so one redraw covers a new offer as well as a
    // card just taken.
    if (type == NumericalType::ExpeditionAskBuff) ShowBuffs();
}

// The scholar

void YuanZhengShuShengPanel::OnStart(const Args&) {
    _goodsID = MainNumerical(NumericalType::MiscNumerical, MiscType::ExpeditionAskGoodsID);
    ShowOffer();
    panel().OnClick("CloseMask", this, [] { UIManager::Inst().ClosePanel(PanelEnum::YuanZhengShuShengPanel, true); });
    Listen<EventTypes::BuyGoods>(&YuanZhengShuShengPanel::BuyGoods);
    Listen<EventTypes::UpdateNumerical>(&YuanZhengShuShengPanel::UpdateNumerical);
}

void YuanZhengShuShengPanel::ShowOffer() {
    const MallData* mall = Caravan();
    const GoodsPtr goods = mall ? MallManager::Inst().GetGoodsData(mall->tabType(), _goodsID) : nullptr;
    // Goods that cannot be found leave the panel as it was, and the buy button is bound only after
    // this point.
    if (!goods || !goods->itemData()) return;
    GameHelper::ShowItemData(panel()["IconItem"], *goods->itemData(), {.isShowName = false, .isShowCount = true});
    const auto showPrice = [this](std::string_view icon, std::string_view count, const ConfigCapital* price) {
        // Goods may lack either price; its icon and count are then left alone.
        if (price) ShowCost(panel()[icon], panel()[count], *price);
    };
    showPrice("OriginalPriceIcon", "OriginalPriceCount", goods->originalPrice());
    showPrice("DiscountPriceIcon", "DiscountPriceCount", goods->discountPrice());
    panel().OnClick("ConfirmBtn", this, [this] { OnBuy(); });
}

void YuanZhengShuShengPanel::OnBuy() {
    // The id is read at the click, so the purchase follows a changed offer. The panel closes in
    // `BuyGoods`, not here.
    if (const MallData* mall = Caravan()) MallManager::Inst().BuyGoods(mall->mallCfg()->id, _goodsID, 1);
}

void YuanZhengShuShengPanel::BuyGoods(u16 goodsID) {
    // Other goods bought meanwhile do not close the offer.
    if (goodsID == _goodsID) Close();
}

void YuanZhengShuShengPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type != NumericalType::MiscNumerical || subType != MiscType::ExpeditionAskGoodsID) return;
    // A new offer replaces the one on show, so that buying takes what is drawn.
    _goodsID = MainNumerical(NumericalType::MiscNumerical, MiscType::ExpeditionAskGoodsID);
    // Values above 1 are goods ids; 0 means no offer and 1 a taken one, and both close the panel.
    if (_goodsID > kOfferTaken) return ShowOffer();
    Close();
}

}  // namespace ombrix
