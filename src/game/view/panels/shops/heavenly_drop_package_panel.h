#pragma once

#include "game/player/dyn_task_data.h"
#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The heavenly windfall event: on one tab gifts at a discount, each bought a limited number of times with in-game
/// money; on the other, rewards for what has been recharged during the event, with the way to recharging. Both under
/// the event's time left, with the player's switch for being reminded of it at login. No arguments.
class HeavenlyDropPackagePanel final : public OmbrixUIPanel<HeavenlyDropPackagePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void OnChangeTab();
    void ShowTab();
    void ShowDiscountGift(DynTaskType type);
    void UpdateDiscountGiftItem(Row item, const DynTaskData& data);
    void UpdateDayTime();
    void OnBuyGift(Ref<Node> btn);
    void OnGotoCharge();
    void OnSetAutoAlert();
    void UpdateDynTask(DynTaskType type, Subtype subType);

    ui::View page() const { return panel()["HeavenlyDropPackageGroup"]; }

    HeavenlyDropTabType _tabType = HeavenlyDropTabType::DiscountGift;
    Ref<PlayerUnit> _player;
    DynTaskPtr _dynTask;  // the event's header, for its time; null when the server has none
    TabBar<HeavenlyDropTabType> _tabs;
    ActivityCountdown _timerObj{this, {.frame = CountdownFrame::None(),
                                       .style = DurationStyle::DaysOrClock,
                                       .label = CountdownLook::Label::Required}};
};

}  // namespace ombrix
