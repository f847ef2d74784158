/*
 * Works out the array's counts, bonus and attributes from the main player's numericals on each
 * call, keeping no state of its own. `TotemAt` is the base: the occupied count comes from it, and
 * the bonus from that count. Spirits' own attributes are summed wherever the totems stand, while
 * lent ones need a place and are raised by the bonus.
 */
#include "game/view/panels/totem/totem_array.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix::totem_array {
namespace {

constexpr u32 kPercentPerTotem = 10;

const DCNumericalEx* SpiritRow(u32 totem, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::TotemZhenLingLevel, totem, level);
}

u32 SpiritLevel(u32 totem) {
    return MainNumerical(NumericalType::TotemZhenLingLevel, totem);
}

}  // namespace

u32 TotemAt(u32 position) {
    return MainNumerical(NumericalType::TotemZhenWeiCount, SubtypeOf(position));
}

u32 OccupiedCount() {
    u32 count = 0;
    for (u32 position = 0; position < kPositions; ++position) count += TotemAt(position) != 0;
    return count;
}

u32 UnlockedCount() {
    return MainNumerical(NumericalType::TotemZhenWeiCount);
}

u32 BonusPercent() {
    // The lower bound of 1 keeps the unsigned subtraction from wrapping on an empty array. No
    // totem or one gives 0, and four give 30.
    return (std::max(OccupiedCount(), 1u) - 1) * kPercentPerTotem;
}

AttrMap SpiritAttributes() {
    AttrMap totals;
    // The walk stops at the first totem without a level 1 row, so the numbering must have no gaps.
    for (u32 totem = 1; SpiritRow(totem, 1); ++totem) {
        const u32 level = SpiritLevel(totem);
        const DCNumericalEx* row = level != 0 ? SpiritRow(totem, level) : nullptr;
        if (row) totals = GameHelper::AddAttr(std::move(totals), row->attributes);
    }
    return totals;
}

void ShowLentAttributes(NodeRef list) {
    ClearRows(list);
    const float bonus = static_cast<float>(BonusPercent()) / 100;
    for (u32 position = 0; position < kPositions; ++position) {
        const u32 totem = TotemAt(position);
        const DCNumericalEx* row = totem != 0 ? SpiritRow(totem, SpiritLevel(totem)) : nullptr;
        const ConfigAttribute* lent = row ? row->tempAttributes.GetAttribute() : nullptr;
        if (!lent) continue;

        const AttributeType type = AttributeTypeOf(*lent);
        const auto base = static_cast<float>(lent->value.value);
        // A base of 200 with four totems placed becomes 200 * 0.3 + 200 = 260.
        const std::string value = GameHelper::GetAttrValueString(type, SaturateCast<u32>(base * bonus + base));
        AddRow(list, "TotemAttrItem")
            .Text("IconBg/Lab", position + 1)
            .Text("AttrLabel", Format("{0} +{1}", GameHelper::GetAttrName(type), value));
    }
}

}  // namespace ombrix::totem_array
