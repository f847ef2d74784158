#pragma once

#include <optional>
#include <string_view>

#include "game/player/dyn_task_data.h"
#include "game/types/panel_data.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The gathering of the Kun: a jigsaw whose pieces the gather tasks bring in, claimed once it is whole, and the gather
/// tasks with their progress, rewards and claims, and the time the gathering has left. Opened without arguments.
class BeiMingKunPanel final : public OmbrixUIPanel<BeiMingKunPanel> {
public:
    /// Where a task's link text leads: the first of its places that names a panel, if any.
    static std::optional<PanelData> LinkOf(std::string_view desc);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void OnChangeTab();
    void InitJigsawPanel();
    void InitBeiMingKunTaskPanel();
    void ShowJigsaw();
    void ShowBeiMingKunTask();
    static void ShowTaskItem(Row row, const DynTaskPtr& activity);
    void OnShowJigsawTips(Ref<Node> piece) const;
    void OnGetJigsawReward();
    void OnShowRewardTips() const;
    static void OnGetReward(Ref<Node> button);
    void UpdateDynTask(DynTaskType type, Subtype subType);
    void InitRedPoint();

    TabBar<BeiMingKunTabType> _tabs;
    BeiMingKunTabType _tabType = BeiMingKunTabType::Jigsaw;
    DynTaskPtr _dynTask;  // the gathering itself, whose window is counted down
    u32 _rewardID = 0;    // the jigsaw's reward; 0 until it is shown
    ui::View _jigsawPage;
    ui::View _taskPage;
    Ref<ui::Label> _timeLabel;
    ActivityCountdown _timerObj{
        this, {CountdownFrame::Pattern("[01fe01]{0}"), DurationStyle::DaysOrClock, CountdownLook::Label::Required}};
};

}  // namespace ombrix
