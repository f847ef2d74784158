/*
 * Lists the achievement goals by group, with a tab for each group and a row for each goal of the
 * current one. `_achievementType` is the group on show, and `ShowAchievement` sorts and draws that
 * group's list from `TaskManager`. Rows and buttons carry their goal as bound parameters, which
 * the click and update handlers read back. A claim only sends a request; the confirmed reward
 * redraws the list, while plain progress refreshes the rows in place.
 */
#include "game/view/panels/events/achievement_panel.h"

#include "game/player/task_manager.h"
#include "game/social/prompts/reward_prompts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kTabNames{407};  // one part for each group
constexpr TextId kProgress{408};
// What the row's template shows for a goal that counts nothing.
constexpr std::string_view kNoProgress = "--";

constexpr std::string_view kTabGrid = "AchievementPanelGroup/TabScrollView/TabGroup";
constexpr std::string_view kGoalView = "AchievementPanelGroup/AchievementScrollView";
constexpr std::string_view kGoalGrid = "AchievementPanelGroup/AchievementScrollView/Grid";
constexpr std::string_view kClaimButtons[]{"ReceiveBtn", "ShareReceiveBtn"};

/// The goal of a row's button; 0 unbinds it.
void BindGoal(Row row, u16 id) {
    // Empty parameters replace the old ones, so a button on a reused row cannot keep its former
    // goal.
    const Args params = id != 0 ? Args{id} : Args{};
    for (const std::string_view button : kClaimButtons) OmbrixParamBinder::BindParams(row[button], params);
    OmbrixParamBinder::BindParams(row["NoReachBtn"], params);
}

}  // namespace

void AchievementPanel::OnStart(const Args&) {
    // `InitAchievementType` does nothing while the grid has children, so tabs left from an earlier
    // opening must go first.
    ClearRows(panel()[kTabGrid]);
    ClearRows(panel()[kGoalGrid]);
    _achievementType = 0;
    InitAchievementType();
    ShowAchievement();
    Listen<EventTypes::SuccessTaskReward>(&AchievementPanel::SuccessTaskReward);
    Listen<EventTypes::UpdateTask>(&AchievementPanel::UpdateTask);
}

void AchievementPanel::InitAchievementType() {
    const ui::View grid = panel()[kTabGrid];
    if (grid->childCount() > 0) return;

    _tabs.Reset(_achievementType, [this] { OnChangeAchievementType(); });
    for (u32 i = 0;; ++i) {
        const TaskList& list = TaskManager::Inst().GetAchievementTargetTaskList(i);
        // The first empty group ends the tabs. With groups 0 and 1 filled and 2 empty there are
        // two tabs, and a filled group 3 would get none. This keeps a tab's position equal to its
        // group number, which `OnChangeAchievementType` uses to find the tab.
        if (list.empty()) break;
        const Row tab = AddRow(grid, "AchievementPageTab", UIPrefabType::Common);
        OmbrixParamBinder::BindParams(tab, {i});
        const std::string name = TextPart(kTabNames, i);
        tab.Text("Label", name).Text("SelectLabel", name).Show("Prompt", prompt::AchievementPrompt(list));
        _tabs.Add(tab, i);
    }
    // The first tab matches the group 0 set in `OnStart`; `ShowAchievement` updates the prompt on
    // it.
    _achievementPage = grid.Child(0);
}

void AchievementPanel::OnChangeAchievementType() {
    // Choosing the open tab again changes nothing, so the list keeps its scroll position.
    if (_tabs.current() == _achievementType) return;
    _achievementType = _tabs.current();
    _achievementPage = panel()[kTabGrid].Child(static_cast<int>(_achievementType));
    ShowAchievement();
}

