#pragma once

#include <memory>
#include <vector>

#include "game/types/item_enums.h"
#include "host/base/ordered_map.h"

namespace ombrix {

struct ConfigCapital;
struct DCMall;
struct DCMallGoods;
struct DCMallGoodsEx;

/// A shop.
class MallData {
public:
    explicit MallData(const DCMall& row) : _mallCfg(&row) {}

    u16 id() const;
    MallType mallType() const;
    /// Several shops may share a tab, and then share their goods.
    MallTabType tabType() const;
    const DCMall* mallCfg() const { return _mallCfg; }
    /// What a refresh costs; 0 when it names no amount.
    u32 money() const;

private:
    const DCMall* _mallCfg;
};

/// An article of a shop. With an id that the tables lack, its numbers are 0 and its pointers null.
class GoodsData {
public:
    explicit GoodsData(u32 goodsID);

    u32 id() const;
    u32 mallID() const;
    /// 0 for no limit.
    u32 maxBuyCount() const;
    u32 buyCount() const { return _buyCount; }
    void SetBuyCount(u32 count) { _buyCount = count; }
    /// Whether purchases are held to `maxBuyCount`, which only a shop that refreshes does.
    bool isLimitBuy() const;
    bool isSoldOut() const { return maxBuyCount() != 0 && _buyCount >= maxBuyCount(); }

    // Each is null when its cell is empty.
    const ConfigCapital* itemData() const;
    const ConfigCapital* extraItemData() const;
    const ConfigCapital* originalPrice() const;
    /// The selling price.
    const ConfigCapital* discountPrice() const;
    /// The selling price in tenths of the original one; 0 without an original price.
    u32 discount() const;

    const DCMallGoods* mallGoodsCfg() const { return _mallGoodsCfg; }
    const DCMallGoodsEx* mallGoodsCfgEx() const { return _mallGoodsCfgEx; }

private:
    const DCMallGoods* _mallGoodsCfg;
    const DCMallGoodsEx* _mallGoodsCfgEx;
    u32 _buyCount = 0;
};

using GoodsPtr = std::shared_ptr<GoodsData>;
using GoodsList = std::vector<GoodsPtr>;
/// Goods by their id.
using GoodsMap = OrderedMap<u32, GoodsPtr>;

}  // namespace ombrix
