/*
 * Shows a tabbed guide to growth together with the weekly reward slots and their points bar.
 * ShowTab draws the chosen page: the first tab is built from the UI table, while the other two
 * share InitTask, which picks the daily tasks of the current tab. Buttons on the pages go through
 * GoTo, which leaves for another panel. The weekly part is independent of the tabs: it is drawn
 * once on start and then kept up to date by UpdateTask.
 */
#include "game/view/panels/role/strengthen_panel.h"

#include "engine/core/string_extension.h"
#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr TextId kPoints{246};
constexpr TextId kDone{247};
constexpr TextId kTitles{3015};
/// The type of the UI table's rows: the ways to grow from subtype 0 on, and the looks of the tasks under their ids.
constexpr u16 kGuideRows = 111;
enum ResPart { kIconPart, kStarsPart, kCaptionPart };
// The number of points at which the slider is full.
constexpr float kFullPoints = 100;

const TaskList& WeeklyTasks() {
    return TaskManager::Inst().GetTaskList(TaskType::Week, TaskSubType::WeekStrengthen);
}

// The entry that comes last in the iteration order of the task's progress, or null if there is
// none. Callers must check for null.
const TaskProgress* LastProgress(const TaskData& task) {
    const TaskProgress* last = nullptr;
    for (const auto& [key, progress] : task.progress()) last = &progress;
    return last;
}

void ShowRating(Row row, u32 subtype) {
    const auto part = [subtype](ResPart index) { return GameHelper::GetUIConfigRes(kGuideRows, subtype, index); };
    row.Sprite("TaskIcon", part(kIconPart)).Text("GotoBtn/Label", part(kCaptionPart));
    // Text that is no number counts as 0 stars. With 3, the children 0 to 2 of the grid are
    // enabled and the rest disabled.
    const int stars = StringExtension::TryParse<int>(part(kStarsPart)).value_or(0);
    ForEachRow(row["StarGrid"],
               [stars](Row star, int index) { GameHelper::EnableControl(star.node(), index < stars); });
}

void ShowTaskProgress(Row row, const TaskData& task) {
    const TaskProgress* progress = LastProgress(task);
    const std::string count = progress ? Format("({0}/{1})", progress->curValue, progress->maxValue) : "";
    // A completed task shows the done text in place of its count; a task without progress entries
    // shows no count.
    row.Text("CountLab", task.completed ? TextOf(kDone) : count);
}

// Depends on the order of its tests: a claimed reward does nothing, a completed task asks for its
// reward, and what remains is unfinished, so a click only shows what the prize is.
void OnGetReward(const TaskData& task) {
    if (task.reward) return;
    if (task.completed) return TaskManager::Inst().SendTaskReward(task.id());
    if (const ConfigCapital* prize = task.taskCfgEx()->rewards.GetCapital()) GameHelper::ShowTips(prize->id, 1);
}

void ShowReward(Row item, const TaskPtr& task) {
    if (const ConfigCapital* prize = task->taskCfgEx()->rewards.GetCapital()) {
        GameHelper::ShowItemData(item, *prize, {.isShowTips = false});
    }
    // The slot is labelled with the goal of the task, which is the number of points it takes to
    // earn this reward.
    if (const TaskProgress* threshold = LastProgress(*task)) item.Text("Icon/Lab", threshold->maxValue);
    item.OnClick([task] { OnGetReward(*task); })
        .Touchable("", !task->reward)
        .Show("Icon/Activate", !task->completed)
        .Show("Claimed", task->reward)
        .Show("PromptComponent", task->isClaimable());
}

}  // namespace

void StrengthenPanel::OnStart(const Args& args) {
    // The tab bar must be bound before ShowTab runs, because ShowTab reads the current tab from
    // it.
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, StrengthenTabType::Strengthen), [this] { ShowTab(); });
    ShowTab();
    InitActivityTask();
    Listen<EventTypes::UpdateTask>(&StrengthenPanel::UpdateTask);
}

