#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/task_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The real-money packages, one at a time: without an argument the opening-server packages in their order, the first
/// not yet bought beside a preview of the next and its countdown; with `PackageType::SoulBoy` the spirit child's
/// package alone.
class MoneyPackagePanel final : public OmbrixUIPanel<MoneyPackagePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanel();
    /// Chooses the opening-server package to show and whether the next one is previewed.
    void ShowPackagePanel();
    void ShowPackageInfo(bool preview);
    void ShowNextPackage(const DynTaskData& next);
    void ShowPackageModel(const DynTaskData& package);
    void OnBuy();
    void UpdateDynTask(DynTaskType type, Subtype subtype);

    ui::View bottom() const { return panel()["BottomGroup"]; }

    PackageType _packageType = PackageType::None;
    DynTaskPtr _dynTaskData;  // the package shown; null until one is chosen
    ActivityCountdown _timerObj{this, {CountdownFrame::Text(CommonText::kTimeLeft), DurationStyle::Clock}};
    ModelPreview _showModel;
    ModelPreview _nextModelShow;
};

}  // namespace ombrix
