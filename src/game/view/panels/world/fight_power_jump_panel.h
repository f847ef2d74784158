#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Rolls to the main player's new fight power, floats the gain beside it and fades away. Arguments: the old power and
/// the new one. Changes that follow closely add up to one figure.
class FightPowerJumpPanel final : public OmbrixUIPanel<FightPowerJumpPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowFightPower(i32 oldPower, i32 newPower);
    /// Breaks off whatever is playing.
    void Init();
    void ShowAddCount();
    void TweenCallback();

    ui::View _fightItem;
    i32 _newFightPower = 0;  // as given at opening
    i64 _allAddCount = 0;    // the change that has not been shown yet
    TimerHandle _timer;
};

}  // namespace ombrix
