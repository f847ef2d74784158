// Shops sell what the goods table lists. A refresh restocks the same goods, for nothing, save in the mystery shop,
// which deals out a few of its goods at a time, the next few at each deal, and charges for a deal on demand.

#include <map>
#include <vector>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u16 kDealtGoods = 4;
constexpr u64 kVeteranPoints = 300;

struct Purchases {
    std::map<u16, u16> counts;  // by goods id
    u32 deals = 0;              // of the mystery shop
};

/// Whether the mystery shop's deal number `deal` holds the goods at `position` among its goods.
bool IsDealt(size_t position, size_t total, u32 deal) {
    return total <= kDealtGoods || (position + total - deal % total) % total < kDealtGoods;
}

void SendGoods(Game& game, u16 mallID, bool restock) {
    Purchases& purchases = game.role().State<Purchases>();
    const bool isMystery = MallID{mallID} == MallID::Mystery;
    if (restock && isMystery) ++purchases.deals;
    std::vector<const DCMallGoods*> goods;
    for (const DCMallGoods* row : DataConfigFactory::GetAllMallGoods()) {
        if (row->mallId == MallID{mallID}) goods.push_back(row);
    }
    S2CSyncMallListMsg list{.mallID = mallID};
    for (size_t position = 0; position < goods.size(); ++position) {
        if (isMystery && !IsDealt(position, goods.size(), purchases.deals)) continue;
        u16& bought = purchases.counts[goods[position]->id];
        if (restock) bought = 0;
        list.goods.push_back({goods[position]->id, bought});
    }
    game.Send(std::move(list));
}

/// A deal on demand of the mystery shop is paid for and counted; other shops restock for nothing.
void Refresh(Game& game, const C2SRefreshMallMsg& request) {
    if (MallID{request.mallID} == MallID::Mystery) {
        const u64 made = game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::MysteryRefreshCount);
        const u16 costRow = made >= 1 ? 2 : 1;
        const DCDynamic* limit = DataConfigFactory::GetDynamic(ToNumber(DynamicDataType::MysteryRefreshPrice), 2);
        const DCDynamicEx* cost = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::MysteryRefreshPrice), costRow);
        if (!limit || !cost || made >= u64{limit->minValue} + limit->maxValue) return;
        if (!Pay(game, cost->firstCapitals, TriggerType::None)) return;
        game.AddNumerical(NumericalType::MiscNumerical, MiscType::MysteryRefreshCount, 1);
    }
    SendGoods(game, request.mallID, true);
}

/// The shops that refresh on a schedule restock at midnight, where the sample's schedules all fall, and the mystery
/// shop deals afresh.
void RestockForTheDay(Game& game) {
    Purchases& purchases = game.role().State<Purchases>();
    for (auto& [goodsID, bought] : purchases.counts) {
        const DCMallGoods* goods = DataConfigFactory::GetMallGoods(goodsID);
        const DCMall* mall = goods ? DataConfigFactory::GetMall(ToNumber(goods->mallId)) : nullptr;
        if (mall && mall->canRefresh && !mall->refreshTime.empty()) bought = 0;
    }
    ++purchases.deals;
}

void StockVeteran(Game& game) {
    game.SetMoney(MoneyType::MysteryMall, kVeteranPoints, TriggerType::None);
}

void Buy(Game& game, const C2SBuyGoodsMsg& request) {
    const DCMallGoods* goods = DataConfigFactory::GetMallGoods(request.goodsID);
    if (!goods) return;

    u16& bought = game.role().State<Purchases>().counts[goods->id];
    if (goods->buyMaxCount != 0 && bought + request.count > goods->buyMaxCount) return;

    const DCMallGoodsEx& terms = *DataConfigExtraFactory::GetMallGoodsEx(goods->id);
    const ConfigCapital* price = terms.discountPrice.GetCapital();
    if (price && !TakeAmount(game, AmountOf(*price, request.count), TriggerType::Buy)) return;

    for (const OmbrixDataFunc* gains : {&terms.income, &terms.extraIncome}) {
        for (const ConfigCapital* gain : gains->capitals()) {
            GiveAmount(game, AmountOf(*gain, request.count), TriggerType::Buy);
        }
    }
    bought += request.count;
    CountDeed(game, TaskTargetType::MallBuy, request.count);
    game.Send(S2CMallBuyMsg{goods->id, bought});
}

}  // namespace

void AddMallAnswers(Answers& answers) {
    answers.On<C2SRequestMallListMsg>(
        [](Game& game, const C2SRequestMallListMsg& request) { SendGoods(game, request.mallID, false); });
    answers.OnVeteran(StockVeteran);
    answers.On<C2SRefreshMallMsg>(Refresh);
    answers.On<C2SBuyGoodsMsg>(Buy);
    answers.OnNewDay(RestockForTheDay);
}

}  // namespace ombrix::sandbox
