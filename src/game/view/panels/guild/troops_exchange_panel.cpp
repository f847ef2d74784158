/*
 * Draws one shop from the goods that MallManager holds and counts down to its next scheduled
 * refresh. On start the window draws the refresh area, asks for the goods and registers its
 * handlers; the goods rows are filled when RefreshMall reports this shop's tab. A repeating timer
 * drives UpdateTime, which asks for new goods when the time is reached and goes back through
 * ShowPanel to pick up the next one. Those two methods call each other, and `_refreshedAt` stops
 * them from looping while the schedule still names the old time.
 */
#include "game/view/panels/guild/troops_exchange_panel.h"

#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/mall_manager.h"
#include "game/view/panels/shops/mall_goods.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr u16 kShop = ToNumber(MallID::TroopsStation);
constexpr TextId kRefreshQuestion{583};
constexpr TextId kNoRefreshesLeft{900};
constexpr std::string_view kPriceLine = "[{0}]{1}{2}";
constexpr std::string_view kNoneLeft = TextColor::kLacking;
constexpr std::string_view kSomeLeft = TextColor::kEnough;
constexpr u32 kTick = 1'000;
/// The rows that the window has room for; goods beyond them are not shown.
constexpr int kGoodsRows = 6;

/// What a restock of one's own costs: the first entry of the shop's refresh materials, when that is a capital.
const ConfigCapital* RefreshCost() {
    // Without the shop's row there is no cost; the window then draws none, and OnRefresh ends
    // without a question.
    const DCMallEx* shop = DataConfigExtraFactory::GetMallEx(kShop);
    return shop ? shop->refreshMaterials.GetCapital() : nullptr;
}

u32 RefreshesUsed() {
    return MainNumerical(NumericalType::MiscNumerical, MiscType::StationMallRefresh);
}

u32 RefreshesAllowed() {
    return GameConstant::GetValue(ConstantType::StationMallRefreshCount);
}

// The order decides which goods survive the cut to `kGoodsRows`, so it must be set before the cut.
void KeepOrder(GoodsList& goods) {
    std::ranges::stable_sort(goods, {}, [](const GoodsPtr& article) { return article->id(); });
}

}  // namespace

void TroopsExchangePanel::OnCreate() {
    _goodsGroup = panel()["GoodsGroup"];
}

void TroopsExchangePanel::OnStart(const Args&) {
    ShowPanel();
    MallManager::Inst().RequestMallList(kShop);
    OnClick("Panel/RefreshGroup/RefreshBtn", &TroopsExchangePanel::OnRefresh);
    Listen<EventTypes::BuyGoods>(&TroopsExchangePanel::BuyGoodsSuccess);
    Listen<EventTypes::RefreshMall>(&TroopsExchangePanel::UpdateMall);
    Listen<EventTypes::UpdateNumerical>(&TroopsExchangePanel::UpdateNumerical);
}

void TroopsExchangePanel::Destroy() {
    CancelTimer(_timerObj);
    // Only a schedule that was started is removed, and the member is already 0 when the removal
    // runs.
    if (_timeGroupID != 0) TimerGroupManager::Inst().Remove(std::exchange(_timeGroupID, 0));
}

// Runs at the start and again after each scheduled refresh. The old timer goes first because its
// callback carries the old end time; a second timer beside it would write to the same label.
void TroopsExchangePanel::ShowPanel() {
    CancelTimer(_timerObj);
    const DCMall* shop = DataConfigFactory::GetMall(kShop);
    if (!shop || !DataConfigExtraFactory::GetMallEx(kShop)) return;
    // The schedule is started once and kept, since later calls only need its next time. Starting
    // another would overwrite the id that Destroy needs to remove the first.
    if (_timeGroupID == 0) _timeGroupID = TimerGroupManager::Inst().Start(shop->refreshTime);

    if (const auto group = TimerGroupManager::Inst().GetGroup(_timeGroupID)) {
        const u32 endTime = group->nearTriggerTime();
        _timerObj = Every(kTick, [this, endTime] { UpdateTime(endTime); });
        // Writes the label at once, as the timer would leave it unchanged until its first tick.
        UpdateTime(endTime);
    }
    if (const ConfigCapital* cost = RefreshCost()) {
        ShowCost(panel()["RefreshGroup/CostIcon"], panel()["RefreshGroup/CostLab"], *cost);
    }
    ShowRefreshCount();
}

void TroopsExchangePanel::UpdateTime(u32 endTime) {
    const ui::View time = panel()["RefreshGroup/TimeLab"];
    const u32 now = OmbrixTime::timestamp();
    // A schedule with no refresh to come shows no time, and asks for none.
    if (endTime == 0) {
        time.Text("", "");
        return;
    }
    if (now < endTime) {
        time.Text("", GameHelper::GetDateStr(now, endTime, DurationStyle::TotalClock));
        return;
    }
    if (endTime == _refreshedAt) {
        // Asked for already; count on once the schedule names its next time.
        const auto group = TimerGroupManager::Inst().GetGroup(_timeGroupID);
        if (group && group->nearTriggerTime() != endTime) ShowPanel();
        return;
    }
    // Must be set before ShowPanel, which calls UpdateTime again at once. If the schedule still
    // names 5000 as its time, that inner call finds 5000 here and returns instead of asking again;
    // the new timer then checks each tick until the time changes.
    _refreshedAt = endTime;
    MallManager::Inst().SendRefreshMall(kShop);
    CancelTimer(_timerObj);
    ShowPanel();
}

