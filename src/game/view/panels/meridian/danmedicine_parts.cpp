/*
 * Turns attribute lists and step materials into text for the pages. AttrLine words one attribute
 * by a pattern; AttrLines and ShowTotals build on it, one for a list as it comes, the other for a
 * fixed set of types.
 */
#include "game/view/panels/meridian/danmedicine_parts.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix::danmedicine {
namespace {

// The order here is the order of the labels on screen.
constexpr std::array kMainAttributes{
    AttributeType::HP,
    AttributeType::DC,
    AttributeType::PhysicDef,
    AttributeType::Speed,
    AttributeType::CriticalChance,
    AttributeType::CriticalChanceReduce,
    AttributeType::Thaco,
    AttributeType::Evasion,
};

}  // namespace

std::string AttrLine(std::string_view pattern, AttributeType type, u32 value) {
    // The plain pattern uses just the first two arguments; the colours matter to the bonus
    // pattern.
    return Format(pattern, GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value),
                  TextColor::kNeutral, TextColor::kEnough);
}

std::string AttrLines(const OmbrixDataFunc& attributes, u32 times) {
    std::string lines;
    for (const ConfigAttribute* attribute : attributes.attributes()) {
        if (!lines.empty()) lines += '\n';
        // With `times` at 0 the lines still appear, each with the value 0.
        lines += AttrLine(kPlainLine, AttributeTypeOf(*attribute), attribute->value.value * times);
    }
    return lines;
}

void ShowTotals(ui::View labels, AttrMap sums, std::string_view pattern) {
    FillSlots(labels, kMainAttributes,
              [&](Row label, AttributeType type) { label.Text("", AttrLine(pattern, type, sums[type])); });
}

bool ShowStepMaterial(ui::View block, const ConfigCapital& material, u32 count) {
    const DCItem* item = DataConfigFactory::GetItem(material.id);
    if (!item) return false;
    const std::string amount = GameHelper::GetColorText(Format("*{0}", count), TextColor::kEnough);
    ShowItemIcon(block["IconItem"], item->id);
    block.Text("IconName", GameHelper::GetQualityText(item->name, item->quality) + amount);
    // The callback runs again after this function has returned, so it keeps a copy of the ID and
    // no reference to `material`.
    FollowHoldings(block["Have/Value"], [id = item->id] { return std::to_string(HeldCount(id)); });
    return true;
}

}  // namespace ombrix::danmedicine