void AchievementPanel::ShowAchievement() {
    // A reference to the manager's own list: the sort below reorders that list, not a copy.
    TaskList& list = TaskManager::Inst().GetAchievementTargetTaskList(_achievementType);
    const ui::View grid = panel()[kGoalGrid];
    if (list.empty()) {
        grid->SetActive(false);
        return;
    }
    const Ref<ui::ScrollView> view = Find<ui::ScrollView>(std::string("Panel/").append(kGoalView));
    view->SetScrollFraction(0, 0);
    grid->SetActive(true);

    TaskManager::SortTaskList(list);
    // Only the current tab's prompt is refreshed here; the others keep what they got when they
    // were built.
    if (_achievementPage) _achievementPage.Show("Prompt", prompt::AchievementPrompt(list));

    FillRows(grid, "AchievementItem", list, [](Row row, const TaskPtr& task) {
        // `UpdateTask` reads this task back to refresh the row without filling the list again.
        OmbrixParamBinder::BindParams(row, {task});
        row.Text("AchievementName", task->taskCfg()->name);
        GameHelper::ShowCapitalData(row["Grid"], task->taskCfgEx()->rewards, {.isShowName = false});
        BindGoal(row, task->id());
        for (const std::string_view button : kClaimButtons) row.OnClick(button, &AchievementPanel::OnMultiplyReward);
        row.OnClick("NoReachBtn", &AchievementPanel::OnSkipPanel);
        UpdateAchievementItem(row, *task);
    });
    // A hidden row keeps no goal to claim.
    ForEachRow(grid, [](Row row, int) {
        if (!row->active()) BindGoal(row, 0);
    });
    view->ResetPosition();
}

void AchievementPanel::UpdateAchievementItem(Row item, const TaskData& task) {
    if (const TaskProgress* progress = task.firstProgress()) {
        // A goal at 3 of 10 shows both numbers in the lacking colour, and the colour changes once
        // the goal is completed.
        GameHelper::SetTextColor(item.Find<ui::Label>("AchievementProgress"),
                                 task.completed ? TextColor::kEnough : TextColor::kLacking,
                                 TextOf(kProgress, progress->curValue, progress->maxValue));
    } else {
        // A reused row would still show the progress of the goal it held before.
        item.Text("AchievementProgress", kNoProgress);
    }
    // An unfinished goal shows `NoReachBtn`, a claimable one `ReceiveBtn`, and one already
    // rewarded `ReceiveImg`. Each part is set every time because rows are reused.
    item.Show("ReceiveBtn", task.isClaimable()).Show("NoReachBtn", !task.completed).Show("ReceiveImg", task.reward);
}

void AchievementPanel::OnMultiplyReward(Ref<Node> btn) {
    const u16 id = OmbrixParamBinder::GetParam<u16>(btn);
    const TaskPtr task = id != 0 ? TaskManager::Inst().GetTaskData(id) : nullptr;
    // The state is tested again at the click, since the task may have changed after the row was
    // drawn. An unbound button gives no task and sends nothing.
    if (task && task->isClaimable()) TaskManager::Inst().SendTaskReward(id, true);
}

// A goal not reached yet leads nowhere.
void AchievementPanel::OnSkipPanel(Ref<Node>) {}

void AchievementPanel::SuccessTaskReward(u32 taskID) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(taskID);
    // Rewards of other tasks are ignored. A redraw sorts the goals again and scrolls back to the
    // start.
    if (task && task->subType() == TaskSubType::AchievementTarget) ShowAchievement();
}

// Progress made while the panel is open (the field's waves level the hero behind it) shows on the goal's row at
// once; the rows keep their order until the next claim or the next opening.
void AchievementPanel::UpdateTask(TaskEventType, TaskType, TaskSubType subType) {
    if (subType != TaskSubType::AchievementTarget) return;
    ForEachRow(panel()[kGoalGrid], [](Row row, int) {
        // Hidden rows are skipped, as they may still be bound to a task of a longer list shown
        // before.
        if (!row->active()) return;
        if (const TaskPtr task = OmbrixParamBinder::GetParam<TaskPtr>(row, 0)) UpdateAchievementItem(row, *task);
    });
}

}  // namespace ombrix
