/*
 * Runs the main task row: its text and rewards, the click on it, the claim with its slide-out, and
 * the guide hints attached to it. Task events come in through UpdateTask, which redraws the main
 * task or the function preview. A click claims a completed task, or else leads to the panel where
 * the task can be done. The claim is sent from a delayed callback, after the row has slid away.
 */
#include "game/player/guide_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kCompleted{349};
constexpr TextId kTaskUnfinished{594};

constexpr float kProgressGap = 7;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideEndX = 250;
constexpr float kTaskRestX = 30;
constexpr u32 kClaimDelayMs = 300;

std::string ProgressText(const TaskData& task) {
    if (task.completed) return GameHelper::GetColorText(Format("({0})", TextOf(kCompleted)), TextColor::kTaskCompleted);
    // A task without progress data falls back to a default TaskProgress. Otherwise 3 of 10 reads
    // "(3/10)" in red.
    const TaskProgress progress = task.firstProgress() ? *task.firstProgress() : TaskProgress();
    return GameHelper::GetColorText(Format("({0}/{1})", progress.curValue, progress.maxValue), TextColor::kRed);
}

// A null reward hides both the icon and the count, so nothing from the previous task remains.
void ShowReward(ui::View icon, ui::View count, const ConfigCapital* reward) {
    icon->SetActive(reward != nullptr);
    count->SetActive(reward != nullptr);
    if (reward) ShowCost(icon, count, *reward);
}

GuideType CurrentGuideType() {
    const DCGuide* step = DataConfigFactory::GetGuide(MainPlayer()->guideID());
    return step ? static_cast<GuideType>(step->type) : GuideType::None;
}

}  // namespace

// The main task is the front of its list, or null when the list is empty, which callers must
// check.
TaskPtr MainPanel::CurrentMainTask() {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::MainSequence, TaskSubType::None);
    return tasks.empty() ? nullptr : tasks.front();
}

void MainPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (subType != TaskSubType::None) return;
    if (type == TaskType::MainSequence) ShowMainTask();
    if (type == TaskType::OpenFunc) ShowOpenFuncTask();
}

void MainPanel::SuccessTaskReward(u32 taskID) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(taskID);
    if (task && task->type() == TaskType::OpenFunc) ShowOpenFuncTask();
}

void MainPanel::ShowMainTask() {
    const TaskPtr task = CurrentMainTask();
    // Hidden without a task or its config, and also at the end of the chain, when nextId is 0 and
    // the reward has been taken.
    const bool shown = task && task->taskCfg() && !(task->taskCfg()->nextId == 0 && task->reward);
    _topGroup.Show("Task", shown);
    if (!shown) return;

    const ui::View info = _topGroup["Task/TaskInfoGroup"];
    info.Text("Name", task->taskCfg()->name).Text("Progress", ProgressText(*task));
    const ui::View name = info["Name"];
    // The name's text must be set before this, as the progress is placed by its width: a name 120
    // wide puts the progress 127 to the right of the name's own position.
    const float nameWidth = name->Get<ui::Label>()->size().x;
    info["Progress"]->SetLocalPosition(name->localPosition() + Vec3(nameWidth + kProgressGap, 0, 0));

    const OmbrixDataFunc& rewards = task->taskCfgEx()->rewards;
    // The rewards go by position: the first fills the money slot, the second the exp slot.
    ShowReward(info["MoneyIcon"], info["MoneyCount"], rewards.GetCapital(0));
    ShowReward(info["ExpIcon"], info["ExpCount"], rewards.GetCapital(1));
}

void MainPanel::OnGetMainTaskReward() {
    const TaskPtr task = CurrentMainTask();
    // A task whose reward has been taken is ignored, so it is not claimed again.
    if (!task || task->reward) return;

    if (task->completed) {
        SlideTaskAway(task->id());
        // Claiming finishes just a guide step of type TaskGuide; steps of other types stay open.
        if (CurrentGuideType() == GuideType::TaskGuide) GuideManager::Inst().FinishGuide();
        return;
    }
    const std::vector<PanelData>& places = task->taskCfgEx()->referPanels;
    if (places.empty()) return AddBroadcast(TextOf(kTaskUnfinished));
    // Unlike the claim above, this finishes the current guide step whatever its type, before the
    // first listed panel is opened.
    GuideManager::Inst().FinishGuide();
    UIManager::Inst().SkipPanel(places.front());
}

/// The reward is asked for once the row has gone, so that the next task appears in its place.
void MainPanel::SlideTaskAway(u32 taskID) {
    const ui::View info = _topGroup["Task/TaskInfoGroup"];
    // Starts from a known position and full opacity, whatever an earlier slide left behind.
    info.Alpha("", 1)->SetLocalPosition({0, 0, 0});
    ui::TweenPosition::Begin(info, kSlideSeconds, {kSlideEndX, 0, 0});
    ui::TweenAlpha::Begin(info, kSlideSeconds, 0);
    // The delay of 300 ms outlasts the 250 ms slide, so the row is out of sight when it is reset.
    // The view and the id are captured by value because the callback runs after this method has
    // returned.
    After(kClaimDelayMs, [info, taskID] {
        // The tweens are switched off first so that they can't overwrite the position and opacity
        // restored next.
        for (const Ref<ui::Tween>& tween : info->GetAll<ui::Tween>()) tween->SetEnabled(false);
        info.Alpha("", 1)->SetLocalPosition({kTaskRestX, 0, 0});
        TaskManager::Inst().SendTaskReward(taskID);
    });
}

// Only two guide types have a target here: the task row and the attack button. For others nothing
// is added.
void MainPanel::UpdateGuide() {
    const GuideType type = CurrentGuideType();
    const u32 step = MainPlayer()->guideID();
    if (type == GuideType::TaskGuide) GuideManager::Inst().AddGuide(step, _topGroup["Task"]);
    if (type == GuideType::AutoChallenge) GuideManager::Inst().AddGuide(step, _topGroup["AutoAttack/Attack"]);
}

}  // namespace ombrix
