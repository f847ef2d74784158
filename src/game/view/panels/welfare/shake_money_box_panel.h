#pragma once

#include "game/player/task_data.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The shakes that a box still wants; shakes beyond its count leave none, not a wrapped-round number.
inline u32 ShakesLeft(const TaskProgress* progress) {
    return progress && progress->curValue < progress->maxValue ? progress->maxValue - progress->curValue : 0;
}

/// What a money-tree box not yet earned holds, and how many shakes it still wants. Arguments: the box's task.
class ShakeMoneyBoxPanel final : public OmbrixUIPanel<ShakeMoneyBoxPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowPanel();

    TaskPtr _taskData;
};

}  // namespace ombrix
