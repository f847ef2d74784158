/*
 * Lists the main player's skills in the order of use and lets a click move one of them up. The
 * player object holds the order, not the panel: ShowSkills reads it afresh on opening and after a
 * move, so the rows follow what SetSkillSequence left there.
 */
#include "game/view/panels/role/skill_setting_panel.h"

#include "game/battle/skill_data.h"
#include "game/battle/skill_manager.h"
#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNameAndLevel{5};

// Needs a skill whose skillCfg() is not null; ShowSkills drops the others before it fills the
// rows.
void ShowSkill(Row row, const SkillData& skill) {
    const DCSkill& config = *skill.skillCfg();
    row.Sprite("SkillItem/SkillIcon", config.icon)
        .Text("SkillItem/Level/Label", skill.level())
        .Text("Title/SkillMsg", TextOf(kNameAndLevel, config.name, skill.level()))
        .Text("SkillAttribute", SkillManager::Inst().GetSkillDesc(skill.id(), skill.level()));

    // Level 0 counts as not usable yet: the row is listed but disabled, and its button label takes
    // the other colour.
    const bool isActive = skill.level() > 0;
    GameHelper::EnableControl(row.node(), isActive);
    // The label's own colour rather than markup, so that a reused row does not nest the last skill's colour.
    GameHelper::SetTextColor(row.Find<ui::Label>("YellowBtn/Label"),
                             TextColor::Rgb(isActive ? TextColor::kUsable : TextColor::kClaimed));
}

}  // namespace

void SkillSettingPanel::OnClosePanel() {
    Close();
    OpenPanel(PanelEnum::PlayerPanel, {PlayerTabType::Skill});
}

void SkillSettingPanel::ShowSkills() {
    std::vector<std::shared_ptr<SkillData>> learned;
    for (const u16 id : MainPlayer()->GetUseSkillList()) {
        const auto skill = MainPlayer()->GetSkillByID(id);
        if (skill && skill->skillCfg()) learned.push_back(skill);
    }
    FillRows(panel()["SettingBg/ScrollView/Grid"], "SkillSettingSubItem", learned, [this](Row row, const auto& skill) {
        row.OnClick("YellowBtn", this, [this, skill] { OnMoveUp(static_cast<u16>(skill->id())); });
        ShowSkill(row, *skill);
    });
}

void SkillSettingPanel::OnMoveUp(u16 id) {
    const std::vector<u16>& order = MainPlayer()->GetUseSkillList();
    // Searching from the back gives the index of the last match: in {7, 3, 9}, id 9 gives 3 - 0 -
    // 1 = 2. An id that is not in the list gives -1, so the test below stops both that case and
    // the first place. The index counts the whole list, including skills that ShowSkills left out.
    const auto place = static_cast<i32>(order.rend() - std::find(order.rbegin(), order.rend(), id)) - 1;
    if (place <= 0) return;
    MainPlayer()->SetSkillSequence(place);
    ShowSkills();
}

}  // namespace ombrix
