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
    void ShowTask(ui::View page);
    /// Makes a row's button lead to the first of the targets, if there is any.
    void BindGoTo(Row row, const std::vector<PanelData>& targets);

    void InitActivityTask();
    void ShowActivityProgress();
    void UpdateTask(TaskEventType updateType, TaskType type, TaskSubType subType);

    TabBar<StrengthenTabType> _tabs;
};

}  // namespace ombrix
