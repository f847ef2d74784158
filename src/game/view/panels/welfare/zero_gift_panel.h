#pragma once

#include "game/player/dyn_task_data.h"
#include "game/player/player_unit.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The gifts whose price comes back: a tab for each, the first free from a level on, the others bought with diamonds
/// and paid back as a rebate after some days of logging in. No arguments.
class ZeroYuanGiftPanel final : public OmbrixUIPanel<ZeroYuanGiftPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanelInfo();
    void ShowModel(u32 itemID);
    void OnGetPackage();
    void OnGetReward();
    void UpdateDynTask(DynTaskType type, Subtype subtype);

    ui::View bottom() const { return panel()["BottomGroup"]; }

    Ref<PlayerUnit> _player;
    TabBar<u32> _tabs;  // the tab is the subtype of both the gift and its rebate
    u32 _tabType = 1;
    DynTaskPtr _dynTaskData;     // the gift of the tab; null where the tab has none
    DynTaskPtr _rewardTaskData;  // its rebate; null where the gift has none
    ModelPreview _showModel;
    float _standY = 0;  // where the holder's template puts it
};

}  // namespace ombrix
