#include "game/view/panels/role/skill_setting_panel.h"

#include "game/battle/skill_data.h"
#include "game/battle/skill_manager.h"
#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNameAndLevel{5};
constexpr u32 kButtonColor = 0x751600;
constexpr u32 kIdleButtonColor = 0x666666;

void ShowSkill(Row row, const SkillData& skill) {
    const DCSkill& config = *skill.skillCfg();
    row.Sprite("SkillItem/SkillIcon", config.icon)
        .Text("SkillItem/Level/Label", skill.level())
        .Text("Title/SkillMsg", TextOf(kNameAndLevel, config.name, skill.level()))
        .Text("SkillAttribute", SkillManager::Inst().GetSkillDesc(skill.id(), skill.level()));

    const bool isActive = skill.level() > 0;
    GameHelper::EnableControl(row.node(), isActive);
    GameHelper::SetTextColor(row.Find<ui::Label>("YellowBtn/Label"), isActive ? kButtonColor : kIdleButtonColor);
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
    const auto place = static_cast<i32>(order.rend() - std::find(order.rbegin(), order.rend(), id)) - 1;
    if (place <= 0) return;
    MainPlayer()->SetSkillSequence(place);
    ShowSkills();
}

}  // namespace ombrix
