/*
 * Runs a shop whose two kinds of goods share one grid of rows. Tab 0 lists the mall's goods, and
 * the tabs after it list slices of the orange equipment exchange. A tab click reaches ShowTab,
 * which chooses ShowMall or ShowExchangeList, and event handlers check _curSelectIdx before they
 * treat rows as mall goods. _needCapital keeps the first price found, and ShowCapital shows it as
 * the shop's currency. Mall goods may arrive late: ShowMall requests a missing list, and
 * RefreshMall draws it when it comes.
 */
#include "game/view/panels/shops/equip_mall_panel.h"

#include <algorithm>
#include <vector>

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/social/prompt_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/grid.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

// Levels 40, 60 and so on up to 360 have a tab, which makes (380 - 40) / 20 = 17 tabs with the
// indexes 1 to 17.
constexpr i32 START_LEVEL = 40;
constexpr u32 END_LEVEL = 380;  // the first level without a tab
constexpr u32 LEVEL_GAP = 20;
// The number of exchange entries per tab. Tabs are cut from the list by position and not by item
// level, so the list must hold ten entries for each level, in rising order.
constexpr i32 kPerTab = 10;
constexpr u16 kEquipMall = ToNumber(MallID::Equip);

constexpr TextId kLevelTab{64};
constexpr TextId kMallTab{346};
constexpr TextId kConditionWords{350};
constexpr TextId kBoughtOfLimit{351};
constexpr std::string_view kGain = TextColor::kEnough;
/// Worn slots past this one hold no gear whose power a new piece is weighed against.
constexpr u32 kLastWeighedSlot = 9;

constexpr std::string_view kGoodsView = "ItemListGroup/ScrollView";

std::string LevelText(u32 level) {
    return Format("Lv.{0}", level);
}

/// The part of the goods or exchange condition that the player lacks, worded; empty when it is met.
std::string UnmetCondition(const OmbrixDataFunc& conditions, const PlayerUnit& player) {
    const ConfigCapital* condition = conditions.GetCapital();
    // A missing condition counts as met. The check is silent here because it runs while rows are
    // drawn, not on a click.
    if (!condition || player.itemContainer().CheckItem(condition, /*isPrompt=*/false)) return {};
    return TextPart(kConditionWords, 0, condition->count.value);
}

/// The level from which exchange tabs show: the lowest level of the worn gear when all ten slots hold orange gear.
u32 TabThreshold() {
    const u32 lowest = GameHelper::GetEquipMinLevel(EquipType::Weapon, EquipType::EquipMax, EquipQuality::Orange);
    // Rounds down to a level that has a tab: 75 gives 75 / 20 * 20 = 60. Anything below 40 becomes
    // 40, so the first level tab shows.
    return lowest < u32{START_LEVEL} ? u32{START_LEVEL} : lowest / LEVEL_GAP * LEVEL_GAP;
}

}  // namespace

void EquipMallPanel::Describe(ClassBuilder<EquipMallPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnOpenEquipResolvePanel", &EquipMallPanel::OnOpenEquipResolvePanel);
}

void EquipMallPanel::OnCreate() {
    _tabGroup = panel()["PageListGroup/ScrollView/Grid"];
    _goodsGroup = panel()["ItemListGroup/ScrollView/Grid"];
    _materialIcon = panel()["MaterialIcon"];
    _materialLabel = panel()["MaterialNumLab"];
}

void EquipMallPanel::OnStart(const Args&) {
    // Reset before InitTabs, which compares each tab's index with it to set the check marks.
    _curSelectIdx = 0;
    if (!MainPlayer()) return;
    InitTabs();
    // Runs before ShowCapital, because drawing the goods is what sets _needCapital. If the goods
    // are still missing, RefreshMall calls ShowCapital again later.
    ShowTab();
    ShowCapital();
    AddPromptPoint(PromptType::EquipMall, panel()["TogglesGroup"].Child(0), 0, 0);
    Listen<EventTypes::UpdateItem>(&EquipMallPanel::UpdateItem);
    Listen<EventTypes::BuyGoods>(&EquipMallPanel::BuyGoodsSuccess);
    Listen<EventTypes::RefreshMall>(&EquipMallPanel::RefreshMall);
}

void EquipMallPanel::Destroy() {
    // The point was added in OnStart for a tab of this panel, so it must be taken back with the
    // panel.
    PromptManager::Inst().RemovePromptPoint(PromptType::EquipMall);
}

