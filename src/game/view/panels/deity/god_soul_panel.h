#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The hub of the god soul and of the divine weapons. Its first tab raises the god soul and shows the role in its
/// looks; its second lists every divine weapon, activates and raises the chosen one and leads to its spirit offering,
/// awakening, source, primal soul and attributes. Arguments: the `GodSoulTabType`.
class GodSoulPanel final : public OmbrixUIPanel<GodSoulPanel> {
public:
    void OnClosePanel() override;

private:
    // The frame and the god soul (god_soul_panel.cpp)

    void OnStart(const Args& args) override;
    static bool CheckOpenFunc(GodSoulTabType tab);
    void ShowTab();
    void InitGodSoulPanel();
    void ShowGodSoulPanel();
    void OnUpLevel();
    void InstTips();
    void OnTipsPanel();
    void ShowTipsAttr(ui::View grid, u32 level) const;
    void OnCloseTips();
    void OnOpenShapeSkin();
    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateItem(ItemUpdateType type, u32 sn);

    // The divine weapons (god_soul_panel_weapons.cpp)

    void InitGodEquipPanel();
    void ShowGodWeaponPanel();
    void OnSelectGodWeapon(Row row, u32 weaponID);
    void ShowSelectWeapon();
    void OnUpgradeShenqi();
    void ShowShenQiPower();
    void OnShowQiLingTips();
    void UpdateItemRedPoint(Row row, u32 weaponID) const;
    /// The row of the activation for a weapon at level 0, else of its next level; null at the last.
    const struct DCNumericalEx* NextLevelRow() const;
    void ShowSourceDot() const;
    /// The spirit offering level and the dots of the sub-panels' buttons.
    void ShowWeaponButtons() const;
    void OpenForWeapon(PanelEnum panel) const;

    TabBar<GodSoulTabType> _tabs;
    NumericalType _numType = NumericalType::GodSoul;
    u32 _selectWeaponID = 0;
    Row _selectWeaponItem;
    ModelPreview _showModel;
    // Each page is empty until its tab is first shown, the tips until they are first asked for.
    ui::View _godSoulPanel;
    ui::View _godEquipPanel;
    ui::View _tipPanel;
    ui::View _qilingTipsPanel;
};

}  // namespace ombrix
