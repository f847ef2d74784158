/*
 * Supplies the shop panels with their common steps: choosing and sorting goods, filling rows,
 * wording conditions and limits, showing prices, starting a purchase and timing a restock. A panel
 * usually gets its list from ShownGoods and hands it to FillGoodsRows, which binds the goods to
 * the rows; ShowPricesIn and RowOf later find them again through those bindings. RefreshTimes
 * keeps the one lasting state here, a timer group and a delayed request, so a panel that starts it
 * must also stop it.
 */
#include "game/view/panels/shops/mall_goods.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/data/capital_conditions.h"
#include "game/player/player_unit.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix::mall {
namespace {

constexpr TextId kConditionWords{350};
constexpr TextId kStandings{366};
constexpr TextId kPagodaFloors{406};
constexpr TextId kArenaRank{419};
constexpr TextId kNextRefresh{296};
/// The server needs a moment to restock after the refresh time.
constexpr u32 kRequestAfterRefresh = 3'000;

/// The part of text 350 that words a numerical condition; none for a pair the shop has no words for.
std::optional<int> ConditionPart(const ConfigCapital& condition, ConditionWords words) {
    // The type of the condition is tested first, because the subtype numbers have a meaning only
    // within their type.
    const NumericalType type = NumericalTypeOf(condition);
    const u16 subtype = condition.level.value;
    if (type == NumericalType::EscortsRelated) {
        return subtype == ToNumber(EscortsSubType::EscortsTotalCount) ? std::optional(2) : std::nullopt;
    }
    // The troop level is worded in the Main wording alone; in others it yields no part, and
    // ConditionLine turns that into an empty line.
    if (type == NumericalType::TroopsRelated) {
        const bool named = words == ConditionWords::Main && subtype == ToNumber(TroopsRelatedType::TroopsLevel);
        return named ? std::optional(4) : std::nullopt;
    }
    if (type != NumericalType::MiscNumerical) return std::nullopt;
    switch (MiscType{subtype}) {
        case MiscType::AnswerCount: return 1;
        case MiscType::ArenaRank: return 3;
        // The server day has its own part in the Single wording and shares part 0 with the
        // remaining miscellaneous conditions elsewhere.
        case MiscType::OpenServerDay: return words == ConditionWords::Single ? 5 : 0;
        default: return 0;
    }
}

std::string Standing(TextId text, const PlayerUnit& player, NumericalType type, Subtype subtype) {
    return TextOf(text, player.GetNumerical(type, subtype));
}

std::string StandingPart(int part, const PlayerUnit& player, MiscType subtype) {
    return TextPart(kStandings, part, player.GetNumerical(NumericalType::MiscNumerical, subtype));
}

}  // namespace

// Goods need an item, a shop row that is not hidden and an item known to the configuration.
// FillGoodsRows and CurrencyOf both use this test, so the currency shown comes from goods that can
// get a row.
bool IsListed(const GoodsData& goods) {
    const ConfigCapital* item = goods.itemData();
    const DCMallGoods* row = goods.mallGoodsCfg();
    return item && row && !row->isHide && DataConfigFactory::GetItem(item->id);
}

const ConfigCapital* Condition(const GoodsData& goods) {
    return goods.mallGoodsCfgEx() ? goods.mallGoodsCfgEx()->needNumerical.GetCapital() : nullptr;
}

// Without a player the condition counts as met. The check is silent, since it runs while rows are
// drawn and not on a click.
bool MeetsCondition(const GoodsData& goods) {
    const Ref<PlayerUnit> player = MainPlayer();
    return !player || player->itemContainer().CheckItem(Condition(goods), /*isPrompt=*/false);
}

// Empty text stands for a condition that is not numerical or has no wording, so callers can test
// the result for emptiness.
std::string ConditionLine(const ConfigCapital& condition, ConditionWords words) {
    if (condition.type != CapitalType::Numerical) return {};
    const std::optional<int> part = ConditionPart(condition, words);
    return part ? TextPart(kConditionWords, *part, condition.count.value) : std::string();
}

