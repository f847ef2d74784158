/*
 * Opens two overlays above the player panel: the list of attributes and the tips of the equipment
 * suit. Both go through `OpenOverlay`, which shows a group and loads its page into it. The suit
 * tips compare the current suit level with the next, and `ShowSuitLevel` both fills a group and
 * returns the fight power from which the bottom line is worked out.
 */
#include "game/player/player_unit.h"
#include "game/view/panels/role/player_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kSuitCondition{119};
constexpr TextId kSuitPower{121};
constexpr u32 kEquipSuit = 1;  // the subtype of `SuitAttr`
constexpr std::string_view kActiveColor = TextColor::kWorn;
constexpr std::string_view kInactiveColor = TextColor::kUnreached;

/// In pairs, as the two columns show them.
constexpr auto kAttrList = [] {
    using enum AttributeType;
    // clang-format off
    return std::array{HP, Speed,
                      DC, PhysicDef,
                      ImmortalSoulDamage, AmplifyImmortalSoulReduce,
                      Thaco, Evasion,
                      CriticalChance, CriticalChanceReduce,
                      SoulBlowDamage, SoulBlowDamageReduce,
                      IgnoreDef, IgnoreDefReduce,
                      SuperadditionDamage, SuperadditionDamageReduce,
                      AmplifyCriticalDamage, AmplifyCriticalDamageReduce,
                      AmplifySoulBlow, AmplifySoulBlowReduce,
                      PVPDamage, PVPDamageReduce,
                      PVEDamage, PVEDamageReduce};
    // clang-format on
}();

/// Shows the group with its page, whose "CloseMask" hides it again.
ui::View OpenOverlay(ui::View group, std::string_view page) {
    group.Show("");
    // The handler holds its own copy of `group`, because it runs long after this call has
    // returned.
    return LoadPage(group, page).OnClick("CloseMask", [group] { group.Hide(""); });
}

void FitSuitTips(ui::View tips, bool showsNext) {
    tips.Show("NextLevelGroup", showsNext);
    // These offsets and heights belong together: without the next level the background shrinks
    // from 400 to 250 and the condition moves up from -118 to 28 to stay inside it.
    tips["ConditionGroup"]->SetLocalPosition({0, showsNext ? -118 : 28, 0});
    tips.Find<ui::Sprite>("Bg")->SetHeight(showsNext ? 400 : 250);
}

/// Gives the fight power of that level; nothing when it has no rows.
std::optional<i32> ShowSuitLevel(ui::View group, u32 level, std::string_view color) {
    // The plain row words the condition and the parsed one carries the attributes, so a level
    // counts as present only with both.
    const DCNumerical* row = DataConfigFactory::GetNumerical(NumericalType::SuitAttr, kEquipSuit, level);
    const DCNumericalEx* bonus = DataConfigExtraFactory::GetNumericalEx(NumericalType::SuitAttr, kEquipSuit, level);
    if (!row || !bonus) return {};

    const std::string quality = GameHelper::GetQualityName(static_cast<EquipQuality>(row->stage));
    const std::string condition = TextOf(kSuitCondition, row->chapter, row->odds, quality);
    // An empty colour leaves the condition as plain text, which is how the next level is shown.
    group.Text("Affect", color.empty() ? condition : GameHelper::GetColorText(condition, color));
    FillSlots(group["AttrGrid"], bonus->attributes.attributes(), [color](Row line, const ConfigAttribute* attr) {
        line.Text("", GameHelper::GetAttrText(attr, AttrSignType::Plus, /*valueZero=*/false, color, color));
    });
    return GameHelper::CalculateFightPower(bonus->attributes);
}

}  // namespace

void PlayerPanel::ShowAttributes() {
    const ui::View group = panel()["PlayerAttrGroup"];
    const ui::View page = OpenOverlay(group, "PlayerAttrComponent");
    page.OnClick("ReturnBtn", [group] { group.Hide(""); });
    FillRows(page["AttrGroup"], "AttrItem", kAttrList, [](Row line, AttributeType type) {
        // The values are read once, when the overlay is opened.
        line.Text("", Format("{0}：{1}", GameHelper::GetAttrName(type), MainPlayer()->GetAttr(type)));
    });
}

void PlayerPanel::ShowSuitTips() {
    const ui::View tips = OpenOverlay(panel()["SuitTipsGroup"], "EquipSuitTipsComponent");
    if (!tips) return;
    const u32 level = MainNumerical(NumericalType::SuitAttr, kEquipSuit);
    const bool isActive = level > 0;
    const bool hasNext = DataConfigFactory::GetNumerical(NumericalType::SuitAttr, kEquipSuit, level + 1) != nullptr;
    // At level 0 the current group already previews level 1, so a next group would only repeat it.
    FitSuitTips(tips, hasNext && isActive);

    // Level 0 has no bonus of its own, so level 1 is shown in the inactive colour instead.
    const auto power =
        ShowSuitLevel(tips["CurLevelGroup"], std::max(level, 1u), isActive ? kActiveColor : kInactiveColor);
    if (!power) return;
    tips.Text("CurLevelGroup/Active", GameHelper::GetColorText(TextPart(CommonText::kActivation, isActive ? 1 : 0),
                                                               isActive ? TextColor::kEnough : TextColor::kWhite));

    // What the next level would add; at the top, what this one gives.
    i64 figure = isActive ? *power : 0;
    // With 800 now and 1000 at the next level this gives 200; at level 0 it gives the full power
    // of level 1. The next group is filled even while hidden, because the call also yields the
    // figure.
    if (hasNext) figure = ShowSuitLevel(tips["NextLevelGroup"], level + 1, {}).value_or(0) - figure;
    tips.Text("ConditionGroup/PowerLab", TextPart(kSuitPower, hasNext ? 0 : 1, figure));
}

}  // namespace ombrix
