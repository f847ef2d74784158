#pragma once

#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The order in which battles use the skills; each can be moved up a place at a time.
class SkillSettingPanel final : public OmbrixUIPanel<SkillSettingPanel> {
private:
    void OnStart(const Args&) override { ShowSkills(); }
    void OnClosePanel() override;

    void ShowSkills();
    void OnMoveUp(u16 id);
};

}  // namespace ombrix
