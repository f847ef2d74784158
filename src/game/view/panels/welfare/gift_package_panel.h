#pragma once

#include "game/player/dyn_task_data.h"
#include "game/player/player_unit.h"
#include "game/types/task_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The gift packs of one theme under its title and description: the package page with a tab for each pack, or for
/// the special offers one bag at a time, paged with arrows. Argument: the `PackageType`; without it, or for a theme
/// that has no configuration, the panel closes.
class PackagePanel final : public OmbrixUIPanel<PackagePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanelInfo();
    void ShowTitle();
    void InitPackagePanel();
    void InitSpecialOfferPackagePanel();
    void ShowSpecialOfferInfo();
    void ShowSpecialOfferModel(const DynTaskData& bag);
    void NextPackageInfo();
    void LastPackageInfo();
    void OnGetPackage();
    void UpdateDynTask(DynTaskType type, Subtype subtype);

    Ref<PlayerUnit> _player;
    PackageType _packageType = PackageType::None;
    u32 _tabIdx = 1;          // the special offer shown, which is its subtype
    DynTaskPtr _dynTaskData;  // the special offer shown; null while none is
    // Days and hours while days are left, as on the pack page: a clock alone would leave them out.
    ActivityCountdown _timerObj{this, {CountdownFrame::Part(CommonText::kEndsIn, 0), DurationStyle::DaysOrClock}};
    ModelPreview _showModel;
    ui::View _packagePanel;
    ui::View _specialOfferPackagePanel;
};

}  // namespace ombrix
