#pragma once

#include <functional>
#include <string>

#include "engine/time/timer_manager.h"
#include "game/social/mall_data.h"
#include "game/types/player_enums.h"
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

/// One row of the template `item` for each listed goods, bound with the goods id, and its `button` bound with the
/// goods and set to `onBuy`. Rows left over are hidden and lose their goods, so that no purchase answer finds them.
/// Gives the price of the first goods listed; null when none is.
const ConfigCapital* FillGoodsRows(ui::View grid, std::string_view item, const GoodsList& goods,
                                   std::string_view button, Owner owner,
                                   const std::function<void(const GoodsPtr&, Row)>& fill,
                                   const std::function<void(Ref<Node>)>& onBuy);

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

}  // namespace mall
}  // namespace ombrix
