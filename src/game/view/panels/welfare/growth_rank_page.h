#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/task_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

struct RankListData;

/// One growth ranking of the opening-server event: the rewards of each place, the leader's name, power and look, the
/// player's own level in that line and the time left. The opening-server panel loads the template
/// "AdvanceRankPanelComponent" and calls `Init` each time it shows the ranking's tab.
class AdvanceRankComponent final : public UIComponent {
public:
    void Init(DynTaskType type);
    void ShowPanelInfo();

    DynTaskType dynTaskType() const { return _dynTaskType; }

private:
    void Destroy() override;

    void ShowTopTier(const DynTaskData& tier, const RankListData* entry);
    void ShowTier(Row row, const DynTaskData& tier, const RankListData* entry);
    void ShowModel(const RankListData& entry);
    void ShowSecondModel(const RankListData& entry);
    std::string GetCurLeve();
    void UpdateDayTime();
    static void OnOpenAdvanceRankPanel(Ref<Node> button);

    DynTaskType _dynTaskType = DynTaskType::None;
    static constexpr TextId kEndsIn{463};
    ActivityCountdown _timerObj{this, {CountdownFrame::Text(kEndsIn), DurationStyle::Clock}};
    ModelPreview _showModel;
    ModelPreview _showModel2;
    ModelPreview _showEffect;
};

}  // namespace ombrix
