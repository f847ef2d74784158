/*
 * Turns an attribute type and its stored value into display text. KindOf sorts the type into plain
 * number, percentage or factor, GetAttrValueString prints the value to suit, and the GetAttrText
 * overloads join the result to the name from GetAttrName. Percentages and factors are stored in
 * parts of GameConstant::MIRIADE, so their raw number must not reach the player undivided.
 */
#include "game/view/ui/game_helper.h"

#include <fmt/format.h>

#include "game/data/derived_rows.h"
#include "game/data/game_constant.h"

namespace ombrix {
namespace {

constexpr TextId kAttributeNames{8};
constexpr TextId kBonusAttributeNames{169};

// The names are split over two texts, and this type takes part 0 of the second one.
constexpr AttributeType kFirstBonusAttribute = AttributeType::ExpIncrease;
constexpr u32 kOnePercent = GameConstant::MIRIADE / 100;

enum class ValueKind { Plain, Percent, Factor };

ValueKind KindOf(AttributeType type) {
    using enum AttributeType;
    // The ranges follow the declaration order of AttributeType, so a type inserted between two
    // ends becomes a percentage with no edit here.
    if (type >= AmplifyDamage && type <= PVEDamageReduce) return ValueKind::Percent;
    if (type >= HPIncrease && type <= ShenQiIncrease) return ValueKind::Percent;
    if (type >= MountAttrIncrease && type <= SoulBoyIncrease) return ValueKind::Percent;
    switch (type) {
        case AmplifyCriticalDamage:
        case AmplifyCriticalDamageReduce:
        case AmplifySoulBlow:
        case AmplifySoulBlowReduce:
        case ExpIncrease:
        case MoneyIncrease: return ValueKind::Percent;
        case HPGrowth:
        case IgnoreDefGrowth:
        case IgnoreDefReduceGrowth:
        case HPCoefficient:
        case IgnoreDefCoefficient:
        case IgnoreDefReduceCoefficient: return ValueKind::Factor;
        // A type that no range or case covers is printed as its raw number.
        default: return ValueKind::Plain;
    }
}

}  // namespace

std::string GameHelper::GetAttrName(AttributeType type) {
    if (type < kFirstBonusAttribute) return TextPart(kAttributeNames, type);
    return TextPart(kBonusAttributeNames, ToNumber(type) - ToNumber(kFirstBonusAttribute));
}

std::string GameHelper::GetAttrValueString(AttributeType type, u32 value, bool percentSymbol) {
    const ValueKind kind = KindOf(type);
    if (kind == ValueKind::Plain) return std::to_string(value);
    // Factors become percentages here too. The division is whole, so two and a half times
    // kOnePercent prints as 2%.
    if (percentSymbol) return Format("{0}%", value / kOnePercent);
    if (kind == ValueKind::Percent) return std::to_string(value / kOnePercent);
    // Up to seven significant digits without trailing zeros: one and a half MIRIADE prints as 1.5.
    return fmt::format("{:.7g}", static_cast<float>(value) / GameConstant::MIRIADE);
}

std::string GameHelper::GetAttrText(const OmbrixDataFunc& func) {
    std::string text;
    for (int index = 0; index < func.count(); ++index) {
        const ConfigAttribute* attr = func.GetAttribute(index);
        if (!attr) continue;
        text += GetAttrText(attr, AttrSignType::Plus);
        if (index + 1 < func.count()) text += '\n';
    }
    return text;
}

std::string GameHelper::GetAttrText(const ConfigAttribute* attr, AttrSignType type, bool valueZero,
                                    std::string_view attrColor, std::string_view valueColor, bool percentSymbol) {
    if (!attr) return {};
    const AttributeType attribute = AttributeTypeOf(*attr);
    const std::string name = GetAttrName(attribute);
    // With valueZero the name stays and the value is formatted from 0, still by the kind of the
    // attribute.
    const std::string value = GetAttrValueString(attribute, valueZero ? 0 : attr->value.value, percentSymbol);
    const bool colon = type == AttrSignType::Colon;
    if (attrColor.empty() && valueColor.empty()) return Format(colon ? "{0}：{1}" : "{0} +{1}", name, value);
    // The colon takes the colour of the name, the plus sign that of the value.
    return Format(colon ? "[{0}]{1}：[-][{2}]{3}[-]" : "[{0}]{1}[-] [{2}]+{3}[-]", attrColor, name, valueColor, value);
}

std::string GameHelper::GetAttrText(AttributeType type, u32 value) {
    // No space before the plus sign here, unlike the overload for a ConfigAttribute.
    return Format("{0}+{1}", GetAttrName(type), GetAttrValueString(type, value));
}

}  // namespace ombrix