// An unknown shop gives an empty list and leaves the grid untouched, while a known shop without
// goods hides it. Unlisted goods are still in the result; FillGoodsRows skips them.
GoodsList ShownGoods(u16 mallID, ui::View grid, void (*sort)(GoodsList&)) {
    const MallData* mall = MallManager::Inst().GetMallData(mallID);
    GoodsList goods = mall ? MallManager::Inst().GetGoodsList(mall->tabType()) : GoodsList();
    if (!mall) return goods;
    grid->SetActive(!goods.empty());
    sort(goods);
    return goods;
}

// False sorts before true, so goods still on sale come first, each group by id: 7 (sold out), 9
// and 3 become 3, 9, 7.
void SortSoldOutLast(GoodsList& goods) {
    std::ranges::stable_sort(goods, {}, [](const GoodsPtr& article) {
        return std::tuple(article->isSoldOut(), article->id());
    });
}

// The first listed article speaks for the whole shop. The result is null when none is listed,
// which ShowCurrency accepts.
const ConfigCapital* CurrencyOf(const GoodsList& goods) {
    const auto first = std::ranges::find_if(goods, [](const GoodsPtr& article) { return IsListed(*article); });
    return first != goods.end() ? (*first)->discountPrice() : nullptr;
}

void FillGoodsRows(ui::View grid, std::string_view item, const GoodsList& goods, std::string_view button, Owner owner,
                   const std::function<void(const GoodsPtr&, Row)>& fill, const std::function<void(Ref<Node>)>& onBuy) {
    // The index counts rows and not goods, so a skipped article leaves no gap: of five goods with
    // the second unlisted, rows 0 to 3 are filled and those from 4 on are hidden.
    int index = 0;
    for (const GoodsPtr& article : goods) {
        if (!IsListed(*article)) continue;
        const Row row = ReuseRow(grid, index++, item);
        fill(article, row);
        // The row carries the id for RowOf, and the button carries the article for the purchase
        // and for ShowPricesIn. The latter looks under layout.purchase, so that path must name the
        // same button.
        OmbrixParamBinder::BindParams(row, {article->id()});
        OmbrixParamBinder::BindParams(row[button], {article});
        row.OnClick(button, owner, onBuy);
    }
    HideRowsFrom(grid, index, Unbind("", button));
}

// An unmet condition takes the place of the purchase count. Once it is met, an article with a
// limit shows bought and allowed, such as 2 and 5, and one without a limit gives empty text. An
// empty condition line is returned without colour, so that it stays empty.
std::string LimitLine(const GoodsData& goods, const GoodsRow& layout) {
    const ConfigCapital* condition = Condition(goods);
    if (!MeetsCondition(goods)) {
        if (!condition) return {};
        const std::string line = ConditionLine(*condition, layout.words);
        return layout.markUnmet && !line.empty() ? GameHelper::GetColorText(line, TextColor::kLacking) : line;
    }
    return goods.isLimitBuy() ? TextOf(layout.boughtOfLimit, goods.buyCount(), goods.maxBuyCount()) : std::string();
}

// A row whose item is absent or unknown is left exactly as it was, so callers should pass listed
// goods.
void ShowGoodsRow(Row row, const GoodsData& goods, const GoodsRow& layout) {
    const ConfigCapital* item = goods.itemData();
    const DCItem* itemRow = item ? DataConfigFactory::GetItem(item->id) : nullptr;
    if (!itemRow) return;

    // The Frame layout draws the icon's parts by hand and therefore has to bind the item id and
    // open the tips itself. In the other layout ShowItemData is asked for the tips.
    if (layout.item == GoodsRow::Item::Frame) {
        ShowGoodsItem(row, *item, *itemRow);
        OmbrixParamBinder::BindParams(row["IconItem"], {u32{item->id}});
        row.OnClick("IconItem", [](Ref<Node> icon) { OpenTips(icon); });
    } else {
        row.TextColor(layout.name, kWhite).Text(layout.name, GameHelper::GetItemName(*item, /*needColor=*/true));
        GameHelper::ShowItemData(row["IconItem"], *item, {.isShowName = false, .isShowCount = true, .isShowTips = true});
    }
    ShowGoodsPrice(row, goods, layout);

    const bool soldOut = goods.isSoldOut();
    const bool unmet = !MeetsCondition(goods);
    // The two rules differ for sold-out goods with an unmet condition: WhilePurchasesLeft still
    // shows the line, the other hides it. When the condition is met and the goods are not sold
    // out, the first goes by a maximum other than zero and the second by isLimitBuy.
    const bool limitShown = layout.limitShown == GoodsRow::Limit::WhilePurchasesLeft
                                ? unmet || (goods.maxBuyCount() != 0 && !soldOut)
                                : !soldOut && (unmet || goods.isLimitBuy());
    row.Text(layout.limit, LimitLine(goods, layout)).Show(layout.limit, limitShown).Show("SellOut", soldOut);
    if (!layout.buyButton.empty()) row.Show(layout.buyButton, !soldOut);
}