void EquipMallPanel::InitTabs() {
    // The mall tab is the grid's existing first child; the level tabs follow from index 1 on.
    const Row mallTab = _tabGroup.Child(0);
    mallTab.Text("Label", TextOf(kMallTab)).Text("SelectLabel", TextOf(kMallTab)).Checked("", true);
    OmbrixParamBinder::BindParams(mallTab, {i32{0}, u32{0}});
    mallTab.OnClick(this, [this](Ref<Node> tab) { OnChangeTab(tab); });

    const u32 threshold = TabThreshold();
    i32 index = 1;
    for (u32 level = START_LEVEL; level < END_LEVEL; level += LEVEL_GAP, ++index) {
        const Row tab = ReuseRow(_tabGroup, index, "MallTabItem");
        tab.Text("Label", TextOf(kLevelTab, level))
            .Text("SelectLabel", TextOf(kLevelTab, level))
            .Checked("", index == _curSelectIdx);
        // The index is bound to the tab because it is all that OnChangeTab gets to know about the
        // click.
        OmbrixParamBinder::BindParams(tab, {index});
        tab.OnClick(this, [this](Ref<Node> clicked) { OnChangeTab(clicked); });
        // Tabs below the threshold are created but hidden rather than skipped. Index and level
        // thus stay in step, and ShowExchangeList can work out the slice from the index alone.
        tab->SetActive(level >= threshold);
    }
    // Must come after the tabs are shown or hidden, so that the grid is laid out for their final
    // state.
    _tabGroup.Find<ui::Grid>("")->Reposition();
}

void EquipMallPanel::OnChangeTab(Ref<Node> tab) {
    const i32 picked = OmbrixParamBinder::GetParam<i32>(tab, 0);
    // A click on the current tab is ignored; drawing it again would throw the list back to the
    // top.
    if (picked == _curSelectIdx) return;
    _curSelectIdx = picked;
    ShowTab();
}

void EquipMallPanel::ShowTab() {
    if (_curSelectIdx == 0) {
        ShowMall();
    } else {
        ShowExchangeList();
    }
}

void EquipMallPanel::ShowMall() {
    panel().Find<ui::ScrollView>(kGoodsView)->ResetPosition();
    const MallData* mall = MallManager::Inst().GetMallData(kEquipMall);
    if (!mall) return;
    GoodsList goods = MallManager::Inst().GetGoodsList(mall->tabType());
    if (goods.empty()) {
        // An empty list is taken as not loaded yet. The grid is hidden meanwhile, so that rows of
        // an exchange tab do not remain under the mall tab.
        MallManager::Inst().RequestMallList(kEquipMall);
        _goodsGroup->SetActive(false);
        return;
    }
    MallManager::SortGoodsList(goods);
    _goodsGroup->SetActive(true);
    // Set once and then kept, so the currency display does not change with the tabs. Whichever tab
    // finds a price first decides it.
    if (!_needCapital) {
        // The list price of the first listed goods.
        const auto first = std::ranges::find_if(goods, [](const GoodsPtr& article) { return mall::IsListed(*article); });
        if (first != goods.end()) _needCapital = (*first)->originalPrice();
    }
    mall::FillGoodsRows(
        _goodsGroup, "EquipMallItem", goods, "BuyBtn", this,
        [this](const GoodsPtr& article, Row row) { ShowMallGoods(article, row); },
        [this](Ref<Node> button) { OnBuy(button); });
}

void EquipMallPanel::ShowMallGoods(const GoodsPtr& goods, Row row) const {
    const ConfigCapital* item = goods ? goods->itemData() : nullptr;
    const DCItem* itemRow = item ? DataConfigFactory::GetItem(item->id) : nullptr;
    const Ref<PlayerUnit> player = MainPlayer();
    // BuyGoodsSuccess may pass goods that are no longer found. The row then stays as it was.
    if (!itemRow || !player) return;

    mall::ShowGoodsItem(row, *item, *itemRow);
    // Items without a level of their own are shown as level 1.
    row.Text("IconLvLab", LevelText(std::max<u32>(1, itemRow->level)));
    ShowPrice(*goods, row);
    OmbrixParamBinder::BindParams(row["IconItem"], {u32{item->id}});
    row.OnClick("IconItem", [](Ref<Node> icon) { mall::OpenTips(icon); });

    const bool soldOut = goods->isSoldOut();
    row.Show("BuyBtn", !soldOut).Show("BuyMaxImg", soldOut);
    row.Show("Unmet", itemRow->level >= player->level());
    // One label serves two messages, and the unmet condition comes first. Only when nothing is
    // lacking does it show the count bought, and only for goods with a limit.
    std::string line = goods->mallGoodsCfgEx() ? UnmetCondition(goods->mallGoodsCfgEx()->needNumerical, *player) : "";
    if (line.empty() && goods->maxBuyCount() != 0) line = TextOf(kBoughtOfLimit, goods->buyCount(), goods->maxBuyCount());
    row.Text("limitLabel", line).Show("limitLabel", !soldOut);
}

