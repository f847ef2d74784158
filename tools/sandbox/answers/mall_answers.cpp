// Shops sell what the goods table lists. A refresh restocks the same goods, for nothing.

#include <map>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/social_messages.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

struct Purchases {
    std::map<u16, u16> counts;  // by goods id
};

void SendGoods(Game& game, u16 mallID, bool restock) {
    S2CSyncMallListMsg list{.mallID = mallID};
    for (const DCMallGoods* goods : DataConfigFactory::GetAllMallGoods()) {
        if (goods->mallId != MallID{mallID}) continue;
        u16& bought = game.role().State<Purchases>().counts[goods->id];
        if (restock) bought = 0;
        list.goods.push_back({goods->id, bought});
    }
    game.Send(std::move(list));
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
    game.Send(S2CMallBuyMsg{goods->id, bought});
}

}  // namespace

void AddMallAnswers(Answers& answers) {
    answers.On<C2SRequestMallListMsg>(
        [](Game& game, const C2SRequestMallListMsg& request) { SendGoods(game, request.mallID, false); });
    answers.On<C2SRefreshMallMsg>(
        [](Game& game, const C2SRefreshMallMsg& request) { SendGoods(game, request.mallID, true); });
    answers.On<C2SBuyGoodsMsg>(Buy);
}

}  // namespace ombrix::sandbox
