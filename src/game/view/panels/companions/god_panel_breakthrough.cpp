// The breakthrough page: the chosen god's grade now and next, the skill the next grades open, and the cost.
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/companions/god_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kSkillOpensAt{481};
constexpr TextId kNeedLevel{482};
constexpr TextId kLevelTooLow{483};
// As on the vessel page, the current card makes room for the next one and stands at x 0 without
// it.
constexpr Vec3 kCurrentWithNext{-184, -96, 0};
constexpr Vec3 kCurrentAlone{0, -96, 0};
constexpr std::string_view kMetColor = TextColor::kEnough;
constexpr std::string_view kUnmetColor = TextColor::kLacking;

// The rows are kept per god, unlike those of the beasts. Null past the last grade.
const DCNumericalEx* BreakThroughRow(u16 id, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(TianShenbreakthroughLevel, id, level);
}

// The colour comes from the level field of the god's config row, read as a quality; the level the
// player has reached plays no part. Grade 3 reads as the name followed by +3.
std::string GradeTitle(const DCMonster& god, u32 level) {
    return GameHelper::GetQualityText(Format("{0} +{1}", god.name, level), static_cast<EquipQuality>(god.level));
}

}  // namespace

void GodPanel::InitBreakThroughPanel() {
    _breakThroughPanel = LoadPage(panel()["TopGroup/BreakThroughGroup"], "GodBreakThroughPanelComponent");
    _breakThroughPanel.OnClick("BreakThroughBtn", this, [this] { OnBreakThrough(); });
}

void GodPanel::ShowBreakThroughPanel() {
    if (!_breakThroughPanel) InitBreakThroughPanel();
    ShowTianShenInfo();
    const u16 id = _petList.selected();
    const DCMonster* god = DataConfigFactory::GetMonster(id);
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(id);
    if (!god || !ex) return;

    // Two numbers that are easily confused: grade counts the breakthroughs and selects the rows,
    // level is the god's upgrade level and is only compared with what the next grade asks for.
    const u32 grade = MainNumerical(TianShenbreakthroughLevel, id);
    const u32 level = MainNumerical(TianShenLevel, id);
    // The label is shared with the other tabs, so the grade replaces whatever level they left in
    // it.
    panel()["TopGroup/LevelGroup"].Text("Level", grade).Show("Level").Hide("UnActive");

    const DCNumericalEx* cur = BreakThroughRow(id, grade);
    const DCNumericalEx* next = BreakThroughRow(id, grade + 1);
    // Either row may be missing alone, cur before the first breakthrough and next at the last
    // grade.
    if (!cur && !next) return;
    const ui::View page = _breakThroughPanel;
    page.Show("MaterialGroup", next != nullptr).Show("NextAttr", next != nullptr).Show("MaxLevel", !next);
    page["CurrentAttr"]->SetLocalPosition(next ? kCurrentWithNext : kCurrentAlone);

    const i64 power = PowerOf(cur);
    ShowPower(panel()["TopGroup/FightPowerComponent"], power);

    // A row with nothing to show is hidden, so that no line of another god stays.
    ShowAttrPairs(page["CurrentAttr/AttrGrid"], page["NextAttr/AttrGrid"], cur, next, grade == 0,
                  NextRows::BesideCurrent);
    page.Text("CurrentAttr", GradeTitle(*god, grade));
    // At the last grade the page is complete here; skill, cost and condition all belong to the
    // next one.
    if (!next) return;

    // Held at 0 or above, as the difference of the two powers is signed.
    page.Text("NextAttr/AddPower", TextOf(CommonText::kPower, std::max<i64>(0, PowerOf(next) - power)))
        .Text("NextAttr", GradeTitle(*god, grade + 1));
    ShowBreakThroughSkill(*ex);

    ForEachRow(page["MaterialGroup/MaterialGrid"], [&](Row row, int index) {
        // Null past the last material, so with two materials in a grid of four the last two rows
        // are hidden.
        const ConfigCapital* cost = next->materials.GetCapital(index);
        row.Show("", cost != nullptr);
        if (!cost) return;
        // The item's own count is turned off because the two labels below give the amounts needed
        // and owned.
        GameHelper::ShowItemData(row["IconItem"], *cost, {.isShowCount = false, .isShowTips = true});
        row.Text("NeedCountLab",
                 TextOf(CommonText::kMaterialNeed, GameHelper::GetItemName(cost->id, cost->subType, cost->type, true),
                        cost->count.value))
            .Text("HaveCountLab", TextOf(CommonText::kOwned, GameHelper::GetMaterialCount(*cost)));
    });

    const u32 needed = FirstCount(next->needNumerical);
    // Met at the level asked for, as the condition itself is.
    page.Text("NeedLevelLab",
              GameHelper::GetColorText(TextOf(kNeedLevel, level, needed), level >= needed ? kMetColor : kUnmetColor));
    const ItemContainer& bag = MainPlayer()->itemContainer();
    // The prompt asks for both materials and level, the same two conditions that OnBreakThrough
    // tests before it sends the request.
    page.Show("BreakThroughBtn/Prompt",
              bag.CheckItemByList(next->materials, false) && bag.CheckItemByList(next->needNumerical, false));
}

// Takes the first skill in list order whose condition isn't met. If the first of three is open and
// the other two are locked, the second is shown. A skill without an extended row is passed over,
// and 0 at the end means that none is locked.
void GodPanel::ShowBreakThroughSkill(const DCMonsterEx& ex) {
    u32 locked = 0;
    for (const u32 skillID : ex.skillList) {
        const DCSkillEx* skill = DataConfigExtraFactory::GetSkillEx(skillID);
        if (skill && !MainPlayer()->itemContainer().CheckItemByList(skill->needNumerical, false)) {
            locked = skillID;
            break;
        }
    }
    const ui::View next = _breakThroughPanel["NextAttr"];
    // All four parts are switched together in both directions, so a god with no locked skill
    // doesn't keep the text of the one shown before.
    next.Show("Skill", locked != 0)
        .Show("SkillDesc", locked != 0)
        .Show("AwakeDesc", locked != 0)
        .Show("SkillName", locked != 0);
    if (locked == 0) return;
    const DCSkill* skill = DataConfigFactory::GetSkill(locked);
    const DCSkillEx* skillEx = DataConfigExtraFactory::GetSkillEx(locked);
    if (!skill || !skillEx) return;
    next.Text("AwakeDesc", TextOf(kSkillOpensAt, FirstCount(skillEx->needNumerical)))
        .Text("SkillName", skill->name)
        .Text("SkillDesc", skill->desc)
        .Sprite("Skill/SkillIcon", skill->icon)
        .Text("Skill", GameHelper::GetQualityText(skill->name, static_cast<EquipQuality>(skill->quality)));
}

// The next row is looked up again at the click and not kept from the last drawing, as the grade
// may have changed in between.
void GodPanel::OnBreakThrough() {
    const u16 id = _petList.selected();
    const DCNumericalEx* next = BreakThroughRow(id, MainNumerical(TianShenbreakthroughLevel, id) + 1);
    if (!next) return;
    const ItemContainer& bag = MainPlayer()->itemContainer();
    // The level is tested before the materials, so a god that lacks both gets the message about
    // its level.
    if (!bag.CheckItemByList(next->needNumerical, false)) return AddBroadcast(TextOf(kLevelTooLow));
    // Sends the request and changes nothing on the page itself.
    if (bag.CheckItemByList(next->materials, true)) MainPlayer()->UpdateNumerical(TianShenbreakthroughLevel, id, 0);
}

}  // namespace ombrix
