#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Raises one collection card star by star. Arguments: the card's item id.
class IllustrationUpgradePanel final : public OmbrixUIPanel<IllustrationUpgradePanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    void ShowPanelInfo();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void OnUpLevel();

    u32 _itemID = 0;
};

}  // namespace ombrix
