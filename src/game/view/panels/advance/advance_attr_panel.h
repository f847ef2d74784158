#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCUiConfig;

/// Where the attributes of a growth line or a companion come from; a UI row says which sections each has.
/// Arguments: the `NumericalType` of its level, and 0 or the companion's id.
class AdvanceAttrPanel final : public OmbrixUIPanel<AdvanceAttrPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanelInfo();
    void ShowSection(ui::View grid, u32 kind, const DCUiConfig& sections);
    /// The section that shows the current row of a numerical.
    void ShowLevelAttr(ui::View grid, NumericalType type);
    void ShowModel();
    void ShowLook(const DCUiConfig& look, ModelType kind);
    void ShowWeapon(const DCUiConfig& look);

    NumericalType _numType{};
    u16 _subType = 0;
    ModelPreview _showModel;
    ModelPreview _showModel2;  // the hero, who holds a god weapon
};

}  // namespace ombrix