void EquipMallPanel::ShowPrice(const GoodsData& goods, Row row) {
    // The list price is the number shown, beside the icon of what is paid.
    const ConfigCapital* listPrice = goods.originalPrice();
    // Goods without a discount price get only their amount written here.
    if (goods.discountPrice()) {
        mall::ShowGoodsPrice(row, goods, mall::kMainRow,
                             listPrice ? std::optional<u64>(listPrice->count.value) : std::nullopt);
    } else if (listPrice) {
        row.Text(mall::kMainRow.priceAmount, listPrice->count.value);
    }
}

void EquipMallPanel::ShowExchangeList() {
    panel().Find<ui::ScrollView>(kGoodsView)->ResetPosition();
    _goodsGroup->SetActive(true);
    const auto& list = PlayerManager::Inst().GetExchangeList(ExchangeType::OrangeEquip);
    std::vector<const DCExchange*> shown;
    // Tab 3 starts at 10 * (3 - 1) = 20 and covers the entries 20 to 29, or fewer where the list
    // ends. The tab index must be at least 1, which ShowTab ensures.
    const size_t first = static_cast<size_t>(kPerTab * (_curSelectIdx - 1));
    for (size_t index = first; index < list.size() && index < first + kPerTab; ++index) {
        const DCExchange* exchange = list[index];
        // ShowExchange dereferences both of these lookups without a check, so entries lacking
        // either must be dropped here. A dropped entry leaves its tab shorter and does not pull
        // one in from the next tab.
        if (DataConfigFactory::GetItem(exchange->id) &&
            DataConfigExtraFactory::GetExchangeEx(exchange->id, ToNumber(ExchangeType::OrangeEquip))) {
            shown.push_back(exchange);
        }
    }
    // Rows are loaded as the mall tab loads them, and those past the list are hidden and lose their goods.
    FillRows(_goodsGroup, "EquipMallItem", shown, Unbind("BuyBtn"),
             [this](Row row, const DCExchange* exchange) { ShowExchange(*exchange, row); });
}

// Needs an exchange with both an item row and exchange terms, as ShowExchangeList selects them.
void EquipMallPanel::ShowExchange(const DCExchange& exchange, Row row) {
    const DCItem& itemRow = *DataConfigFactory::GetItem(exchange.id);
    const DCExchangeEx& terms = *DataConfigExtraFactory::GetExchangeEx(exchange.id, ToNumber(ExchangeType::OrangeEquip));
    const Ref<PlayerUnit> player = MainPlayer();

    row.Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(itemRow.quality), 0))
        .Sprite("IconItem/Icon", itemRow.icon)
        .Text("IconItem/Count", "")
        .TextColor("IconName", kWhite)
        .Text("IconName", GameHelper::GetItemName(exchange.id, 0, CapitalType::Item, /*needColor=*/true))
        .Text("IconLvLab", LevelText(itemRow.level))
        .Show("Unmet", itemRow.level >= player->level());
    if (const ConfigCapital* material = terms.materials.GetCapital()) {
        if (!_needCapital) _needCapital = material;
        ShowCost(row["NeedMaterialIcon"], row["NeedNumLab"], *material);
    }

    // The label shows what the player lacks, or else the gain in power over the worn piece. It is
    // cleared first, since a reused row may hold an older text.
    std::string line = UnmetCondition(terms.needNumerical, *player);
    const bool isUnmet = !line.empty();
    row.Show("limitLabel", true).Text("limitLabel", line);
    if (!isUnmet && itemRow.type == ItemType::Equip) {
        const u32 slot = ToNumber(itemRow.subType);
        const ItemPtr worn = player->GetEquip(static_cast<EquipType>(slot));
        const DCItemEx* itemEx = DataConfigExtraFactory::GetItemEx(exchange.id);
        // An empty slot, or one past the last weighed, counts as 0, so the new piece's whole power
        // is its gain.
        const i32 wornPower = worn && slot <= kLastWeighedSlot ? GameHelper::CalculateFightPower(worn->attrs()) : 0;
        const i32 power = itemEx ? GameHelper::CalculateFightPower(itemEx->attributes) : 0;
        // Only a gain is shown: 1500 against a worn 1200 reads as 300, while an equal or weaker
        // piece leaves the label empty.
        if (wornPower < power) {
            GameHelper::SetTextColor(row.Find<ui::Label>("limitLabel"), kGain,
                                     TextOf(CommonText::kPower, power - wornPower));
        }
    }

    // Undoes what the mall tab may have left on a shared row, where sold-out goods hide the button
    // and show the mark instead.
    row.Show("BuyBtn", true).Hide("BuyMaxImg");
    // Bound as u16, the type that OnExchange reads back. This also replaces the goods that the
    // mall tab bound to the same button.
    OmbrixParamBinder::BindParams(row["BuyBtn"], {u16{exchange.id}});
    row.OnClick("BuyBtn", this, [](Ref<Node> button) { OnExchange(button); });
    OmbrixParamBinder::BindParams(row["IconItem"], {u32{exchange.id}});
    row.OnClick("IconItem", [](Ref<Node> icon) { mall::OpenTips(icon); });
}

