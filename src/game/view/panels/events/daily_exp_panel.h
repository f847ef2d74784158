#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCNumericalEx;

/// The player's daily progression under four tabs: the experience level with the day's activity and its chests, the
/// master task, the peace tasks and the immortal rank. Arguments: the `EveryDayExperienceTabType`, the experience page
/// by default. Each page is built on the first show of its tab and kept while the panel lives.
class EveryDayExperiencePanel final : public OmbrixUIPanel<EveryDayExperiencePanel> {
public:
    /// A full activity bar.
    static constexpr u32 kFullActivity = 100;

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void OnChangeTab(EveryDayExperienceTabType tab);
    void InitRedPoint();
    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateTask(TaskEventType updateType, TaskType type, TaskSubType subType);
    /// Releases the role models of the immortal rank's page.
    void DestroyShowModel();

    // The experience page

    void InitExperiencePanel();
    void ShowExperiencePanel();
    void ShowExperience();
    /// The count and the bar of the points towards the next level, whose row may be missing.
    void ShowExpBar(u32 points, const DCNumericalEx* next);
    void ShowActivity();
    void ShowActivityTask();
    void OnUpgardeExperience();
    void OnGetActivityRewards(Ref<Node> chest);
    void OnGoTask(Ref<Node> button);
    void OnExperienceFindPanel();

    TabBar<EveryDayExperienceTabType> _tabs;
    u16 _activityTaskID = 0;
    Ref<Node> _curShapeModel;
    Ref<Node> _nextShapeMedel;

    ui::View _experiencePanel;  // empty until the tab is first shown
};

}  // namespace ombrix
