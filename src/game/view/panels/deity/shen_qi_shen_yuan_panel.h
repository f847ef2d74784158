#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// One divine weapon's source, raised in stages of steps with a breakthrough between stages, and its three refined
/// attributes, re-rolled with a refining item and kept with the save button. Arguments: the `GodYuanTabType` and the
/// u16 item id of the weapon.
class ShenQiShenYuanPanel final : public OmbrixUIPanel<ShenQiShenYuanPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowTab();
    void InitShenYuanPanel();
    void ShowShengYuanAttr();
    void OnJuShen();
    void InitLianGodPanel();
    void ShowLianShenPanel();
    void ShowLianShenAttr();
    void ShowLianShenMaterial();
    void OnLianShen();
    void OnHighLianShen();
    void Refine(const ConfigCapital* material, bool isHigh) const;
    void OnSave();
    void ShowShenYuanDot() const;
    void ShowLianShenDot() const;
    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateLianShenBaptizeAttr(u16 weaponID);
    void UpdateItem(ItemUpdateType type, u32 sn);

    u16 _weaponID = 0;
    TabBar<GodYuanTabType> _tabs;
    ui::View _shenYuanPanel;
    ui::View _lianShenPanel;
    ui::View _shenYuanPrompt;
    ui::View _lianShenPrompt;
    // Learned the first time the refining materials are drawn.
    const ConfigCapital* _lsMaterial = nullptr;
    const ConfigCapital* _lsHighMaterial = nullptr;
};

}  // namespace ombrix
