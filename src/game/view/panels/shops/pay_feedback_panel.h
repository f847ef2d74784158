#pragma once

#include "game/player/dyn_task_data.h"
#include "game/player/player_unit.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The recharge rebate event: a tab for each amount to reach, the rewards of the tier shown, what has been recharged
/// during the event and the time it has left, and one button that claims a reached tier and otherwise leads to
/// recharging. No arguments.
class PayFeedbackPanel final : public OmbrixUIPanel<PayFeedbackPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InstTabList();
    void ShowPanel();
    void ShowTime();
    void OnChangeTab(i32 tab);
    void OnChargeOrReward();
    void UpdateDynTask(DynTaskType type, Subtype subType);
    void UpdateTaskPanel();

    /// Writes a tier's caption into its tab and binds the tab to its position.
    void ShowTab(Row tab, const DynTaskData& tier, i32 index);
    /// The largest amount any tier counts, in recharge points.
    void TakeCurValue();
    ui::View tabGrid() const { return panel()["FeedbackTabs/Grid"]; }

    Ref<PlayerUnit> _player;
    DynTaskList list;
    i32 _tabType = 0;
    u32 _curValue = 0;
    TabBar<i32> _tabs;
    static constexpr TextId kClosesIn{492};
    ActivityCountdown _timer{this, {.frame = CountdownFrame::Text(kClosesIn),
                                    .style = DurationStyle::Words,
                                    .label = CountdownLook::Label::WhileRunning,
                                    .rule = CountdownLook::Rule::ServerDays}};
};

}  // namespace ombrix
