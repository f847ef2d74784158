#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/social_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The peach festival, in either of its two editions: watering the peach tree, a draw with a few free picks; the
/// peach picking, tasks grouped by kind of peach under the tree's growth; and the peach exchange. Arguments: the
/// `PeachType` of the edition, the first when none is given.
class PeachActivationPanel final : public OmbrixUIPanel<PeachActivationPanel> {
public:
    /// What a task's line says: its `desc` filled with the count of its last target of the activity's own value.
    static std::string TaskDesc(const DynTaskData& task);
    /// What an exchange's line says: its `desc` filled with the exchanges left, never below 0.
    static std::string ExchangeDesc(const DynTaskData& exchange);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void ShowWatering();
    void InitPeach();
    void ShowPeach();
    void ShowPeachData(Row row, const DynTaskPtr& task);
    void ShowSliderValue();
    void ShowExchange();
    void ShowExchangeData(Row row, const DynTaskPtr& exchange);
    void OnObtain(Ref<Node> button);
    void OnExchange(Ref<Node> button);
    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateDynTask(DynTaskType type, Subtype subType);

    TabBar<PeachTapType> _tabs;
    TabBar<u32> _peachTabs;
    u32 _peachTaptype = 1;
    PeachType _peachType = PeachType::Watering;
    DynTaskType _curTreasureType = DynTaskType::PeachWaterTreasure;
    DynTaskType _curRewardType = DynTaskType::SaucerPeachWater;
    DynTaskType _curExChangeType = DynTaskType::PeachWarterExchange;
    ui::View _waterPanel;
};

}  // namespace ombrix
