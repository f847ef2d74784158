#pragma once

#include "game/types/numerical_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The saintess's wardrobe: every outfit that gives her a look, activated and raised with materials, and the look of
/// an activated one worn. No arguments.
class SaintessLingZhuangPanel final : public OmbrixUIPanel<SaintessLingZhuangPanel> {
public:
    void OnClosePanel() override;

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTapInfo();
    void ShowTotals();
    void ShowData();
    void OnSelectSkin(Row row);
    void OnActive();
    void OnMetamorphose();
    void UpdateNumerical(NumericalType type, u32 subType);

    ui::View bottom() const { return panel()["BottomGroup"]; }

    u32 _curSelectID = 0;
    u32 _curShapeID = 0;
    Row _selectItem;
    ModelPreview _showModel;
};

}  // namespace ombrix
