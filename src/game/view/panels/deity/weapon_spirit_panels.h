#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Raises the spirit offering of one divine weapon, the current level beside the next, and shows the tips of the
/// weapon spirit. Arguments: the u16 item id of the weapon.
class ShenQiJiLingPanel final : public OmbrixUIPanel<ShenQiJiLingPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowPanel();
    void ShowAttr();
    void OnUpgrade();
    void OnShowQiLingTips();
    void UpdateNumerical(NumericalType type, u32 subType);

    u16 _selectWeaponID = 0;
    ui::View _qilingTipsPanel;
};

/// Raises the awakening of one divine weapon, whose stages show as a row of stars. Arguments: the u16 item id.
class ShenQiJueXingPanel final : public OmbrixUIPanel<ShenQiJueXingPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowPanel();
    void ShowAttr();
    void OnUpragde();
    void UpdateNumerical(NumericalType type, u32 subType);

    u16 _weaponID = 0;
};

}  // namespace ombrix
