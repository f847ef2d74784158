/*
 * Answers questions about a shop or an article by reading its table rows at every call, so no
 * value from them is cached here. An article joins two rows found by the same id, the plain one
 * for numbers and the extra one for items and prices; either may be null, which the article's
 * getters test for.
 */
#include "game/social/mall_data.h"

#include "engine/core/string_extension.h"
#include "game/data/data_config_extra_factory.h"
#include "host/base/numbers.h"

namespace ombrix {

u16 MallData::id() const {
    return ToNumber(_mallCfg->id);
}

MallType MallData::mallType() const {
    return _mallCfg->type;
}

MallTabType MallData::tabType() const {
    return MallTabType{_mallCfg->subType};
}

// Takes the text between the first bar and the second, or up to the end when there is no second:
// `7|200|1` and `7|200` both give 200.
u32 MallData::money() const {
    std::string_view cell = _mallCfg->refreshMaterials;
    const size_t bar = cell.find('|');
    if (bar == cell.npos) return 0;
    cell.remove_prefix(bar + 1);
    return StringExtension::ToUInt32(cell.substr(0, cell.find('|')));
}

GoodsData::GoodsData(u32 goodsID)
    : _mallGoodsCfg(DataConfigFactory::GetMallGoods(goodsID)),
      _mallGoodsCfgEx(DataConfigExtraFactory::GetMallGoodsEx(goodsID)) {}

u32 GoodsData::id() const {
    return _mallGoodsCfg ? _mallGoodsCfg->id : 0;
}

u32 GoodsData::mallID() const {
    return _mallGoodsCfg ? ToNumber(_mallGoodsCfg->mallId) : 0;
}

u32 GoodsData::maxBuyCount() const {
    return _mallGoodsCfg ? _mallGoodsCfg->buyMaxCount : 0;
}

bool GoodsData::isLimitBuy() const {
    const DCMall* mall = DataConfigFactory::GetMall(mallID());
    return mall && mall->canRefresh && maxBuyCount() != 0;
}

const ConfigCapital* GoodsData::itemData() const {
    return _mallGoodsCfgEx ? _mallGoodsCfgEx->income.GetCapital() : nullptr;
}

const ConfigCapital* GoodsData::extraItemData() const {
    return _mallGoodsCfgEx ? _mallGoodsCfgEx->extraIncome.GetCapital() : nullptr;
}

const ConfigCapital* GoodsData::originalPrice() const {
    return _mallGoodsCfgEx ? _mallGoodsCfgEx->originalPrice.GetCapital() : nullptr;
}

const ConfigCapital* GoodsData::discountPrice() const {
    return _mallGoodsCfgEx ? _mallGoodsCfgEx->discountPrice.GetCapital() : nullptr;
}

// Compares the counts alone and rounds down: 85 against 100 gives 8. The product is widened to 64
// bits because a selling count above 429496729, times 10, would wrap in 32.
u32 GoodsData::discount() const {
    const ConfigCapital* original = originalPrice();
    const ConfigCapital* selling = discountPrice();
    if (!original || !selling || original->count.value == 0) return 0;
    return SaturateCast<u32>(u64{selling->count.value} * 10 / original->count.value);
}

}  // namespace ombrix
