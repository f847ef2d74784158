/*
 * Shared pieces for pages that raise something by levels. Some sum up attributes and power from
 * config rows or worn equipment, others write those figures, the experience and the cost of a step
 * onto views passed in by the page. A missing config row is an ordinary case, such as the level
 * after the last, and counts as no power, no attributes or materials not held.
 */
#include "game/view/ui/growth_parts.h"

#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/text_styles.h"
#include "host/base/numbers.h"

namespace ombrix {

i64 PowerOf(const DCNumericalEx* row) {
    return row ? GameHelper::CalculateFightPower(row->attributes) : 0;
}

void ShowPower(ui::View display, i64 power) {
    display.Text("PowerValue", Format("z{0}", power));
}

void ShowExpBar(ui::View bar, ui::View label, u32 exp, u32 need) {
    bar.Progress("", Ratio(exp, need));
    label.Text("", Format("{0}/{1}", exp, need));
}

std::string RawAttrText(const ConfigAttribute& attr, bool valueZero) {
    return Format("{0}+{1}", GameHelper::GetAttrName(AttributeTypeOf(attr)), valueZero ? 0 : attr.value.value);
}

void AddLevelAttrs(AttrMap& sum, NumericalType type, Subtype subtype, u32 level) {
    if (const DCNumericalEx* row = DataConfigExtraFactory::GetNumericalEx(type, subtype, level)) {
        // The move gives up the old sum, so the result must be assigned back or what was gathered
        // so far is lost.
        sum = GameHelper::AddAttr(std::move(sum), row->attributes);
    }
}

AttrMap WornAttrs(EquipType first, int slots) {
    AttrMap sum;
    if (first == EquipType::Max) return sum;
    for (int index = 0; index < slots; ++index) {
        const ItemPtr worn = MainPlayer()->GetEquip(SlotOf(first, index));
        if (!worn) continue;
        for (const AttributeData& attr : worn->attrs()) sum[attr.type] += attr.value;
    }
    return sum;
}

void ShowLevelSteps(ui::View card, bool hasCurrent, bool hasNext) {
    // Before the first level, with a next one, this shows UnOpenSkill, NextConditionLab and
    // NextDescLab. At the last level only MaxLabel is left.
    card.Show("NextAttrGroup", hasCurrent && hasNext)
        .Show("OpenSkill", hasCurrent && hasNext)
        .Show("UnOpenSkill", !hasCurrent)
        .Show("NextConditionLab", !hasCurrent)
        .Show("NextDescLab", hasNext)
        .Show("MaxLabel", !hasNext);
}

bool HoldsMaterials(const DCNumericalEx* row, bool isPrompt) {
    return row && MainPlayer()->itemContainer().CheckItemByList(row->materials, isPrompt);
}

void ShowStepCost(ui::View icon, ui::View count, const ConfigCapital& material) {
    icon.Sprite("", GameHelper::GetItemIcon(material, /*isSmall=*/true));
    // The material is captured by copy, because the callback may run again after the caller's
    // reference is gone.
    FollowHoldings(count, [material] {
        const Ref<PlayerUnit> player = MainPlayer();
        const u32 held = player ? player->itemContainer().GetItemCount(material.id) : 0;
        const u32 need = material.count;
        // Holding exactly what is needed is enough: 9 of 10 is written as lacking, 10 of 10 is
        // not. Only the held number changes colour.
        const std::string_view colour = held < need ? TextColor::kLacking : TextColor::kNeutral;
        return Format("[{0}]{1}[{2}]/{3}[-]", colour, held, TextColor::kNeutral, need);
    });
}

bool GoodsGive(u16 goodsID, u32 itemID) {
    const DCMallGoodsEx* goods = DataConfigExtraFactory::GetMallGoodsEx(goodsID);
    const ConfigCapital* bought = goods ? goods->income.GetCapital() : nullptr;
    // Only the item's id is compared, so the amount bought plays no part.
    return bought && bought->id == itemID;
}

void OpenMaterialSources(const ConfigCapital& material, PanelEnum backTo, Subtype tab) {
    const PanelData wayBack{.panel = backTo, .args = {u32{tab}}};
    // The material travels as id, subtype and type, in that order, with the way back wrapped as
    // the last argument.
    OpenPanel(PanelEnum::MaterialObtainPanel, {material.id, material.subType, material.type, Value::Of(wayBack)});
}

}  // namespace ombrix
