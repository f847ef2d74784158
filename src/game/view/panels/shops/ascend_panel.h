#pragma once

#include "game/player/dyn_task_data.h"
#include "game/player/player_unit.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The ascend gift: a gift earned by recharging while it runs, with its rewards and pictures, today's recharge and
/// the time left, and one button that claims it once earned and leads to recharging before. No arguments.
class AscendPanel final : public OmbrixUIPanel<AscendPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowAscendPanel();
    void UpdateDayTime();
    void OnGetPackage();
    void UpdateDynTask(DynTaskType type, Subtype subType);

    Ref<PlayerUnit> _player;
    DynTaskPtr _dynTaskData;  // the gift on screen; null until one runs
    ActivityCountdown _timerObj{this, {CountdownFrame::Text(CommonText::kEventEndsIn), DurationStyle::Clock}};
};

}  // namespace ombrix
