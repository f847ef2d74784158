#pragma once

#include <map>
#include <memory>

#include "game/data/game_constant.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/auto_upgrade.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class UpgradeComponent;
struct DCNumerical;
struct DCNumericalEx;
struct DCUiConfig;

namespace gfx {
class Texture;
}

/// Raises the totems, which are numbered from 1: their levels, their places in the array, their spirits (ZhenLing) and
/// their breath (ZhenQi). One totem stays selected across the four tabs. Arguments: the `TotemTabType`.
class TotemPanel final : public OmbrixUIPanel<TotemPanel> {
private:
    /// From this level on a totem has an effect, and may stand in the array.
    static constexpr u32 kEffectLevel = 30;

    // The frame, and what the pages share (totem_panel.cpp)

    void OnStart(const Args& args) override;

    /// The name and icon; null for a number that is no totem.
    static const DCUiConfig* ConfigOf(u32 totem);
    /// Of the selected totem: one of its values, and the row of that level or of one that lies `ahead` of it.
    u32 ValueOf(NumericalType type) const;
    const DCNumerical* PlainRowOf(NumericalType type, u32 ahead = 0) const;
    const DCNumericalEx* RowOf(NumericalType type, u32 ahead = 0) const;

    static void ShowTotemIcon(Row icon, u32 totem);
    void ShowPicture(ui::View shape, u32 totem);

    void OnChangeTab(TotemTabType tab);
    void ShowTab();
    void ShowTotemGrid();
    /// The side list of the other tabs.
    void OnSelectTotem(u32 totem);
    /// The icons of the totem tab, whose toggles keep their own state.
    void OnSelectTotemItem(u32 totem);
    void OnShowRuleTips(TextId rules);
    void OnShowGeneralRules();
    void UpdateNumerical(NumericalType type, u32 subType);

    // Levels (totem_panel_levels.cpp)

    void InitTotemPanel();
    void ShowTotemPanel();
    void ShowTotemTotals();
    void ShowCurrentTotemInfo();
    void ShowCurrentTotem();
    void ShowEffects();
    void ShowActivation(const DCNumericalEx& first);
    void ShowProgress(const DCNumericalEx& next);
    void OnUpgradeTotem(u32 steps);
    void OnBreakThrough();
    void OnOpenAttrPanel();

    // The array (totem_panel_array.cpp)

    void InitZhenWeiPanel();
    void ShowZhenWeiPanel();
    void ShowSelectZhenwWei();
    void ShowZhenWeiAttr();
    void ShowZhenWeiMaterial();
    void OnSelectZhenWei(u32 position);
    void OnAddZhenWei();

    // Spirits (totem_panel_spirit.cpp)

    void InitZhenlingPanel();
    void ShowZhenlingPanel();
    void ShowZhenlingAttr();

    // Breath (totem_panel_breath.cpp)

    void InitZhenqiPanel();
    void ShowZhenqiPanel();
    /// False when the stage has no levels.
    bool ShowZhenqiRing();
    void ShowZhenqiAttr(const DCNumericalEx& shown, const DCNumericalEx* next);
    void ShowZhenqiCost();
    void ShowZhenqiAutoBuy();
    void ShowZhenqiAutoLabel(bool on);
    bool CanUpgrade();
    /// False when no step can be taken.
    bool OnUpragdeZhenqi();
    void OnAutoUpgradeZhenqi() { _zhenqiAuoUpgrade.Toggle(); }
    void OnBreakThroughZhenqi();

    TabBar<TotemTabType> _tabs;
    u32 _selectTotemIdx = 1;
    std::map<u32, std::shared_ptr<gfx::Texture>> _pictures;  // by totem; every load would be another copy

    // Each page is empty until its tab is first shown.
    ui::View _totemPanel;
    ui::View _totemzhenlingPanel;
    ui::View _zhenlingPanel;
    ui::View _zhenqiPanel;

    Ref<UpgradeComponent> _zhenlingUpgrade;
    bool _initZhenling = false;
    AutoUpgrade _zhenqiAuoUpgrade{this, [this] { return OnUpragdeZhenqi(); },
                                  [this](bool on) { ShowZhenqiAutoLabel(on); }};
};

}  // namespace ombrix
