/*
 * Builds a profile window from one unit id in three steps: headings, then model with power and
 * attribute lines, then skills split over two grids. The steps share just the id and look their
 * table rows up separately, so a missing row ends one step and leaves the others to run.
 */
#include "game/view/panels/companions/zhu_zhan_xiang_qing_panel.h"

#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr int kAttrLineDepth = 3;

// One of the three conditions is enough, so `showPassive` can move a skill of another type to the
// passive grid.
bool IsPassive(const DCSkill& skill) {
    return skill.skillType == SkillType::AssistPassive || skill.skillType == SkillType::TianShenTopSkill ||
           skill.showPassive;
}

}  // namespace

void ZhuZhanXiangQingPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _monterID = args.Get<u16>(0);
    InitPanel();
    ShowPanel();
    ShowSkill();
}

void ZhuZhanXiangQingPanel::Destroy() {
    _showModel.Clear();
}

void ZhuZhanXiangQingPanel::InitPanel() {
    const DCMonster* unit = DataConfigFactory::GetMonster(_monterID);
    // A unit of another kind keeps the headings as laid out; the later steps still run for it.
    if (!unit || (unit->type != MonsterType::SoulBoy && unit->type != MonsterType::TianShen)) return;
    // The same part number picks all three texts, which therefore have to list the sky god first
    // and the spirit child second.
    const int part = unit->type == MonsterType::SoulBoy ? 1 : 0;
    panel()
        .Text("TopGroup/TitleLab", TextPart(CommonText::kCompanionKinds, part))
        .Text("TopGroup/AttrDesc", TextPart(CommonText::kAttrTitles, part))
        .Text("TopGroup/SkillTitleName", TextPart(CommonText::kSkillTitles, part));
}

void ZhuZhanXiangQingPanel::ShowPanel() {
    const DCMonster* unit = DataConfigFactory::GetMonster(_monterID);
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(_monterID);
    if (!unit || !ex) return;
    const ui::View top = panel()["TopGroup"];
    top.Text("FightPowerComponent/PowerValue", Format("z{0}", GameHelper::CalculateFightPower(ex->attributes)));
    const ui::View grid = top["AttrGroup"];
    // Rows are added below, so without clearing, a second call would append the lines again.
    ClearRows(grid);
    for (const ConfigAttribute* attribute : ex->attributes.attributes()) {
        const AttributeType type = AttributeTypeOf(*attribute);
        const Row line = AddRow(grid, "AttrLabel");
        line.Text("", Format("{0}+{1}", GameHelper::GetAttrName(type),
                             GameHelper::GetAttrValueString(type, attribute->value.value)));
        line.Find<ui::Label>("")->SetDepth(kAttrLineDepth);
    }
    // The earlier preview is cleared before its replacement is built.
    _showModel.Clear();
    _showModel = ModelPreview(panel()["ModelShow"]);
    _showModel.ShowMonster(unit->id);
    top.Text("PetName", unit->name);
}

void ZhuZhanXiangQingPanel::ShowSkill() {
    const ui::View top = panel()["TopGroup"];
    // Both grids are emptied before the lookup, so a unit without a row shows no skills instead of
    // leftover ones.
    ClearRows(top["SkillGrid"]);
    ClearRows(top["InitiativeSkillGrid"]);
    const DCMonsterEx* ex = DataConfigExtraFactory::GetMonsterEx(_monterID);
    if (!ex) return;
    // The active skills first, each as it comes; the passive ones after, in their order.
    std::vector<u32> passive;
    // A list of active A, passive P, active B puts A and B in InitiativeSkillGrid and P in
    // SkillGrid. An id without a skill row gets no cell.
    for (const u32 skillID : ex->skillList) {
        const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
        if (!skill) continue;
        if (IsPassive(*skill)) {
            passive.push_back(skillID);
        } else {
            AddSkill(top["InitiativeSkillGrid"], skillID);
        }
    }
    for (const u32 skillID : passive) AddSkill(top["SkillGrid"], skillID);
}

void ZhuZhanXiangQingPanel::AddSkill(ui::View grid, u32 skillID) {
    const Row item = AddRow(grid, "PetSkillInitiativeItem");
    GameHelper::ShowPetSkillInitiativeItem(item, skillID, {.isLock = false, .isShowTips = true, .level = 1});
    OmbrixParamBinder::BindParams(item, {skillID});
    item.OnClick(this, [skillID] {
        // A skill without an extra row has nothing to open, and its click does nothing.
        if (skillID != 0 && DataConfigExtraFactory::GetSkillEx(skillID)) {
            OpenPanel(PanelEnum::TipsPanel, {skillID, Value(), u32{0}, false, TipsType::SkillTips});
        }
    });
}

}  // namespace ombrix
