#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Lets the player choose the battle slot for a follower.
/// Arguments: the follower's kind, as the `NumericalType` of its level, and its monster id.
class BattleInSettingPanel final : public OmbrixUIPanel<BattleInSettingPanel> {
private:
    void OnCreate() override;
    void OnStart(const Args& args) override;

    void KeepCompanionSlots();
    void ShowFollower(ui::View item, u32 monsterID) const;
    void InSettingFight(NumericalType slot);

    NumericalType _numType{};
    u16 _settingID = 0;
    ui::View _itemGrid;
    ui::View _btnGrid;
};

}  // namespace ombrix
