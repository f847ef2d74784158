#pragma once

#include "game/player/task_data.h"
#include "game/types/task_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The rewards of one kind of task as claimable rows: the first defeats of the star lodges, for one. Arguments: the
/// `TaskType` and the `TaskSubType`; without both the dialog stays empty. The rows are made once, and a row changes
/// only when its own claim is confirmed.
class FirstClearancePanel final : public OmbrixUIPanel<FirstClearancePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowRewardList();
    static void ShowItem(Row row, const TaskData& task);
    void SuccessTaskReward(u32 taskID);
    void UpdateTask(TaskEventType, TaskType, TaskSubType) {}

    TaskType _taskType{};
    TaskSubType _taskSubtype{};
    ui::View _grid;
};

}  // namespace ombrix