// Goods without a price leave the icon and the amount as they were. The amount given by the
// caller, if any, is handed on to ShowCost.
void ShowGoodsPrice(Row row, const GoodsData& goods, const GoodsRow& layout, std::optional<u64> amount) {
    if (const ConfigCapital* price = goods.discountPrice()) {
        ShowCost(row[layout.priceIcon], row[layout.priceAmount], *price, {.markLacking = true, .amount = amount});
    }
}

// Called for a change of one kind of money, whose balance decides whether a price is marked as
// lacking. Hidden rows and prices in another currency are passed over.
void ShowPricesIn(ui::View grid, MoneyType changed, const GoodsRow& layout) {
    ForEachRow(grid, [&](Row row, int) {
        const GoodsPtr goods = OmbrixParamBinder::GetParam<GoodsPtr>(row[layout.purchase], 0);
        if (goods && row->active() && IsCurrency(goods->discountPrice(), changed)) ShowGoodsPrice(row, *goods, layout);
    });
}

// Rows left from a longer list are hidden and not removed, so inactive ones are skipped. An empty
// row is returned when no visible one has the id.
Row RowOf(ui::View grid, u16 goodsID) {
    for (int index = 0; index < grid->childCount(); ++index) {
        const Row row = grid.Child(index);
        if (row->active() && OmbrixParamBinder::GetParam<u32>(row, 0) == goodsID) return row;
    }
    return {};
}

void ShowGoodsItem(Row row, const ConfigCapital& item, const DCItem& itemRow) {
    row.Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(itemRow.quality), 0))
        .Sprite("IconItem/Icon", itemRow.icon)
        .Text("IconItem/Count", item.count.value)
        .TextColor("IconName", kWhite)
        .Text("IconName", GameHelper::GetItemName(item.id, item.subType, CapitalType::Item, /*needColor=*/true));
}

// An id of 0 means that no item is bound to the icon, and no panel opens.
void OpenTips(Ref<Node> icon) {
    const u32 itemID = OmbrixParamBinder::GetParam<u32>(icon, 0);
    if (itemID != 0) OpenPanel(PanelEnum::TipsPanel, {itemID, nullptr, u32{1}, false});
}

void ShowCurrency(ui::View icon, ui::View amount, const ConfigCapital* currency) {
    if (!currency) return;
    icon.Sprite("", GameHelper::GetItemIcon(*currency, /*isSmall=*/true));
    amount.Text("", GameHelper::GetMaterialCount(*currency));
}

// A price in items is never a currency here, and a null price gives false, so callers can pass
// discountPrice() unchecked.
bool IsCurrency(const ConfigCapital* currency, MoneyType changed) {
    return currency && currency->type == CapitalType::Money && MoneyTypeOf(*currency) == changed;
}

// Picks the player's figure that belongs to the shop, such as the arena rank for both arena shops.
// A shop without a case gives empty text.
std::string ScoreLine(u16 mallID, const PlayerUnit& player) {
    switch (MallID{mallID}) {
        case MallID::Escort:
            return TextPart(kStandings, 5, player.GetNumerical(NumericalType::EscortsRelated,
                                                               EscortsSubType::EscortsTotalCount));
        case MallID::BaoTa:
            return Standing(kPagodaFloors, player, NumericalType::MiscNumerical, MiscType::LingLongPagodasPassCount);
        case MallID::Arena:
        case MallID::ArenaWelfare:
            return Standing(kArenaRank, player, NumericalType::MiscNumerical, MiscType::ArenaRank);
        case MallID::Material: return StandingPart(0, player, MiscType::MaterialCopymapPassCount);
        case MallID::ChuMo: return StandingPart(1, player, MiscType::XiangYaoChuMoPassCount);
        case MallID::DaTi: return StandingPart(4, player, MiscType::AnswerCount);
        case MallID::BaShiYiNan: return StandingPart(2, player, MiscType::BaShiYiNanPassCount);
        default: return {};
    }
}

