/*
 * Shows how far one element of one god has been filled and sends the two kinds of injection that
 * fill it. The opening arguments fix the level type and the god, from which the experience type
 * and the two costs are derived before the first drawing. A button passes the bag check and the
 * check for remaining room and then sends a request. The page changes when the experience event
 * arrives and level and experience are read again.
 */
#include "game/view/panels/companions/god_element_panel.h"

#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/companions/god_talent_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// The level rows are looked up under this subtype while the player's level and experience are kept
// under the god's id, so gods share one table of rows per element.
constexpr u16 kSharedRows = 0;
constexpr u32 kElementLooks = 119;  // icon; outline; attribute image
// Sent with the request to tell which of the two materials is injected.
constexpr u32 kNormal = 0, kHigh = 1;
constexpr u32 kExpPerGrowth = 10;  // growth attributes count per this much experience
constexpr TextId kFull{472};
constexpr Vec3 kCurrentWithNext{-150, -33, 0};
constexpr Vec3 kCurrentAlone{0, -33, 0};

void ShowCost(ui::View label, const ConfigCapital* material) {
    if (!material) return;
    // The callback holds its own copy of the cost, so it does not depend on the pointer passed in.
    FollowHoldings(label, [cost = *material] {
        return TextOf(CommonText::kNeeds, GameHelper::GetItemName(cost.id, 0, CapitalType::Item, true),
                      GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item));
    });
}

}  // namespace

void GodElementPanel::OnStart(const Args& args) {
    // Without both arguments nothing is bound or drawn, and the costs stay null.
    if (args.size() < 2) return;
    _type = args.Get<NumericalType>(0);
    _monsterID = args.Get<u16>(1);
    // Must come before ShowElement, which reads the experience type and the costs set here.
    InitElement();
    ShowElement();
    panel().OnClick("MaterialGroup/BtnUpgarde", this, [this] { OnUpgrade(); })
        .OnClick("MaterialGroup/BtnHighUpgrade", this, [this] { OnHighUpgrade(); });
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, u32) {
        // The redraw follows experience alone; the level is read afresh along with it.
        if (type == _expType) ShowElement();
    });
}

void GodElementPanel::InitElement() {
    _expType = GodTalentPanel::ElementExp(_type);
    const DCDynamicEx* costs =
        DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::TianShenElementMaterials), ToNumber(_type));
    // Without this row both costs stay null: the buttons then do nothing and the pictures are not
    // set. The costs point into the configuration row and are not owned here.
    if (!costs) return;
    _material1 = costs->firstCapitals.GetCapital();
    _material2 = costs->secondCapitals.GetCapital();
    const auto look = [&](int part) { return GameHelper::GetUIConfigRes(kElementLooks, ToNumber(_type), part); };
    panel().Sprite("AwakeItem", look(0)).Sprite("AwakeItem/OutLine", look(1)).Sprite("AwakeItem/AttrImg", look(2));
}

void GodElementPanel::ShowElement() {
    const u32 exp = MainNumerical(_expType, _monsterID);
    const u32 level = MainNumerical(_type, _monsterID);
    const DCNumericalEx* cur = DataConfigExtraFactory::GetNumericalEx(_type, kSharedRows, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(_type, kSharedRows, level + 1);
    if (!cur && !next) return;
    panel().Show("MaterialGroup", next != nullptr).Show("MaxLevel", !next);
    panel()["CurrentAttr"]->SetLocalPosition(next ? kCurrentWithNext : kCurrentAlone);

    // At the last level there is no need to measure against, so the fill is drawn full.
    if (!next) {
        panel().Progress("AwakeItem", 1.0f).Text("AwakeItem/Label", "0/0");
    } else if (const ConfigCapital* need = next->needValues.GetCapital()) {
        const u32 count = need->count.value;
        // A need of 0 counts as full, which also avoids dividing by zero. With 30 of 40 the share
        // is 0.75; 55 of 40 is cut to 1, while the text still reads 55/40.
        const float share = count == 0 ? 1.0f : std::min(1.0f, static_cast<float>(exp) / static_cast<float>(count));
        const std::string text = Format("{0}/{1}", exp, count);
        panel().Progress("AwakeItem", share).Text("AwakeItem/Label", text).Progress("MaterialGroup/Exp", share);
        panel().Text("MaterialGroup/Exp/Label", text);
    }

    // Each point of experience already adds its share of the growth attributes.
    const DCNumericalEx& source = cur ? *cur : *next;
    const auto growth = source.tempAttributes.attributes();
    const auto base = source.attributes.attributes();
    const auto nextAttrs = next ? next->attributes.attributes() : decltype(base){};
    i64 power = 0, nextPower = 0;
    const ui::View nextGrid = panel()["NextAttr/AttrGrid"];
    ForEachRow(panel()["CurrentAttr/AttrGrid"], [&](Row row, int index) {
        const bool hasGrowth = index < static_cast<int>(growth.size());
        row.Show("", hasGrowth);
        if (hasGrowth) {
            const ConfigAttribute& step = *growth[index];
            // A level value only where the level row has the matching entry.
            u32 value = level > 0 && index < static_cast<int>(base.size()) ? base[index]->value.value : 0;
            // Multiplying before the whole-number division keeps the fraction longer: a step of 3
            // at 25 experience adds 75 / 10 = 7, while dividing first would add 6.
            if (exp > 0) value += step.value.value * exp / kExpPerGrowth;
            const AttributeType type = AttributeTypeOf(step);
            row.Text("", GameHelper::GetAttrText(type, value));
            // Power is summed while the rows are drawn, so an attribute beyond the last row of the
            // grid is neither shown nor counted.
            power += GameHelper::CalculateFightPower(type, value);
        }
        const Row nextRow = nextGrid.Child(index);
        if (!next || !nextRow) return;
        const bool hasNext = index < static_cast<int>(nextAttrs.size());
        nextRow.Show("", hasNext);
        if (!hasNext) return;
        nextRow.Text("", GameHelper::GetAttrText(nextAttrs[index], AttrSignType::Plus, false));
        nextPower += GameHelper::CalculateFightPower(nextAttrs[index]);
    });
    panel().Text("CurrentAttr/PowerLab", TextOf(CommonText::kPower, power));
    if (!next) return;
    panel().Text("NextAttr/PowerLab", TextOf(CommonText::kPower, nextPower));
    ShowCost(panel()["MaterialGroup/MaterialLabel"], _material1);
    ShowCost(panel()["MaterialGroup/HighMaterialLabel"], _material2);
}

// True while the next level still needs experience, so it asks whether there is room to inject,
// not whether a level can be gained. At the last level it is false.
bool GodElementPanel::CheckUpgrade() const {
    const DCNumericalEx* next =
        DataConfigExtraFactory::GetNumericalEx(_type, kSharedRows, MainNumerical(_type, _monsterID) + 1);
    const ConfigCapital* need = next ? next->needValues.GetCapital() : nullptr;
    return need && MainNumerical(_expType, _monsterID) < need->count.value;
}

void GodElementPanel::Inject(const ConfigCapital* material, u32 kind) {
    // The bag is checked first, so the message that the element is full appears only to a player
    // who holds the material.
    if (!material || !MainPlayer()->itemContainer().CheckItem(material, true)) return;
    if (!CheckUpgrade()) return AddBroadcast(TextOf(kFull));
    MainPlayer()->UpdateNumerical(_type, _monsterID, kind);
}

void GodElementPanel::OnUpgrade() {
    Inject(_material1, kNormal);
}

void GodElementPanel::OnHighUpgrade() {
    Inject(_material2, kHigh);
}

}  // namespace ombrix
