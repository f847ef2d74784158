#pragma once

#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The fixed profile of a spirit child or a sky god, from the tables alone: its model, the power and lines of its base
/// attributes, and its active and passive skills. Arguments: the unit's monster id.
class ZhuZhanXiangQingPanel final : public OmbrixUIPanel<ZhuZhanXiangQingPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitPanel();
    void ShowPanel();
    void ShowSkill();
    void AddSkill(ui::View grid, u32 skillID);

    u16 _monterID = 0;
    ModelPreview _showModel;
};

}  // namespace ombrix