namespace {

std::optional<u32> SecondsToRefresh(u32 timerGroupID) {
    const auto group = TimerGroupManager::Inst().GetGroup(timerGroupID);
    if (!group) return std::nullopt;
    // The wide signed type lets the difference go below zero. A trigger time of 1000 at time 1005
    // leaves -5, which becomes 0 and not a huge unsigned number.
    const i64 left = i64{group->nearTriggerTime()} - OmbrixTime::timestamp();
    return left > 0 ? static_cast<u32>(left) : 0;
}

}  // namespace

// An absent timer group gives empty text here, which ShowRefreshCountdown reads as nothing to
// show; TimeToRefresh formats zero seconds in that case.
std::string RefreshCountdown(u32 timerGroupID) {
    const std::optional<u32> seconds = SecondsToRefresh(timerGroupID);
    return seconds ? TextOf(kNextRefresh, GameHelper::GetDateStr(*seconds, DurationStyle::TotalClock)) : std::string();
}

std::string TimeToRefresh(u32 timerGroupID) {
    return GameHelper::GetDateStr(SecondsToRefresh(timerGroupID).value_or(0), DurationStyle::TotalClock);
}

// Opens the buying panel once the conditions pass, with prompts on, since this answers a click.
// Goods without terms pass at once. The flag chooses between checking the whole list of
// requirements and the single one that the row displays.
void StartPurchase(const GoodsPtr& goods, bool checkWholeCondition) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!goods || !player) return;
    const ItemContainer& bag = player->itemContainer();
    const DCMallGoodsEx* terms = goods->mallGoodsCfgEx();
    const bool passes = !terms || (checkWholeCondition ? bag.CheckItemByList(terms->needNumerical, /*isPrompt=*/true)
                                                       : bag.CheckItem(terms->needNumerical.GetCapital(), true));
    if (passes) OpenPanel(PanelEnum::BuyPanel, {goods});
}

// An id of 0 means that no group is running. Repeated calls keep the running group, so a panel may
// call this each time it lists the shop.
void RefreshTimes::Start(const DCMall& shop) {
    if (_timerGroupID == 0 && !shop.refreshTime.empty()) _timerGroupID = TimerGroupManager::Inst().Start(shop.refreshTime);
}

// Triggers of other groups are ignored, and the test for 0 keeps a stopped object from answering
// to group 0. Cancelling the pending timer first means that two triggers within 3,000 milliseconds
// lead to one request.
void RefreshTimes::OnTrigger(u32 groupID, std::function<void()> request) {
    if (groupID != _timerGroupID || _timerGroupID == 0) return;
    CancelTimer(_autoRefreshTimer);
    _autoRefreshTimer = TimerManager::Inst().AddListener(
        Callback(_owner, [this, request = std::move(request)] {
            // The handle is cleared before the request runs, so a Stop or a new trigger from
            // inside it does not cancel a timer that has already fired.
            _autoRefreshTimer = nullptr;
            request();
        }),
        kRequestAfterRefresh, 1);
}

// Drops the pending request as well as the group. The id is set back to 0 in the same step, so a
// second Stop removes nothing and Start can begin again.
void RefreshTimes::Stop() {
    CancelTimer(_autoRefreshTimer);
    if (_timerGroupID != 0) TimerGroupManager::Inst().Remove(std::exchange(_timerGroupID, 0));
}

// A shop that can refresh is not listed here: its goods are requested from the server, and the
// caller has to draw them when they arrive. Other shops are listed at once from the data at hand.
void ListOrAsk(const DCMall& shop, RefreshTimes& times, const std::function<void()>& list) {
    if (!shop.canRefresh) {
        list();
        return;
    }
    MallManager::Inst().RequestMallList(ToNumber(shop.id));
    times.Start(shop);
}

// False tells the caller that no timer group is running; the label then keeps its text, and hiding
// it is up to the caller.
bool ShowRefreshCountdown(ui::View label, const RefreshTimes& times) {
    const std::string countdown = RefreshCountdown(times.groupID());
    if (countdown.empty()) return false;
    label.Text("", countdown);
    return true;
}

}  // namespace ombrix::mall
