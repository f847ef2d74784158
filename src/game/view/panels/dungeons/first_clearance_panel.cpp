/*
 * Lists the tasks of one type and subtype as rows with their rewards and a claim button.
 * ShowRewardList makes the rows and ShowItem fills them; a click sends the claim, and
 * SuccessTaskReward runs ShowItem again on the row concerned.
 */
#include "game/view/panels/dungeons/first_clearance_panel.h"

#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr u32 kClaimPart = 1;
constexpr u32 kNotYetPart = 3;
constexpr std::string_view kClaimableColor = TextColor::kUsable;

}  // namespace

void FirstClearancePanel::OnStart(const Args& args) {
    _grid = panel()["ScrollView/Grid"];
    if (args.size() < 2 || !MainPlayer()) return;
    _taskType = args.Get<TaskType>(0);
    _taskSubtype = args.Get<TaskSubType>(1);
    ShowRewardList();
    Listen<EventTypes::UpdateTask>(&FirstClearancePanel::UpdateTask);
    Listen<EventTypes::SuccessTaskReward>(&FirstClearancePanel::SuccessTaskReward);
}

void FirstClearancePanel::ShowRewardList() {
    ClearRows(_grid);
    for (const TaskPtr& task : TaskManager::Inst().GetTaskList(_taskType, _taskSubtype)) {
        // Both configuration rows are needed, as ShowItem reads them unchecked.
        if (!task || !task->taskCfg() || !task->taskCfgEx()) continue;
        ShowItem(AddRow(_grid, "FirstClearanceItem"), *task);
    }
}

// Fills new rows and refills old ones, so it sets button and claimed mark each time. Three states:
// unfinished has a disabled button, finished an enabled one, claimed the mark in its place.
void FirstClearancePanel::ShowItem(Row row, const TaskData& task) {
    const u32 id = task.id();
    const Ref<ui::Label> label = row.Find<ui::Label>("ObtainBtn/Label");
    row.Text("Desc", task.taskCfg()->name)
        .Text("ObtainBtn/Label", TextPart(CommonText::kClaimCaptions, task.completed ? kClaimPart : kNotYetPart));
    GameHelper::ShowCapitalData(row["Rewards"], task.taskCfgEx()->rewards);

    GameHelper::EnableControl(row["ObtainBtn"], task.completed);
    GameHelper::EnableControl(label, task.completed);
    const bool claimed = task.completed && task.reward;
    row.Show("ObtainBtn", !claimed).Show("RewardImg", claimed);
    if (claimed) {
        GameHelper::EnableControl(row["ObtainBtn"], false);
        GameHelper::EnableControl(label, false);
    } else if (task.completed) {
        GameHelper::SetTextColor(label, kClaimableColor, "");
    }

    OmbrixParamBinder::BindParams(row, {id});
    OmbrixParamBinder::BindParams(row["ObtainBtn"], {id});
    // Captures the id by value, because the row outlives the task reference passed in.
    row.OnClick("ObtainBtn", [id] { TaskManager::Inst().SendTaskReward(id, false); });
}

void FirstClearancePanel::SuccessTaskReward(u32 taskID) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(taskID);
    // The event may concern another list's task, so the subtype is compared first.
    if (!task || task->subType() != _taskSubtype || !task->taskCfg() || !task->taskCfgEx()) return;
    // Ends at the first missing child; rows are matched by the id bound in ShowItem.
    for (int index = 0; const Row row = _grid.Child(index); ++index) {
        if (OmbrixParamBinder::GetParam<u32>(row, 0) == taskID) return ShowItem(row, *task);
    }
}

}  // namespace ombrix
