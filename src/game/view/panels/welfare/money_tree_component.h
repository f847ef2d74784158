#pragma once

#include "engine/time/timer_manager.h"
#include "game/player/task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

/// The welfare hall's money tree: a limited number of shakes a day, each free or for a material, paying coins that a
/// critical shake multiplies and feeding the tree's income level; shaking also fills the day's boxes. The hall loads
/// the template "MoneyTreePanelComponent" and calls `Init` whenever the tab shows.
class MoneyTreeComponent final : public UIComponent {
public:
    void Init();

private:
    void ShowAddition();
    void ShowShakeCount();
    void ShowCirtAnim();
    void ShowMoneyTreeTask();
    void OnShake();
    void OnGetReward();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateTask(TaskEventType event, TaskType type, TaskSubType subType);
    void SuccessTaskReward(u32 taskID);
    void Destroy() override;

    bool _isInit = false;
    TaskPtr _taskdata;  // the box on show
    TimerHandle _effectTimer;
};

}  // namespace ombrix