void TroopsExchangePanel::ShowRefreshCount() {
    const u32 used = RefreshesUsed();
    // The counts are unsigned, hence the comparison first: 3 allowed less 5 used would wrap to
    // 4294967294.
    const u32 allowed = RefreshesAllowed();
    // More used than allowed (a lowered limit) still reads 0, in the colour of none left.
    const u32 left = allowed > used ? allowed - used : 0;
    panel().Text("RefreshGroup/CountLab",
                 GameHelper::GetColorText(std::to_string(left), used >= allowed ? kNoneLeft : kSomeLeft));
}

void TroopsExchangePanel::UpdateMall(MallTabType tabType) {
    const MallData* shop = MallManager::Inst().GetMallData(kShop);
    // The event also reports other shops' tabs, which must not redraw these rows.
    if (!shop || tabType != shop->tabType()) return;
    GoodsList goods = MallManager::Inst().GetGoodsList(tabType);
    KeepOrder(goods);
    std::erase_if(goods, [](const GoodsPtr& article) { return !mall::IsListed(*article); });
    // Cut last, so that unlisted goods take up no row: of 9 goods with 2 unlisted, 7 remain and
    // the one with the highest id is dropped.
    if (Count(goods) > kGoodsRows) goods.resize(kGoodsRows);

    _goodsGroup->SetActive(!goods.empty());
    // Rows beyond a shorter list are hidden and lose their goods, so that nothing of an old list can be bought.
    mall::FillGoodsRows(
        _goodsGroup, "TroopsExchangeItem", goods, "ExchangeBtn", this,
        [](const GoodsPtr& article, Row row) {
            const ConfigCapital* item = article->mallGoodsCfgEx()->income.GetCapital();
            if (item) GameHelper::ShowItemData(row["IconItem"], *item, {.isShowName = true, .isShowCount = false, .isShowTips = true});
            ShowGoodsData(row, *article);
        },
        &TroopsExchangePanel::OnExchange);
}

// Redraws every visible row that has goods, whichever article was bought. It reads the goods bound
// to the buttons, not a new list, so the rows keep their places.
void TroopsExchangePanel::BuyGoodsSuccess(u16) {
    ForEachRow(_goodsGroup, [](Row row, int) {
        const GoodsPtr goods = OmbrixParamBinder::GetParam<GoodsPtr>(row["ExchangeBtn"], 0);
        if (goods && row->active()) ShowGoodsData(row, *goods);
    });
}

void TroopsExchangePanel::ShowGoodsData(Row row, const GoodsData& goods) {
    // Goods without an extended row get no prices, which hides every price line.
    const OmbrixDataFunc* prices = goods.mallGoodsCfgEx() ? &goods.mallGoodsCfgEx()->discountPrice : nullptr;
    const ui::View priceGroup = row["PriceGroup"];
    ForEachRow(priceGroup, [&](Row line, int i) {
        const ConfigCapital* price = prices ? prices->GetCapital(i) : nullptr;
        line->SetActive(price != nullptr);
        if (!price) return;
        const std::string name = GameHelper::GetItemName(price->id, price->subType, price->type, /*needColor=*/false);
        // The text function holds its own copies of name and cost, so it does not rely on the
        // loop's locals when it is called after this method returns.
        FollowHoldings(line, [name, cost = *price] {
            return Format(kPriceLine, TextColor::kNeutral, name,
                          GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item));
        });
    });
    // Goods without a purchase limit are not marked, whatever isSoldOut reports.
    row.Show("ExchangeBtn/Disabled", goods.isLimitBuy() && goods.isSoldOut());
}

void TroopsExchangePanel::OnExchange(Ref<Node> button) {
    // A row that lost its goods has nothing bound, so its button does nothing. Each click buys one
    // piece.
    if (const GoodsPtr goods = OmbrixParamBinder::GetParam<GoodsPtr>(button, 0)) {
        MallManager::Inst().BuyGoods(kShop, goods->id(), 1);
    }
}

void TroopsExchangePanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type == NumericalType::MiscNumerical && subType == ToNumber(MiscType::StationMallRefresh)) ShowRefreshCount();
}

void TroopsExchangePanel::OnRefresh() {
    if (RefreshesUsed() >= RefreshesAllowed()) return AddBroadcast(TextOf(kNoRefreshesLeft));
    const ConfigCapital* cost = RefreshCost();
    if (!cost) return;
    // The copy is shared by the reminder and its callback, so the price outlives this call. The
    // callback holds no pointer to the window and may run after it has closed.
    auto price = std::make_shared<const ConfigCapital>(*cost);
    Remind({.type = ReminderType::TwoButton,
            .msg = TextOf(kRefreshQuestion, cost->count.value),
            .func = price,
            .confirmCallback = [price](const Args&) { OnConfirmRefresh(*price); }});
}

void TroopsExchangePanel::OnConfirmRefresh(const ConfigCapital& cost) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (player && player->itemContainer().CheckItem(&cost, /*isPrompt=*/true)) MallManager::Inst().SendRefreshMall(kShop);
}

}  // namespace ombrix
