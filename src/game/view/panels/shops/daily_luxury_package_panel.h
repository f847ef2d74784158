#pragma once

#include "game/player/dyn_task_data.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The day's big gift for recharging: what it holds, today's recharge, and one button that claims it once today's
/// goal is met and leads to recharging before. No arguments.
class DailyLuxuryPackagePanel final : public OmbrixUIPanel<DailyLuxuryPackagePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPackagePanel();
    void UpdateDynTask(DynTaskType type, Subtype subtype);
    void OnGetPackage();

    DynTaskPtr _dynTaskData;  // the gift on screen; null while none runs
};

}  // namespace ombrix
