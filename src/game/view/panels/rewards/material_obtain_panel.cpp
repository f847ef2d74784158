/*
 * Shows where an item or currency can be obtained, as a list of links, and offers to buy it when a
 * mall sells it. Opening stores the request, asks for the mall list, draws the links and picks
 * goods, preferring the bound-diamond mall over the diamond one. The chosen goods and the count
 * drive the buy form: changing the count redraws the total, and a finished purchase may lower the
 * count or switch to the other mall. Without chosen goods the form is hidden and the card is
 * shorter.
 */
#include "game/view/panels/rewards/material_obtain_panel.h"

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// The request carries the count in 16 bits.
constexpr i64 kMostPerPurchase = 65'535;
constexpr int kHeightWithBuyForm = 635;
constexpr int kHeightWithout = 415;

u64 Balance(MoneyType type) {
    return GameHelper::GetMaterialCount(0, type, CapitalType::Money);
}

// Gives goods only if they carry a discount price, so code holding a non-null result can
// dereference that price without a further check.
GoodsPtr GoodsIn(MallID mallID, u32 itemID) {
    MallManager& malls = MallManager::Inst();
    const MallData* mall = malls.GetMallData(mallID);
    if (!mall) return nullptr;
    const GoodsPtr goods = malls.GetGoodsData(mall->tabType(), malls.GetItemGoodsID(mall->mallType(), itemID));
    return goods && goods->discountPrice() ? goods : nullptr;
}

bool HasMall(MallID mallID) {
    return MallManager::Inst().GetMallData(mallID) != nullptr;
}

/// Entries are "text|Panel|tab", the tab being optional.
std::vector<OutputData> ParseSources(std::string_view configs) {
    std::vector<OutputData> sources;
    StringDataParser::Parse(configs, ";|", [&](const StringDataParser::Pieces& fields) {
        // An entry needs at least a text and a target; shorter ones are dropped.
        if (fields.size() < 2) return;
        // A target that doesn't end in "Panel", or isn't a known panel name, becomes
        // PanelEnum::None, and the entry is still listed with its text.
        const auto panel = fields[1].ends_with("Panel") ? ParseEnum<PanelEnum>(fields[1]) : std::nullopt;
        sources.push_back({fields[0], panel.value_or(PanelEnum::None), StringExtension::ToInt32(ValueAt(fields, 2))});
    });
    return sources;
}

}  // namespace

void MaterialObtainPanel::Describe(ClassBuilder<MaterialObtainPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSubTen", &MaterialObtainPanel::OnSubTen)
        .Handler("OnSubOne", &MaterialObtainPanel::OnSubOne)
        .Handler("OnAddOne", &MaterialObtainPanel::OnAddOne)
        .Handler("OnAddTen", &MaterialObtainPanel::OnAddTen)
        .Handler("OnBuy", &MaterialObtainPanel::OnBuy)
        .Handler("OnOpenChargePanel", &MaterialObtainPanel::OnOpenChargePanel);
}

void MaterialObtainPanel::OnCreate() {
    _countInput = Find<ui::TextInput>("Panel/BuyGroup/SelectCountComponent/Label");
    _countInput->SetOnChange(this, [this] { OnChange(); });
}

void MaterialObtainPanel::OnStart(const Args& args) {
    // Without arguments there is nothing to look up, so neither drawing nor listening starts.
    if (args.empty()) return;
    _id = args.Get<u32>(0);
    _subType = args.Get<u32>(1);
    _type = args.Get(2, CapitalType::Item);
    // May be null when no panel was given to return to; OnSkipPanel tests for that.
    _returnPanel = args[3].AsRecord<PanelData>();
    // A count of 0 becomes 1 and 70,000 becomes 65,535, which is the range SetCount keeps as well.
    _count = std::clamp<i64>(args.Get<i64>(4), 1, kMostPerPurchase);

    // Plain money has a panel of its own. The redirect comes before the mall request and the
    // listeners, so this panel does no further work.
    if (_type == CapitalType::Money && _subType == ToNumber(MoneyType::Money)) {
        Close();
        return OpenPanel(PanelEnum::ExchangeMoneyPanel);
    }
    MallManager::Inst().RequestMallList(MallID::BindDiamond);
    ShowData();
    Listen<EventTypes::RefreshMall>(&MaterialObtainPanel::RefreshMall);
    Listen<EventTypes::BuyGoods>(&MaterialObtainPanel::BuyGoods);
}

void MaterialObtainPanel::ShowData() {
    panel()
        .Sprite("IconItem", GameHelper::GetQualityRes(GameHelper::GetItemQuality(_id, _subType, _type)))
        .Sprite("IconItem/Icon", GameHelper::GetItemIcon(_id, _subType, _type, /*isSmall=*/true))
        .Text("IconNameLab", GameHelper::GetItemName(_id, _subType, _type, /*needColor=*/true));

    // ShowData may run again, and without clearing, the links would be added a second time.
    ClearRows(panel()["LinkGroup"]);
    for (const OutputData& source : Sources()) {
        AddRow(panel()["LinkGroup"], "LinkLabel", UIPrefabType::Common)
            .Text("", Format("[u]{0}[-]", source.desc))
            .OnClick(this, [this, source] { OnSkipPanel(source); });
    }
    // Only items with a configuration row are looked up in the malls.
    if (_type == CapitalType::Item && DataConfigFactory::GetItem(_id)) ChooseGoods();
    ShowBuyForm();
}

