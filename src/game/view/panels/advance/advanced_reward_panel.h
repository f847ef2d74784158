#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The rewards for the stages of the growth lines, one tab per line. Arguments: perhaps the line to show first.
class AdvancedRewardPanel final : public OmbrixUIPanel<AdvancedRewardPanel> {
private:
    void OnStart(const Args& args) override;

    /// `Max` selects the first line.
    void InitTabs(NumericalType selected);
    void ShowTab();
    void UpdateTask(TaskEventType event, TaskType type, TaskSubType subType);

    TabBar<NumericalType> _tabs;
};

}  // namespace ombrix
