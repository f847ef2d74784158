#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Lists rewards; for a finished task it also claims them.
/// Arguments, all but the first optional: the `OmbrixDataFunc` of rewards, a description, the task's id, and which of
/// the titles to use.
class RewardShowPanel final : public OmbrixUIPanel<RewardShowPanel> {
private:
    void OnStart(const Args& args) override;
    bool CanClaim() const;
    void OnReward();

    u16 _taskID = 0;
};

}  // namespace ombrix