void EquipMallPanel::ShowCapital() {
    mall::ShowCurrency(_materialIcon, _materialLabel, _needCapital);
    // The prompt on the link shows as long as the bag holds any orange equipment.
    panel().Show("LinkLabel/Prompt", !MainPlayer()->itemContainer().GetOrangeEquipDic().empty());
}

void EquipMallPanel::OnBuy(Ref<Node> button) {
    mall::StartPurchase(OmbrixParamBinder::GetParam<GoodsPtr>(button, 0), /*checkWholeCondition=*/false);
}

void EquipMallPanel::OnExchange(Ref<Node> button) {
    const u16 id = OmbrixParamBinder::GetParam<u16>(button, 0);
    // The terms are looked up again by id, so that the button needs to carry nothing but the id.
    const DCExchangeEx* terms = DataConfigExtraFactory::GetExchangeEx(id, ToNumber(ExchangeType::OrangeEquip));
    const Ref<PlayerUnit> player = MainPlayer();
    if (!terms || !player) return;
    const ItemContainer& bag = player->itemContainer();
    // The condition is checked before the materials, and a failure there skips the second check.
    // The player is thus prompted about one shortage at a time.
    if (bag.CheckItemByList(terms->needNumerical, /*isPrompt=*/true) && bag.CheckItemByList(terms->materials, true)) {
        bag.ExchangeItem(id, ExchangeType::OrangeEquip, false, 1, nullptr);
    }
}

void EquipMallPanel::BuyGoodsSuccess(u16 goodsID) {
    const MallData* mall = MallManager::Inst().GetMallData(kEquipMall);
    // Mall goods are drawn only under the mall tab: the exchange tabs share the rows.
    if (!mall || _curSelectIdx != 0) return;
    for (int index = 0; index < _goodsGroup->childCount(); ++index) {
        const Row row = _goodsGroup.Child(index);
        // Rows are matched by the goods id they carry, as their positions change with sorting.
        if (OmbrixParamBinder::GetParam<u32>(row, 0) != goodsID) continue;
        const GoodsPtr goods = MallManager::Inst().GetGoodsData(mall->tabType(), goodsID);
        if (goods && goods->isSoldOut()) {
            ShowMall();  // the sold-out goods move to the end
        } else {
            // Redrawing only this row keeps the scroll position, which ShowMall would reset.
            ShowMallGoods(goods, row);
        }
        return;
    }
}

void EquipMallPanel::RefreshMall(MallTabType tab) {
    const MallData* mall = MallManager::Inst().GetMallData(kEquipMall);
    // The test for an empty list also prevents a loop: ShowMall would answer an empty list with
    // another request, whose reply would lead back here.
    if (!mall || mall->tabType() != tab || MallManager::Inst().GetGoodsList(tab).empty()) return;
    if (_curSelectIdx == 0) ShowMall();
    // Needed under the other tabs too, since the currency display is visible whatever tab is open.
    ShowCapital();
}

void EquipMallPanel::UpdateItem(ItemUpdateType, u32 sn) {
    const ItemPtr item = MainPlayer()->itemContainer().GetItem(sn);
    // Only the exchange material matters here. An item that is no longer in the bag cannot be
    // identified and may have been the last of that material, so it counts as a change as well.
    if (item && item->id() != GameConstant::GetValue(ConstantType::OrangeMaterialID)) return;
    ShowCapital();
    // The goods priced in what the bag holds less or more of now; the exchange tabs' rows are not goods.
    if (_curSelectIdx != 0) return;
    ForEachRow(_goodsGroup, [](Row row, int) {
        const GoodsPtr goods = OmbrixParamBinder::GetParam<GoodsPtr>(row["BuyBtn"], 0);
        // Hidden rows and rows without goods are passed over. Only the price is redrawn, so the
        // scroll position and the rest of the row stay as they are.
        if (goods && row->active()) ShowPrice(*goods, row);
    });
}

void EquipMallPanel::OnOpenEquipResolvePanel() {
    OpenPanel(PanelEnum::EquipResolvePanel);
}

}  // namespace ombrix
