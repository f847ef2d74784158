#pragma once

#include "game/types/task_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The players of one growth ranking of the opening-server event, with their power in that line, and the player's own
/// place and power. Argument: the ranking's `DynTaskType`; without it the panel closes.
class AdvanceRankPanel final : public OmbrixUIPanel<AdvanceRankPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowRankList();
    u32 GetPower(DynTaskType type) const;

    DynTaskType _dynTaskType = DynTaskType::None;
};

}  // namespace ombrix