void StrengthenPanel::ShowTab() {
    panel().Text("TitleLab", TextPart(kTitles, _tabs.current()));
    _tabs.ShowPage(panel(), {"StrengthenPanelGroup", "UpgradePanelGroup", "MaterialPanelGroup"});
    switch (_tabs.current()) {
        case StrengthenTabType::Strengthen: return InitStrengThenPanel();
        case StrengthenTabType::Upgrade: return InitTask(panel()["UpgradePanelGroup"]);
        case StrengthenTabType::Material: return InitTask(panel()["MaterialPanelGroup"]);
    }
}

void StrengthenPanel::InitStrengThenPanel() {
    const ui::View grid = panel()["StrengthenPanelGroup/ScrollView/Grid"];
    // Stops at the first subtype without a row, so the ways must be numbered from 0 without gaps:
    // with rows 0, 1 and 3, the last would not be listed.
    for (int index = 0; const DCUiConfig* way = DataConfigFactory::GetUiConfig(kGuideRows, index); ++index) {
        const Row row = ReuseRow(grid, index, "StrengthenItem");
        row.Text("TaskName", way->name).Text("DescriptionLab", way->desc);
        ShowRating(row, index);
        row.OnClick("GotoBtn", this, [this, index] { OnSkipPanel(index); });
    }
}

void StrengthenPanel::InitTask(ui::View page) {
    // A copy of the list, so erasing the other tab's tasks below leaves the manager's own list
    // whole.
    TaskList tasks = TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::DailyStrengthen);
    std::erase_if(tasks, [this](const TaskPtr& task) { return task->taskCfg()->tabIdx != ToNumber(_tabs.current()); });
    FillRows(page["ScrollView/Grid"], "StrengthenItem", tasks, [this](Row row, const TaskPtr& task) {
        const DCTask& config = *task->taskCfg();
        row.Text("TaskName", config.name)
            .Text("DescriptionLab", config.desc)
            .Text("RewardScore", TextOf(kPoints, config.activity));
        // The looks of a task are optional: only tasks with a row under their id in the UI table
        // have an icon, stars and caption drawn from it.
        if (DataConfigFactory::GetUiConfig(kGuideRows, config.id)) ShowRating(row, config.id);
        ShowTaskProgress(row, *task);
        row.OnClick("GotoBtn", this, [this, task] { OnGoTask(*task); });
    });
}

void StrengthenPanel::OnSkipPanel(int way) {
    if (const auto* parsed = DataConfigExtraFactory::GetUiConfgEx(kGuideRows, way)) GoTo(parsed->skipList);
}

void StrengthenPanel::OnGoTask(const TaskData& task) {
    GoTo(task.taskCfgEx()->referPanels);
}

void StrengthenPanel::GoTo(const std::vector<PanelData>& targets) {
    // The guide closes only if the jump succeeded; otherwise it stays open for another choice.
    if (UIManager::Inst().SkipPanel(At(targets, 0))) Close();
}

void StrengthenPanel::InitActivityTask() {
    FillSlots(panel()["Reward/ItemGroup"], WeeklyTasks(), ShowReward);
    ShowActivityProgress();
}

void StrengthenPanel::ShowActivityProgress() {
    if (WeeklyTasks().empty()) return;
    // The points are read from the last weekly task alone. With a current value of 45 the slider
    // stands at 0.45 and the label reads 45; without progress both are 0.
    const TaskProgress* progress = LastProgress(*WeeklyTasks().back());
    const u32 points = progress ? progress->curValue : 0;
    panel()["Reward"].Progress("Slider", static_cast<float>(points) / kFullPoints).Text("FractionLab", points);
}

void StrengthenPanel::UpdateTask(TaskEventType updateType, TaskType type, TaskSubType subType) {
    if (type != TaskType::Week || subType != TaskSubType::WeekStrengthen) return;
    // An award changes the claimed state of a slot, so the slots are filled again along with the
    // bar. Other weekly events redraw only the points.
    if (updateType == TaskEventType::Award) {
        InitActivityTask();
    } else {
        ShowActivityProgress();
    }
}

}  // namespace ombrix
