/*
 * Lets the player pick a count of one article and buy it. `OnStart` works out the largest count,
 * then the buttons and the typed number both go through `SetCount`, which limits the count and
 * redraws the total. `_buyMax` is worked out once, at the start. The article is kept only if its
 * item and price are present, so the other methods use both without a check.
 */
#include "game/view/panels/dialogs/buy_panel.h"

#include "engine/core/string_extension.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kSoldOut{420};
/// The request carries the count in 16 bits.
constexpr u64 kMostPerPurchase = 65'535;

/// What both the player's purse and the purchase limit allow.
i64 MostToBuy(const GoodsData& goods) {
    const ConfigCapital& price = *goods.discountPrice();
    // A price of zero gives zero here, which also avoids dividing by it.
    const u64 affordable = price.count == 0 ? 0 : GameHelper::GetMaterialCount(price) / price.count;
    const i64 most = std::min(affordable, kMostPerPurchase);
    // A maximum of 0 means no purchase limit. With 100 in the purse and a price of 30 the player
    // can afford 3; if 3 of 5 are already bought, the limit cuts that to 2.
    return goods.maxBuyCount() == 0 ? most : std::min(most, i64{goods.maxBuyCount()} - goods.buyCount());
}

std::string LimitText(const GoodsData& goods) {
    return goods.isSoldOut() ? TextOf(kSoldOut)
                             : TextOf(CommonText::kBoughtOfLimit, goods.buyCount(), goods.maxBuyCount());
}

}  // namespace

void BuyPanel::Describe(ClassBuilder<BuyPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSubTen", &BuyPanel::OnSubTen)
        .Handler("OnSubOne", &BuyPanel::OnSubOne)
        .Handler("OnAddOne", &BuyPanel::OnAddOne)
        .Handler("OnAddTen", &BuyPanel::OnAddTen)
        .Handler("OnBuy", &BuyPanel::OnBuy);
}

void BuyPanel::OnCreate() {
    _countInput = Find<ui::TextInput>("Panel/BuyGroup/SelectCountComponent/Label");
    _countInput->SetOnChange(this, [this] { OnChange(); });
}

void BuyPanel::OnStart(const Args& args) {
    const auto goods = args.Get<GoodsPtr>(0);
    if (!goods || !goods->itemData() || !goods->discountPrice()) return;
    _goodsData = goods;
    // Has to come before `SetCount`, which limits the count by it.
    _buyMax = MostToBuy(*goods);
    ShowGoods();
    SetCount(1);
}

void BuyPanel::ShowGoods() {
    const ConfigCapital& item = *_goodsData->itemData();
    GameHelper::ShowItemData(panel()["IconItem"], item);
    panel()
        .Text("IconNameLab", GameHelper::GetItemName(item, /*needColor=*/true))
        .Show("LimitCount", _goodsData->isLimitBuy())
        .Text("LimitCount", LimitText(*_goodsData));
    if (const DCItem* row = DataConfigFactory::GetItem(item.id)) {
        panel().Text("DescLabel", GameHelper::GetColorText(row->desc, TextColor::kNeutral));
    }
}

void BuyPanel::SetCount(i64 count) {
    if (!_goodsData) return;
    // With a maximum of 2, asking for 11 gives 2 and asking for -9 gives 1; a maximum of 0 also
    // gives 1.
    _count = std::max<i64>(1, std::min(count, _buyMax));
    _countInput->SetValue(std::to_string(_count));
    const ConfigCapital& price = *_goodsData->discountPrice();
    ShowCost(panel()["BuyGroup/TotalMoneyIcon"], panel()["BuyGroup/TotalMoneyLabel"], price,
             {.amount = static_cast<u64>(_count * price.count.value)});
}

void BuyPanel::OnChange() {
    SetCount(StringExtension::ToUInt32(_countInput->value()));
}

void BuyPanel::OnBuy() {
    // The panel stays open when `BuyGoods` returns false.
    if (_goodsData && MallManager::Inst().BuyGoods(_goodsData->mallID(), _goodsData->id(), _count)) Close();
}

}  // namespace ombrix
