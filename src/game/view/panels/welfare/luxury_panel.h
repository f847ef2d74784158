#pragma once

#include "game/player/dyn_task_data.h"
#include "game/player/player_unit.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The eight opening-server luxury packages, one a day and each bought once for real money: a tab for each day, the
/// chosen package's contents, price and model, and the time left of the whole offer. No arguments.
class OpenServerLuxuryPanel final : public OmbrixUIPanel<OpenServerLuxuryPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPackagePanel();
    void DestroyModel() { _showModel.Clear(); }
    void ShowSaleState(const DynTaskData& package);
    void OnBuy();
    void UpdateDynTask(DynTaskType type, Subtype subtype);

    ui::View bottom() const { return panel()["BottomGroup"]; }

    Ref<PlayerUnit> _player;
    TabBar<u32> _tabs;  // by the packages' subtypes
    u32 _subType = 0;
    DynTaskPtr _data;  // the whole offer, whose time is counted down
    ActivityCountdown _timerObj{this, {CountdownFrame::Text(CommonText::kEventEndsIn), DurationStyle::DaysOrClock}};
    ModelPreview _showModel;
};

}  // namespace ombrix
