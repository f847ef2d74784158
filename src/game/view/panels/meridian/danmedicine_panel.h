#pragma once

#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Three lasting kinds of growth, a tab each: elixirs, the meridian and runes. Arguments: a `DanmedicineTabType`.
class DanmedicinePanel final : public OmbrixUIPanel<DanmedicinePanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    static bool CheckOpenFunc(DanmedicineTabType tab, bool broadcast);
    void ShowTab();
    void ShowFightPower();
    void UpdateNumerical(NumericalType type, Subtype subType);

    // Elixirs (danmedicine_panel_elixirs.cpp). An elixir is known by its place in the grid.
    void InitDanyaoPanel();
    void ShowDanyaoPanel();
    void ShowDanyaoGrid();
    void ShowDanyaoCount(int elixir);
    void ShowDanyao();
    void ShowAttrs();
    void OnSelectDanyao(int elixir);
    void OnUseDanyao();

    // The meridian (danmedicine_panel_meridian.cpp).
    void InitJingmaiPanel();
    void ShowJingmaiPanel();
    void OnUpgradeJingmai();

    // Runes (danmedicine_panel_runes.cpp).
    void InitFuwenPanel();
    void ShowFuwenPanel();
    void ShowFuwenGrid();
    /// Marks the slots that a better rune waits for, apart from `justFilled`.
    void ShowBetterRunes(EquipType justFilled = EquipType::RuneMax);
    void ShowFuwenAttr();
    /// Also puts on the better rune for that slot, if the bag has one.
    void ShowSelectFuwen();
    void ShowFuwenSuit();
    void ShowBtnPrompt();
    void UpdateEquipItem(EquipType slot, bool isWorn);
    void OnSelectFuwen(int index);
    void OnAllEquip();
    void OnShowRunsSuit();
    void OnOpenFuwenExchangePanel();

    TabBar<DanmedicineTabType> _tabs;
    int _selectDanyao = 0;
    int _selectFuwen = 0;

    // The pages are empty until they are first shown.
    ui::View _danyaoPanel;
    ui::View _jingmaiPanel;
    ui::View _fuwenPanel;
};

}  // namespace ombrix
