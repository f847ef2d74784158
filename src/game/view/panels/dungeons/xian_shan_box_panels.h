#pragma once

#include "engine/time/timer_manager.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// A newly won treasure-hunt box, which the player takes. Argument: the kind of box.
class XianShanBoxRewardPanel final : public OmbrixUIPanel<XianShanBoxRewardPanel> {
private:
    void OnStart(const Args& args) override;
};

/// The held box beside a newly won one: open the held one, take the new one in its place, or give the new one up.
class XianShanBoxSelectPanel final : public OmbrixUIPanel<XianShanBoxSelectPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void Draw();
    void TickUnlock(u32 endTime);
    void OnWaive();
    void OnReplace();
    void UpdateNumerical(NumericalType type, Subtype subType);

    TimerHandle _timerObj;
};

}  // namespace ombrix
