#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCNumericalEx;

/// The skills of a growth line, and the raising of one. Arguments: the `NumericalType` of the skills' levels, and
/// perhaps the skill to select.
class AdvanceSkillPanel final : public OmbrixUIPanel<AdvanceSkillPanel> {
private:
    void OnStart(const Args& args) override;

    void InitData(u32 skillID);
    void ShowSkillGrid(Row item, u32 skillID);
    void ShowSkill();
    void ShowRaiseCost(const DCNumericalEx& next);
    void ShowUnlockCondition(const DCNumericalEx& first);

    void OnUpgrade();
    void UpdateNumerical(NumericalType type, u32 subType);

    NumericalType _skillType{};
    TabBar<u32> _skills;  // the selection, by skill id
};

}  // namespace ombrix
