#pragma once

#include <string_view>

#include "game/types/numerical_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCUiConfig;

/// The attribute summary of a growth line, or of one unit of it: a preview, the level, the power and a card per line
/// of attributes. The UI row (400, growth type) lists the lines, so that each feature picks its own.
/// Arguments: the `NumericalType` of the line, the unit (a monster or item id, a totem) or 0, and optionally true for
/// the sums over all units of the line.
class GodCoupleAttributePanel final : public OmbrixUIPanel<GodCoupleAttributePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanelInfo();
    void ShowUnitGroups();
    std::string GetLevelStr() const;
    i64 GetPower();

    void ShowModel();
    void ShowPicture(std::string_view name, float scale);

    void ShowAttInfo();
    void ShowLine(ui::View grid, u32 code, const DCUiConfig& lines);
    /// The lines that the level rows and the sums over units give; false when they show nothing.
    bool ShowRowLine(ui::View grid, NumericalType code);

    NumericalType _numType{};
    u16 _subType = 0;
    bool _isAllAttr = false;
    ModelPreview _showModel;  // a model under "ShowModel" or a picture under "BottomGroup/GodCoupleBg"
};

}  // namespace ombrix
