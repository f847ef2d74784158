/*
 * Shows the skills of one line as a grid of selectable cells with the details of the chosen one,
 * and raises that skill by a level. OnStart stores the skill type first, since the grid, the
 * details and the upgrade all look up levels by it. OnUpgrade only sends the request and leaves
 * the view alone; the UpdateNumerical event then redraws the cell and the details.
 */
#include "game/view/panels/advance/advance_skill_panel.h"

#include "game/battle/skill_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/advance/advance_line.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNameWithLevel{79};
constexpr TextId kUnlockCondition{81};
constexpr TextId kOpensAtStage{92};

void ShowAttributes(NodeRef grid, const DCNumericalEx& row) {
    GameHelper::ShowAttr(grid, row.attributes, {.alignCenter = true});
}

}  // namespace

void AdvanceSkillPanel::OnStart(const Args& args) {
    // Without arguments nothing is filled, and neither the click nor the event is hooked up.
    if (args.empty()) return;
    _skillType = args.Get<NumericalType>(0);
    InitData(args.Get<u16>(1));
    ShowSkill();
    OnClick("Panel/OpenSkill/YellowBtn", &AdvanceSkillPanel::OnUpgrade);
    Listen<EventTypes::UpdateNumerical>(&AdvanceSkillPanel::UpdateNumerical);
}

void AdvanceSkillPanel::InitData(u32 skillID) {
    const auto& skills = SkillManager::Inst().GetNumSkills(_skillType);
    // Id 0 means that no skill was asked for and picks the first. With an empty list it stays 0,
    // which OnUpgrade turns away.
    if (skillID == 0 && !skills.empty()) skillID = skills.front()->id;
    // The selection is reset before the cells are added under their skill ids, the key by which
    // UpdateNumerical finds a cell again.
    _skills.Reset(skillID, [this] { ShowSkill(); });
    FillSlots(panel()["Grid"], skills, [this](Row item, const DCSkill* skill) {
        ShowSkillGrid(item, skill->id);
        _skills.Add(item, skill->id);
    });
}

void AdvanceSkillPanel::ShowSkillGrid(Row item, u32 skillID) {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    const DCSkillEx* parsed = DataConfigExtraFactory::GetSkillEx(skillID);
    if (!skill || !parsed) return;

    // Level 0 means not learned: the icon is disabled and the label names the stage that opens the
    // skill. Level 2 gives "Lv.2".
    const u32 level = MainNumerical(_skillType, skillID);
    item.Sprite("SkillIcon", skill->icon)
        .Hide("SkillOpen")
        .Text("Label", level > 0 ? Format("Lv.{0}", level) : TextOf(kOpensAtStage, FirstCount(parsed->needNumerical)));
    GameHelper::EnableControl(item.Find<ui::Graphic>("SkillIcon"), level > 0);
}

void AdvanceSkillPanel::ShowSkill() {
    const DCSkill* skill = DataConfigFactory::GetSkill(_skills.current());
    if (!skill) return;
    const u32 level = MainNumerical(_skillType, skill->id);
    // The captions shift by one: a learned skill takes parts 0 and 1, an unlearned one parts 1 and
    // 2.
    const bool isLearned = level > 0;
    panel()
        .Text("NameBg/Label", isLearned ? TextOf(kNameWithLevel, skill->name, level) : skill->name)
        .Text("CurDescLab", TextPart(CommonText::kLevelCaptions, isLearned ? 0 : 1))
        .Text("NextDescLab", TextPart(CommonText::kLevelCaptions, isLearned ? 1 : 2));

    // At level 3 these are rows 3 and 4. A null `next` means that there is no higher level, a null
    // `current` that the present level has no row.
    const DCNumericalEx* current = DataConfigExtraFactory::GetNumericalEx(_skillType, skill->id, level);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(_skillType, skill->id, level + 1);
    if (!current && !next) return;
    ShowLevelSteps(panel(), current != nullptr, next != nullptr);

    // Without a current row, the attributes of the next level stand in its place as a preview.
    ShowAttributes(panel()["CurAttrGroup"], current ? *current : *next);
    // Three cases: no current row shows the unlock condition, both rows show the next level and
    // its cost, and a current row alone, the highest level, shows neither.
    if (!current) {
        ShowUnlockCondition(*next);
    } else if (next) {
        ShowAttributes(panel()["NextAttrGroup"], *next);
        ShowRaiseCost(*next);
    }
}

void AdvanceSkillPanel::ShowRaiseCost(const DCNumericalEx& next) {
    const ConfigCapital* material = next.materials.GetCapital();
    if (!material || !DataConfigFactory::GetItem(material->id)) return;
    const std::string name = GameHelper::GetItemName(material->id, 0, CapitalType::Item, /*needColor=*/true);
    const ui::View block = panel()["OpenSkill"];
    ShowItemIcon(block["IconItem"], material->id);
    block.Text("MaterialName", Format("{0}[009500]*{1}[-]", name, material->count.value));
    // The lambda keeps the id by value because the label goes on following the holdings after this
    // call.
    FollowHoldings(block["HasLabel"], [id = material->id] { return TextOf(CommonText::kOwnedCount, HeldCount(id)); });
}

void AdvanceSkillPanel::ShowUnlockCondition(const DCNumericalEx& first) {
    const ConfigCapital* need = first.needNumerical.GetCapital();
    panel().Show("NextConditionLab", need != nullptr);
    if (!need) return;
    const std::string line = GameHelper::GetAdvanceName(NumericalTypeOf(*need));
    panel().Text("NextConditionLab", TextOf(kUnlockCondition, line, need->count.value));
}

void AdvanceSkillPanel::OnUpgrade() {
    const u32 skillID = _skills.current();
    const auto* next =
        DataConfigExtraFactory::GetNumericalEx(_skillType, skillID, MainNumerical(_skillType, skillID) + 1);
    if (skillID == 0 || !next) return;
    // The required numerical is checked without a prompt, the materials with one, so a player
    // short of the stage is not told about materials.
    if (!MainPlayer()->itemContainer().CheckItemByList(next->needNumerical, /*isPrompt=*/false)) return;
    if (HoldsMaterials(next, /*isPrompt=*/true)) MainPlayer()->UpdateNumerical(_skillType, skillID);
}

void AdvanceSkillPanel::UpdateNumerical(NumericalType type, u32 subType) {
    // Events of other numericals and of skills that are not selected are ignored.
    if (type != _skillType || subType != _skills.current()) return;
    ShowSkillGrid(_skills.button(subType), subType);
    ShowSkill();
}

}  // namespace ombrix
