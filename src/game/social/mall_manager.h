#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "game/social/mall_data.h"
#include "game/types/subtype.h"

namespace ombrix {

/// The shops, their goods and what the role has bought of them. Fixed shops are stocked from the tables, those that
/// refresh by the server, which replaces their goods whole: look goods up again after `RefreshMall`.
///
/// It reads the tables when first used, so it must not be touched before they have loaded. A shop's id may be given as
/// a `MallID` or as a number.
class MallManager : public OmbrixSingleton<MallManager> {
public:
    MallManager();

    /// Null for an unknown shop. Shops are never freed.
    const MallData* GetMallData(Subtype mallID) const;
    const OrderedMap<u32, MallData>& GetMallDic() const { return _mallDic; }
    /// The first shop of a type; 0 when there is none.
    u32 GetMallID(MallType type) const;

    GoodsPtr GetGoodsData(MallTabType tab, u32 goodsID) const;
    /// The tab's goods by ascending id.
    GoodsList GetGoodsList(MallTabType tab) const;
    /// Tells a tab whose list is still to come from one whose list is empty.
    bool HasGoodsList(MallTabType tab) const { return _mallGoodsList.contains(tab); }
    /// The order on screen: unlimited goods first, sold-out ones last, else by id.
    static void SortGoodsList(GoodsList& goods);

    /// The goods that sells an item in the first shop of a type; 0 when there is none.
    u32 GetItemGoodsID(MallType type, u32 itemID);
    /// What to buy a missing item with: bound diamonds while they suffice, else diamonds. Null when the bound-diamond
    /// shop does not sell it.
    GoodsPtr GetAutoGoodsData(u32 itemID);

    /// Checks the limit and the price, telling the player what is wrong; true when the purchase was sent.
    bool BuyGoods(Subtype mallID, u32 goodsID, u32 count);
    void RequestMallList(Subtype mallID);
    void SendRefreshMall(Subtype mallID);

    // What the server reports.
    void UpdateMallGoodsList(MallTabType tab, GoodsMap goods);
    void UpdateGoodsData(u32 goodsID, u32 buyCount);

    /// Forgets the last role's purchases and lists. Does not create the manager.
    static void Reset();

private:
    void StockFromTables();
    GoodsPtr FindGoodsSelling(MallType type, u32 itemID);

    OrderedMap<u32, MallData> _mallDic;
    std::map<MallTabType, GoodsMap> _mallGoodsList;
    std::map<MallType, std::unordered_map<u32, u32>> _autoGoodsDic;  // item id -> goods id
};

}  // namespace ombrix
