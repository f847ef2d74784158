/*
 * Lists the stage rewards of the growth lines, one tab per line, and claims them. InitTabs serves
 * both the first fill and the refresh: UpdateTask passes it the current line, so the player's
 * selection survives. A claim only sends the request, and the rows change when the award event
 * arrives.
 */
#include "game/view/panels/advance/advanced_reward_panel.h"

#include "game/player/task_manager.h"
#include "game/social/prompts/growth_prompts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

void OnGetReward(const TaskData& task) {
    // Tested again at the click, as the task may have changed since the row was drawn.
    if (task.isClaimable()) TaskManager::Inst().SendTaskReward(task.id());
}

void ShowRewardItem(Row row, const TaskPtr& task) {
    GameHelper::ShowCapitalData(row["RewardGroup"], task->taskCfgEx()->rewards);
    // The click handler keeps its own copy of the task pointer, since it runs long after this
    // call.
    row.Text("TitleLab", task->taskCfg()->desc)
        .Show("HasReward", task->reward)
        .Show("RewardBtn", task->isClaimable())
        .OnClick("RewardBtn", [task] { OnGetReward(*task); });
}

}  // namespace

void AdvancedRewardPanel::OnStart(const Args& args) {
    InitTabs(args.Get(0, NumericalType::Max));
    // There is no tab to reveal when the list is empty or the line asked for has no tasks.
    if (const Row tab = _tabs.button(_tabs.current())) Find<ui::ScrollView>("Panel/TabScrollView")->Reveal(*tab.node());
    Listen<EventTypes::UpdateTask>(&AdvancedRewardPanel::UpdateTask);
}

void AdvancedRewardPanel::InitTabs(NumericalType selected) {
    const auto& lines = TaskManager::Inst().GetAdvanceRewardTaskDic();
    // With no lines at all the selection stays `Max`, which has no tab, and ShowTab then empties
    // the list.
    if (selected == NumericalType::Max && !lines.empty()) selected = lines.begin()->first;
    _tabs.Reset(selected, [this] { ShowTab(); });

    int index = 0;
    for (const auto& [line, tasks] : lines) {
        const Row tab = ReuseRow(panel()["TabScrollView/TabGroup"], index++, "RankPageTab", UIPrefabType::Common);
        const std::string name = GameHelper::GetAdvanceName(line);
        tab.Text("Label", name).Text("SelectLabel", name).Show("Prompt", prompt::AdvanceReward(line));
        _tabs.Add(tab, line);
    }
    ShowTab();
}

void AdvancedRewardPanel::ShowTab() {
    const ui::View list = panel()["ScrollView/Grid"];
    // Asking for the tasks of an unknown line would file it, and so give it a tab.
    if (!_tabs.button(_tabs.current())) return HideRowsFrom(list, 0);
    FillRows(list, "AdvancedRewardItem", TaskManager::Inst().GetAdvanceRewardTaskList(_tabs.current()), ShowRewardItem);
    Find<ui::ScrollView>("Panel/ScrollView")->ResetPosition();
}

void AdvancedRewardPanel::UpdateTask(TaskEventType event, TaskType type, TaskSubType subType) {
    if (event != TaskEventType::Award || type != TaskType::Achievement || subType != TaskSubType::AdvanceReward) return;
    // Rebuilds the tabs too, because their prompt marks depend on the claimable rewards.
    InitTabs(_tabs.current());
}

}  // namespace ombrix