// Items carry their sources ready made; other types keep them as text in a UI configuration row,
// which is parsed on each call. A missing row gives an empty list.
std::vector<OutputData> MaterialObtainPanel::Sources() const {
    if (_type == CapitalType::Item) {
        const DCItemEx* item = DataConfigExtraFactory::GetItemEx(_id);
        return item ? item->outputs : std::vector<OutputData>();
    }
    const DCUiConfig* row = DataConfigFactory::GetUiConfig(_type, _subType);
    return ParseSources(row ? row->configs : "");
}

void MaterialObtainPanel::OnSkipPanel(const OutputData& source) const {
    GameHelper::OpenOutput(source);
    if (_returnPanel) UIManager::Inst().SetNeedReturnPanel(source.panel, _returnPanel->panel, _returnPanel->args);
}

void MaterialObtainPanel::OnOpenChargePanel() {
    UIManager::Inst().CloseAllPanel();
    OpenRecharge();
}

// Takes goods from the bound-diamond mall if it sells the item, otherwise from the diamond mall.
// It then changes to the diamond goods if the player can't pay for the wanted count: at 50 each, 3
// pieces cost 150, so a balance of 100 causes the change.
void MaterialObtainPanel::ChooseGoods() {
    if (!HasMall(MallID::BindDiamond) || !MainPlayer()) return;
    if (!_goodsData) _goodsData = GoodsIn(MallID::BindDiamond, _id);
    if (!_goodsData) _goodsData = GoodsIn(MallID::Diamond, _id);
    if (!_goodsData || !HasMall(MallID::Diamond)) return;

    const u64 total = UnitPrice() * _count;
    // A copy, because the count is replaced by the total and the goods' own price must stay as it
    // is.
    ConfigCapital cost = *_goodsData->discountPrice();
    cost.count = SaturateCast<u32>(total);
    // A total above 32 bits is saturated and so differs from cost.count; it is treated as not
    // affordable instead of being checked with a figure too small.
    if (total != cost.count || !MainPlayer()->itemContainer().CheckItem(&cost, /*isPrompt=*/false)) {
        // This may give null if the diamond mall doesn't sell the item, and ShowBuyForm then hides
        // the form.
        _goodsData = GoodsIn(MallID::Diamond, _id);
    }
}

void MaterialObtainPanel::ShowBuyForm() {
    const ui::View form = panel()["BuyGroup"].Show("", _goodsData != nullptr);
    ResizeCard(panel(), _goodsData ? kHeightWithBuyForm : kHeightWithout);
    if (!_goodsData) return;
    const ConfigCapital& price = *_goodsData->discountPrice();
    ShowCost(form["MoneyIcon"], form["MoneyLabel"], price);
    ShowPriceData();
}

void MaterialObtainPanel::ShowPriceData() {
    _countInput->SetValue(std::to_string(_count));
    if (!_goodsData) return;
    ShowCost(panel()["BuyGroup/TotalMoneyIcon"], panel()["BuyGroup/TotalMoneyLabel"], *_goodsData->discountPrice(),
             {.amount = UnitPrice() * _count});
}

// Returns 64 bits, so that a 32-bit price times a count of up to 65,535 can't overflow.
u64 MaterialObtainPanel::UnitPrice() const {
    return _goodsData ? _goodsData->discountPrice()->count.value : 0;
}

void MaterialObtainPanel::SetCount(i64 count) {
    _count = std::clamp<i64>(count, 1, kMostPerPurchase);
    ShowPriceData();
}

// Raises the count only if the balance covers the new total, and otherwise leaves it unchanged.
// With a price of 10, a count of 2 and 25 bound diamonds, one more would cost 30: the 25 still buy
// one, so they are the balance compared, and the step is refused.
void MaterialObtainPanel::AddCount(u32 more) {
    const u64 bound = Balance(MoneyType::BindDiamond);
    const u64 total = UnitPrice() * (_count + more);
    // Single steps stay with bound diamonds for as long as those buy one at all.
    const bool paysInBound = bound >= (more == 1 ? UnitPrice() : total);
    if ((paysInBound ? bound : Balance(MoneyType::Diamond)) >= total) SetCount(_count + more);
}

void MaterialObtainPanel::OnChange() {
    // The typed number passes through the clamp, and the result is written back into the field: 0
    // turns into 1.
    SetCount(StringExtension::ToUInt32(_countInput->value()));
}

void MaterialObtainPanel::OnBuy() {
    if (_goodsData) MallManager::Inst().BuyGoods(_goodsData->mallID(), _goodsData->id(), _count);
}

// After a purchase of the chosen goods, brings the count down to what the remaining balance can
// pay. Other goods, other currencies and a balance that still covers the total leave the form as
// it is.
void MaterialObtainPanel::BuyGoods(u16 goodsID) {
    if (!_goodsData || _goodsData->id() != goodsID || _goodsData->discountPrice()->type != CapitalType::Money) return;
    const MoneyType money = MoneyTypeOf(*_goodsData->discountPrice());
    const bool isBound = money == MoneyType::BindDiamond;
    if ((!isBound && money != MoneyType::Diamond) || Balance(money) >= UnitPrice() * _count) return;

    // The price can't be 0 here: the check above returned unless the balance was below price times
    // count. With 70 left, a price of 20 and a count of 5, the total of 100 is too much and 3
    // remain affordable.
    const u64 affordable = Balance(money) / UnitPrice();
    if (affordable == 0 && isBound) {
        if (!HasMall(MallID::Diamond)) return;
        // Bound diamonds no longer buy a single piece, so the diamond goods take over, and the
        // line below sets the count to 1.
        _goodsData = GoodsIn(MallID::Diamond, _id);
    }
    _count = std::max<u64>(1, affordable);
    ShowBuyForm();
}

}  // namespace ombrix
