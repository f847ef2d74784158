/*
 * Combines attribute lists into maps keyed by type. Configured lists may repeat a type, and each
 * operation settles that in its own way while it fills the map. Maps passed in are taken by value
 * and returned changed, so the caller's own stay as they were.
 */
#include "game/view/ui/game_helper.h"

#include "game/data/data_config_extra_factory.h"

namespace ombrix {

AttrMap GameHelper::MultiplyAttr(const OmbrixDataFunc& func, u32 count) {
    AttrMap product;
    for (const ConfigAttribute* attr : func.attributes()) {
        // Does nothing for a type already present: HP 100 and then HP 50, times 3, gives 300.
        product.try_emplace(AttributeTypeOf(*attr), attr->value * count);
    }
    return product;
}

AttrMap GameHelper::AddAttr(const OmbrixDataFunc& nextFunc, const OmbrixDataFunc& lastFunc) {
    return AddAttr(ToAttrMap(nextFunc), lastFunc);
}

AttrMap GameHelper::AddAttr(AttrMap nextDic, const OmbrixDataFunc& lastFunc, bool isZero) {
    for (const ConfigAttribute* attr : lastFunc.attributes()) {
        // Indexing adds a missing type at 0 first, which is all that `isZero` needs. Repeats add
        // up here: 100 plus entries of 20 and 30 gives 150.
        nextDic[AttributeTypeOf(*attr)] += isZero ? 0 : attr->value.value;
    }
    return nextDic;
}

AttrMap GameHelper::AddAttr(AttrMap nextDic, const AttrMap& lastDic) {
    for (const auto& [type, value] : lastDic) nextDic[type] += value;
    return nextDic;
}

AttrMap GameHelper::SubAttr(const OmbrixDataFunc& nextFunc, const OmbrixDataFunc& lastFunc) {
    AttrMap difference;
    for (const ConfigAttribute* attr : nextFunc.attributes()) difference[AttributeTypeOf(*attr)] = attr->value;
    for (const ConfigAttribute* attr : lastFunc.attributes()) {
        u32& rest = difference[AttributeTypeOf(*attr)];
        // Takes away no more than is there: 30 less 50 leaves 0. A type found only in `lastFunc`
        // stays in the result at 0.
        rest -= std::min(rest, attr->value.value);
    }
    return difference;
}

OrderedMap<AttributeType, i32> GameHelper::GetLevelAttrDiffVal(NumericalType numericalType, Subtype subtype,
                                                               u32 level) {
    const DCNumericalEx* current = DataConfigExtraFactory::GetNumericalEx(numericalType, subtype, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(numericalType, subtype, level + 1);
    OrderedMap<AttributeType, i32> gains;
    // The highest level has no next row, so its gains are empty.
    if (!current || !next) return gains;
    for (int index = 0; index < current->attributes.count(); ++index) {
        const ConfigAttribute* before = current->attributes.GetAttribute(index);
        const ConfigAttribute* after = next->attributes.GetAttribute(index);
        if (!before || !after || before->type != after->type) continue;
        // The values are signed, so a fall from 120 to 100 is kept as -20.
        gains[AttributeTypeOf(*before)] = static_cast<i32>(after->value - before->value);
    }
    return gains;
}

}  // namespace ombrix
