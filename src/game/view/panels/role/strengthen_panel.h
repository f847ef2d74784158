#pragma once

#include "game/player/task_data.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct PanelData;

/// The guide to getting stronger: ways to grow, the daily tasks that earn points, and the week's rewards for those.
/// Arguments: the `StrengthenTabType`.
class StrengthenPanel final : public OmbrixUIPanel<StrengthenPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowTab();
    void InitStrengThenPanel();
    void InitTask(ui::View page);
    void OnSkipPanel(int way);
    void OnGoTask(const TaskData& task);
    /// Leaves the guide for the first of the targets, if there is any.
    void GoTo(const std::vector<PanelData>& targets);

    void InitActivityTask();
    void ShowActivityProgress();
    void UpdateTask(TaskEventType updateType, TaskType type, TaskSubType subType);

    TabBar<StrengthenTabType> _tabs;
};

}  // namespace ombrix
