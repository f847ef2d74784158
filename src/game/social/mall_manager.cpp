/*
 * Stocks the shops from the tables, takes in what the server reports and checks a purchase before
 * sending it. Goods are filed by tab, not by shop, so a lookup goes from the shop's id or type to
 * its tab and then to the article. A second index leads from an item to the goods that sells it,
 * seeded from the tables and filled further by searches.
 */
#include "game/social/mall_manager.h"

#include <algorithm>
#include <tuple>

#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kNotSoManyLeft{203};
constexpr TextId kSoldOut{420};

// Lets `Reset` find out whether there is a manager without calling `Inst`, which would create one
// and read the tables.
bool managerExists = false;

bool CheckLimit(const GoodsData& goods, u32 count) {
    if (!goods.isLimitBuy()) return true;
    if (goods.isSoldOut()) {
        AddBroadcast(TextOf(kSoldOut));
        return false;
    }
    // The subtraction cannot wrap, since the sold-out test above has already returned when the
    // bought count reaches the maximum. With a maximum of 5 and 3 bought, a count of 2 passes and
    // 3 is refused.
    if (count > goods.maxBuyCount() - goods.buyCount()) {
        AddBroadcast(TextOf(kNotSoManyLeft));
        return false;
    }
    return true;
}

bool CheckPrice(const PlayerUnit& player, const GoodsData& goods, u32 count) {
    if (!goods.discountPrice()) return true;
    ConfigCapital total = *goods.discountPrice();
    // Multiplied in 64 bits and capped, so that a huge count yields the highest price instead of
    // wrapping round to a low one. The row's own price stays as it is, `total` being a copy.
    total.count = SaturateCast<u32>(u64{total.count.value} * count);
    return player.itemContainer().CheckItem(&total, true);
}

}  // namespace

MallManager::MallManager() {
    StockFromTables();
    managerExists = true;
}

void MallManager::StockFromTables() {
    // The shops too, since they point into the rows: tables loaded anew replace them.
    _mallDic = {};
    for (const DCMall* row : DataConfigFactory::GetAllMall()) _mallDic.try_emplace(ToNumber(row->id), *row);
    for (const DCMallGoods* row : DataConfigFactory::GetAllMallGoods()) {
        const MallData* mall = GetMallData(row->mallId);
        if (!mall) continue;

        const auto goods = std::make_shared<GoodsData>(row->id);
        // Shops that refresh get no list here, so `HasGoodsList` stays false for their tab until
        // the server sends one, unless a fixed shop shares the tab.
        if (!mall->mallCfg()->canRefresh) _mallGoodsList[mall->tabType()][row->id] = goods;

        const bool servesQuickBuy = row->mallId == MallID::Diamond || row->mallId == MallID::BindDiamond;
        // Filed by the shop's type. When several rows sell the same item, the last one read wins.
        if (servesQuickBuy && goods->itemData()) _autoGoodsDic[mall->mallType()][goods->itemData()->id] = row->id;
    }
}

const MallData* MallManager::GetMallData(Subtype mallID) const {
    return _mallDic.Find(mallID);
}

u32 MallManager::GetMallID(MallType type) const {
    for (const auto& [id, mall] : _mallDic) {
        if (mall.mallType() == type) return id;
    }
    return 0;
}

GoodsPtr MallManager::GetGoodsData(MallTabType tab, u32 goodsID) const {
    return HasGoodsList(tab) ? _mallGoodsList.at(tab).Get(goodsID) : nullptr;
}

GoodsList MallManager::GetGoodsList(MallTabType tab) const {
    if (!HasGoodsList(tab)) return {};
    GoodsList goods = _mallGoodsList.at(tab).Values();
    std::ranges::stable_sort(goods, {}, &GoodsData::id);
    return goods;
}

// False sorts before true, so the key gives three groups: (false, false) for unlimited goods,
// (true, false) for limited ones still on sale, (true, true) for sold-out ones. Unlimited goods
// cannot count as sold out.
void MallManager::SortGoodsList(GoodsList& goods) {
    std::ranges::stable_sort(goods, {}, [](const GoodsPtr& article) {
        return std::tuple(article->maxBuyCount() != 0, article->isSoldOut(), article->id());
    });
}

