#pragma once

#include "engine/time/timer_manager.h"
#include "game/player/task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
struct DCDynamic;
struct DCDynamicEx;
struct DCNumericalEx;

/// The player's daily progression under four tabs: the experience level with the day's activity and its chests, the
/// master task, the peace tasks and the immortal rank. Arguments: the `EveryDayExperienceTabType`, the experience page
/// by default. Each page is built on the first show of its tab and kept while the panel lives.
class EveryDayExperiencePanel final : public OmbrixUIPanel<EveryDayExperiencePanel> {
public:
    /// A full activity bar.
    static constexpr u32 kFullActivity = 100;

    /// What the one-key finish of the peace tasks costs in diamonds: a price for each count still missing of the last
    /// two tasks. A task that has gone beyond its count costs nothing, rather than the wrapped difference.
    static u32 OneKeyCost(u32 priceA, u32 priceB, u32 requiredA, u32 currentA, u32 requiredB, u32 currentB);

private:
    void OnStart(const Args& args) override;
    /// The daily tasks' extra rewards at the player's level, and their parsed lists; null without them.
    static const DCDynamic* LevelRewardDynamic();
    static const DCDynamicEx* LevelRewardRow();
    /// The task whose id a row or a button carries; null without one.
    static TaskPtr BoundTask(NodeRef node);
    void Destroy() override;

    void ShowTab();
    void OnChangeTab(EveryDayExperienceTabType tab);
    void InitRedPoint();
    void UpdateNumerical(NumericalType type, u32 subType);
    void UpdateTask(TaskEventType updateType, TaskType type, TaskSubType subType);
    void UpdateTaskList();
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

    // The master task (daily_exp_master_task.cpp)

    void InitMasterTaskPanel();
    void ShowMasterTaskPanel();
    void ShowMasterRefreshTime();
    void OnCompleteMasterTask();
    void OnConfirmComplete(const ConfigCapital& cost);
    void OnMasterTaskPanel();

    // The peace tasks (daily_exp_peace.cpp)

    void InitSettleRiotPanel();
    void ShowSettleRiotPanel();
    void OnGetPeaceTask(Ref<Node> button);
    void OnOnKeyComplete();
    void OnKeyConfirmComplete(u32 value);

    // The immortal rank (daily_exp_immortal_rank.cpp)

    void InitXianWeiPanel();
    void ShowXianWeiPanel();
    void OnGetXianWeiExp();
    void OnUpgradeXianWei();
    void OnXianWeiRewardPanel();

    TabBar<EveryDayExperienceTabType> _tabs;
    u16 _activityTaskID = 0;
    Ref<Node> _curShapeModel;
    Ref<Node> _nextShapeMedel;
    /// The next tick of the master task's countdown.
    TimerHandle _masterTaskTimer;

    // Each page is empty until its tab is first shown.
    ui::View _experiencePanel;
    ui::View _masterTaskPanel;
    ui::View _settleRiotPanel;
    ui::View _xianWeiPanel;
};

}  // namespace ombrix
