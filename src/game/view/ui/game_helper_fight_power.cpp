/*
 * Rates attributes by fight power: each value is multiplied by the weight its type has in the
 * fight-power table, and the products are added up. The overloads differ just in how they walk
 * their input; PowerOf does the weighing for all of them.
 */
#include "game/view/ui/game_helper.h"

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/data_config_factory.h"
#include "game/types/item_records.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

/// The type of the fight-power table's rows that weigh attributes.
constexpr u8 kAttributeWeights = 1;

double PowerOf(Key8 type, u32 value) {
    const DCFightPower* weight = DataConfigFactory::GetFightPower(kAttributeWeights, type);
    // A type without a weight row adds nothing.
    return weight ? value * weight->value : 0;
}

}  // namespace

i32 GameHelper::CalculateFightPower(AttributeType type, u32 value) {
    return SaturateCast<i32>(PowerOf(type, value));
}

i32 GameHelper::CalculateFightPower(const AttrMap& attrs) {
    double power = 0;
    // Summed as double and cast once at the end, so that fractions add up: two attributes worth
    // 0.5 each make 1.
    for (const auto& [type, value] : attrs) power += PowerOf(type, value);
    return SaturateCast<i32>(power);
}

i32 GameHelper::CalculateFightPower(std::span<const AttributeData> attrs) {
    double power = 0;
    for (const AttributeData& attr : attrs) power += PowerOf(attr.type, attr.value);
    return SaturateCast<i32>(power);
}

i32 GameHelper::CalculateFightPower(const OmbrixDataFunc& attrs) {
    double power = 0;
    for (const ConfigAttribute* attr : attrs.attributes()) power += PowerOf(attr->type, attr->value);
    return SaturateCast<i32>(power);
}

i32 GameHelper::CalculateFightPower(const ConfigAttribute* attr) {
    // A null attribute is worth 0.
    return attr ? SaturateCast<i32>(PowerOf(attr->type, attr->value)) : 0;
}

}  // namespace ombrix