u32 MallManager::GetItemGoodsID(MallType type, u32 itemID) {
    const MallData* mall = GetMallData(GetMallID(type));
    if (!mall) return 0;

    // The lookup itself creates an entry of 0, which means "not found yet": such an item is
    // searched for again at the next call, while a hit is written through the reference and
    // remembered.
    u32& known = _autoGoodsDic[type][itemID];
    if (known != 0 || !HasGoodsList(mall->tabType())) return known;

    for (const auto& [id, goods] : _mallGoodsList.at(mall->tabType())) {
        if (goods->itemData() && goods->itemData()->id == itemID) return known = id;
    }
    return 0;
}

GoodsPtr MallManager::FindGoodsSelling(MallType type, u32 itemID) {
    const MallData* mall = GetMallData(GetMallID(type));
    return mall ? GetGoodsData(mall->tabType(), GetItemGoodsID(type, itemID)) : nullptr;
}

// The choice rests on the price of a single article. At a price of 50, a role with 50 bound
// diamonds gets the bound article and one with 49 the diamond shop's, which is null if that shop
// does not sell the item.
GoodsPtr MallManager::GetAutoGoodsData(u32 itemID) {
    const GoodsPtr bound = FindGoodsSelling(MallType::BangYuan, itemID);
    if (!bound) return nullptr;

    const Ref<PlayerUnit> player = MainPlayer();
    const u32 price = bound->discountPrice() ? bound->discountPrice()->count.value : 0;
    if (player && player->GetMoney(MoneyType::BindDiamond) >= price) return bound;
    return FindGoodsSelling(MallType::YuanBao, itemID);
}

bool MallManager::BuyGoods(Subtype mallID, u32 goodsID, u32 count) {
    const MallData* mall = GetMallData(mallID);
    const GoodsPtr goods = mall ? GetGoodsData(mall->tabType(), goodsID) : nullptr;
    const Ref<PlayerUnit> player = MainPlayer();
    if (!goods || !goods->mallGoodsCfgEx() || !player) return false;
    // The limit comes first, and a failure there skips the price check, so the player is not told
    // of both. Sending changes no bought count; that waits for `UpdateGoodsData`.
    if (!CheckLimit(*goods, count) || !CheckPrice(*player, *goods, count)) return false;

    PlayerMsgSender::BuyGoods(static_cast<u16>(goodsID), SaturateCast<u16>(count));
    return true;
}

void MallManager::RequestMallList(Subtype mallID) {
    if (mallID != MallID::None) PlayerMsgSender::SendRequestMallListMsg(static_cast<u16>(mallID));
}

void MallManager::SendRefreshMall(Subtype mallID) {
    if (mallID != MallID::None) PlayerMsgSender::SendRefreshMall(static_cast<u16>(mallID));
}

// The list is replaced before the event goes out, so that listeners read the new goods. A
// `GoodsPtr` kept from the old list stays valid, but later purchase counts no longer reach it.
void MallManager::UpdateMallGoodsList(MallTabType tab, GoodsMap goods) {
    _mallGoodsList[tab] = std::move(goods);
    Dispatch<EventTypes::RefreshMall>(tab);

    const MallData* stationShop = GetMallData(MallID::TroopsStation);
    if (stationShop && stationShop->tabType() == tab) UpdatePrompt(PromptType::TroopsMap);
}

void MallManager::UpdateGoodsData(u32 goodsID, u32 buyCount) {
    const DCMallGoods* row = DataConfigFactory::GetMallGoods(goodsID);
    const MallData* mall = row ? GetMallData(row->mallId) : nullptr;
    if (!mall) return;
    if (const GoodsPtr goods = GetGoodsData(mall->tabType(), goodsID)) goods->SetBuyCount(buyCount);
}

// Restocking adds to the lists without clearing them, hence the two clears before it.
void MallManager::Reset() {
    if (!managerExists) return;
    MallManager& self = Inst();
    self._mallGoodsList.clear();
    self._autoGoodsDic.clear();
    self.StockFromTables();
}

}  // namespace ombrix
