#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCNumerical;

/// The fate sets: groups of companions that, once all are owned, grant lasting attributes when activated. The sets are
/// filed in three tabs. Arguments: the `YuanfenTabType` to open at.
class PetFatePanel final : public OmbrixUIPanel<PetFatePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowTab();
    void ShowSet(Row row, const DCNumerical& set);
    void ShowActiveBtn(Row row);
    void OnActive(u16 set);
    static void OpenTips(u16 monsterID);
    void ShowPower();
    void UpdateNumerical(NumericalType type, u32 subType);

    TabBar<YuanfenTabType> _tabs;
};

}  // namespace ombrix
