#pragma once

#include "game/player/task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The guild guardian and the guild's daily rewards. The guardian is the player's own: guardian experience, earned with
/// the guardian tasks, raises its level and with it its attributes. Arguments: the `TroopsGuardTabType`, else the
/// guardian. The guardian page is loaded the first time its tab shows and kept.
class TroopsGuardPanel final : public OmbrixUIPanel<TroopsGuardPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();

    // The guardian
    void InitTroopsGuardPanel();
    void ShowGuardAttr();
    void ShowGuardTask();
    void OnUpradeGuard();
    static void OnSkipPanel(Ref<Node> button);

    // The daily rewards
    void ShowTroopsDailyTask();
    void ShowTroopDailyItem(Row row, const TaskPtr& task);
    static void OnGetReward(Ref<Node> button);

    void UpdateTask(TaskEventType event, TaskType type, TaskSubType subType);
    void UpdateNumerical(NumericalType type, u32 subType);

    TabBar<TroopsGuardTabType> _tabs;
    ui::View _guardPanel;
};

}  // namespace ombrix
