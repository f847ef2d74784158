#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/timer_manager.h"
#include "game/social/mall_data.h"
#include "game/types/player_enums.h"
#include "game/types/text_id.h"
#include "game/view/ui/rows.h"

// What the shop windows share: which goods they list, the goods' conditions, the currency line and the score line.
namespace ombrix {

class PlayerUnit;
struct DCItem;
struct DCMall;

namespace mall {

/// The shop windows word a failed condition alike, save for the guild level, which only the main shop names.
enum class ConditionWords { Main, Single };

/// Goods with an item that the tables know, not hidden from every list.
bool IsListed(const GoodsData& goods);
/// What must be met before buying: the first capital of the goods' conditions; null when there is none.
const ConfigCapital* Condition(const GoodsData& goods);
bool MeetsCondition(const GoodsData& goods);
/// The line under a failed numerical condition, with the value it asks for; empty when the shop has no words for it.
std::string ConditionLine(const ConfigCapital& condition, ConditionWords words);

/// The goods of a shop's tab in screen order, or an empty list when none has come: the grid shows exactly when there
/// are goods. An empty answer empties the shop, so that the goods of the last list neither stay nor can be bought.
GoodsList ShownGoods(u16 mallID, ui::View grid, void (*sort)(GoodsList&));

/// Goods still on sale first, then the sold-out ones; by id within each.
void SortSoldOutLast(GoodsList& goods);

/// The currency of a list: the selling price of its first listed goods; null when none is listed.
const ConfigCapital* CurrencyOf(const GoodsList& goods);

/// One row of the template `item` for each listed goods, bound with the goods id, and its `button` bound with the
/// goods and set to `onBuy`. Rows left over are hidden and lose their goods, so that no purchase answer finds them.
void FillGoodsRows(ui::View grid, std::string_view item, const GoodsList& goods, std::string_view button, Owner owner,
                   const std::function<void(const GoodsPtr&, Row)>& fill, const std::function<void(Ref<Node>)>& onBuy);

/// Where a shop's goods row shows each part, and the few rules in which the shops' rows differ.
struct GoodsRow {
    enum class Item { Frame, Cell };       // the main shop's own frame, icon and count; or a whole item cell
    enum class Limit { WhilePurchasesLeft, WhileOnSale };
    Item item = Item::Frame;
    std::string_view name = "IconName";
    std::string_view priceIcon = "NeedMaterialIcon";
    std::string_view priceAmount = "NeedNumLab";
    std::string_view limit = "limitLabel";
    /// The row's buy button, hidden while the goods are sold out; empty where the whole row buys.
    std::string_view buyButton = "BuyBtn";
    /// What is bound with the goods and buys them: the buy button, or the row itself where it is empty.
    std::string_view purchase = "BuyBtn";
    /// "Bought {0}/{1}", as the shop words it.
    TextId boughtOfLimit{351};
    ConditionWords words = ConditionWords::Main;
    /// When the limit line shows: the main shop shows it for a failed condition and while limited goods have
    /// purchases left; the single shop for a failed condition and limited goods, but never once they are sold out.
    Limit limitShown = Limit::WhilePurchasesLeft;
    /// A failed condition in the lacking colour.
    bool markUnmet = false;
};

/// The layouts of the main shop's and the single shop's rows.
inline constexpr GoodsRow kMainRow{};
inline constexpr GoodsRow kSingleRow{.item = GoodsRow::Item::Cell, .name = "ItemName", .priceIcon = "MatericalIcon",
                                     .priceAmount = "MatericalCount", .limit = "LimitLabel", .buyButton = {},
                                     .purchase = "Bg",
                                     .boughtOfLimit = TextId{295}, .words = ConditionWords::Single,
                                     .limitShown = GoodsRow::Limit::WhileOnSale, .markUnmet = true};

/// A goods row: the item, its name, the price in the lacking colour while the player cannot pay it, the limit or
/// condition line and the sold-out mark. Nothing changes for goods without an item that the tables know.
void ShowGoodsRow(Row row, const GoodsData& goods, const GoodsRow& layout);
/// The goods' selling price where the layout keeps it, in the lacking colour while the player cannot pay it; `amount`
/// is another number to show beside its icon (a list price). Nothing for goods without a selling price.
void ShowGoodsPrice(Row row, const GoodsData& goods, const GoodsRow& layout, std::optional<u64> amount = {});
/// The line under goods: a failed condition worded, else for limited goods of a refreshable shop what is bought.
std::string LimitLine(const GoodsData& goods, const GoodsRow& layout);
/// Shows each shown row's price again whose goods are paid in that money.
void ShowPricesIn(ui::View grid, MoneyType changed, const GoodsRow& layout);
/// The shown row bound with this goods id; an empty view when none is.
Row RowOf(ui::View grid, u16 goodsID);

/// A goods row's item cell and name, in the main shop's manner: quality frame, icon, count, and the coloured name.
void ShowGoodsItem(Row row, const ConfigCapital& item, const DCItem& itemRow);
/// The tips of the item whose id the icon is bound with.
void OpenTips(Ref<Node> icon);

/// The player's amount of the shop's currency, with its small icon; nothing without a currency.
void ShowCurrency(ui::View icon, ui::View amount, const ConfigCapital* currency);
/// Whether a change of that money touches the currency shown.
bool IsCurrency(const ConfigCapital* currency, MoneyType changed);

/// The standing that a shop's goods ask for, as its score line words it; empty for a shop that shows none. The
/// guild shops' refresh countdowns are the windows' own.
std::string ScoreLine(u16 mallID, const PlayerUnit& player);
/// The time until a refresh-time group next triggers, as the guild shops show it; empty without the group.
std::string RefreshCountdown(u32 timerGroupID);
/// The same time as a clock, "hh:mm:ss"; a group that has not started shows 00:00:00.
std::string TimeToRefresh(u32 timerGroupID);

/// The quantity dialog for the goods, once `condition` passes; a failed check tells the player why.
void StartPurchase(const GoodsPtr& goods, bool checkWholeCondition);

/// A window's refresh times. The first shop shown that refreshes starts them, and they last while the window does;
/// each time they come, the shop shown at that moment is asked for anew a little later.
class RefreshTimes {
public:
    explicit RefreshTimes(Owner owner) : _owner(owner) {}
    RefreshTimes(const RefreshTimes&) = delete;
    RefreshTimes& operator=(const RefreshTimes&) = delete;
    ~RefreshTimes() { Stop(); }

    /// Does nothing once a group runs, or for a shop without refresh times.
    void Start(const DCMall& shop);
    /// The trigger event's handler: for this window's group, `request` runs once, 3,000 ms later.
    void OnTrigger(u32 groupID, std::function<void()> request);
    void Stop();

    u32 groupID() const { return _timerGroupID; }

private:
    Owner _owner;
    u32 _timerGroupID = 0;
    TimerHandle _autoRefreshTimer;
};

/// A refreshable shop's goods come from the server: asks for them and starts the window's refresh times. Any other
/// shop's are the tables', which `list` shows at once.
void ListOrAsk(const DCMall& shop, RefreshTimes& times, const std::function<void()>& list);
/// The time until the next refresh on `label`, while the window's refresh times run; false, and the label left as it
/// is, while none do.
bool ShowRefreshCountdown(ui::View label, const RefreshTimes& times);

}  // namespace mall
}  // namespace ombrix
