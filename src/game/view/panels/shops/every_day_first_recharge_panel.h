#pragma once

#include "game/player/dyn_task_data.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class PlayerUnit;

/// The first recharge of each day: a tab per daily tier, with its reward, today's recharge and one button that claims
/// the reward once the tier is reached and leads to recharging before. No arguments.
class EveryDayFirstRechargePanel final : public OmbrixUIPanel<EveryDayFirstRechargePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowTab();
    void OnOpenPayPanel(Ref<Node> btn);
    void UpdateDynTask(DynTaskType type, Subtype subType);

    Ref<PlayerUnit> _player;
    TabBar<i32> _tabs;  // the tier shown, by its place in the list
};

}  // namespace ombrix
