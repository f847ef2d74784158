/*
 * Writes attributes as text lines into grids and tables. The ShowAttr overloads empty their
 * container and pass each attribute to AddLine, which decides whether it gets a row and of which
 * template; FillLine then writes the label. ShowAttrData fills a row that the caller supplies, so
 * it neither clears the grid nor drops a value of 0.
 */
#include "game/view/ui/game_helper.h"

#include "engine/core/format.h"
#include "game/data/data_config_extra_factory.h"
#include "game/types/item_records.h"
#include "game/view/ui/rows.h"
#include "host/ui/grid.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

// From the name's colour, the name, the value's colour and the value.
constexpr std::string_view kGridPattern = "[{0}]{1}[-][{2}]+{3}[-]";
constexpr std::string_view kTablePattern = "[{0}]{1}[{2}]+{3}[-]";

void FillLine(Row line, AttributeType type, u32 value, const AttrLineOptions& options, std::string_view pattern) {
    const Ref<ui::Label> label = line.Find<ui::Label>("");
    if (!label) return;
    const std::string name = GameHelper::GetAttrName(type);
    // A zeroed line bypasses the value formatter, so a rate reads "0" too, without a percent sign.
    const std::string amount = options.isZero ? "0" : GameHelper::GetAttrValueString(type, value);
    label->SetFontSize(options.size);
    // The colours come from the markup in the text, so the tint must not add one of its own.
    label->SetTint(kWhite);
    label->SetText(options.color.empty() ? Format(pattern, TextColor::kNeutral, name, TextColor::kEnough, amount)
                                         : GameHelper::GetColorText(Format("{0}+{1}", name, amount), options.color));
}

void AddLine(NodeRef list, AttributeType type, u32 value, const AttrLineOptions& options,
             std::string_view pattern = kGridPattern) {
    // Looks at the real value, not the shown one: with `isZero` a value of 50 still gets its line,
    // reading 0, while a real 0 is left out if `showZero` is false.
    if (value == 0 && !options.showZero) return;
    FillLine(AddRow(list, options.alignCenter ? "AttrLabel" : "AttrItem"), type, value, options, pattern);
}

}  // namespace

void GameHelper::ShowAttr(NodeRef grid, const OmbrixDataFunc& func, AttrLineOptions options) {
    ClearRows(grid);
    for (const ConfigAttribute* attr : func.attributes()) AddLine(grid, AttributeTypeOf(*attr), attr->value, options);
}

void GameHelper::ShowAttr(NodeRef grid, const AttrMap& attrs, AttrLineOptions options) {
    ClearRows(grid);
    for (const auto& [type, value] : attrs) AddLine(grid, type, value, options);
}

void GameHelper::ShowAttr(NodeRef grid, std::span<const AttributeData> attrs, AttrLineOptions options) {
    ClearRows(grid);
    for (const AttributeData& attr : attrs) AddLine(grid, attr.type, attr.value, options);
}

void GameHelper::ShowAttr(Ref<ui::Table> table, const OmbrixDataFunc& func, AttrLineOptions options) {
    if (!table) return;
    // Overrides the caller's choice in this copy only; size, colour and `showZero` still count.
    options.isZero = false;
    options.alignCenter = true;
    ClearRows(table);
    for (const ConfigAttribute* attr : func.attributes()) {
        AddLine(table, AttributeTypeOf(*attr), attr->value, options, kTablePattern);
    }
    // Once, after the last row is in, so that the layout takes in all of them.
    table->Reposition();
}

void GameHelper::ShowAttrData(NodeRef grid, Ref<Node> item, const ConfigAttribute& attr, AttrLineOptions options) {
    if (!grid || !item) return;
    FillLine(item, AttributeTypeOf(attr), attr.value, options, kGridPattern);
    item->SetParent(grid);
    // Local scale is relative to the parent, so it is set once the new parent is in place.
    item->SetLocalScale(1);
}

}  // namespace ombrix
