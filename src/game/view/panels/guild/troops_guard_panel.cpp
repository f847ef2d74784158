/*
 * Switches between two tabs that draw the player's guardian and the daily tasks. ShowTab is the
 * entry for both: it loads the guardian page on first need, then redraws the chosen tab from the
 * current data. Rows and buttons are bound with task ids, not tasks, and BoundTask looks the task
 * up again at each redraw or click. Upgrades and claims only send a request; the page changes when
 * UpdateNumerical or UpdateTask reports the result, and each handler redraws only while its own
 * tab is showing.
 */
#include "game/view/panels/guild/troops_guard_panel.h"

#include <array>

#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using enum TroopsRelatedType;

constexpr TextId kTitles{3033};
constexpr std::string_view kDailyName = "[{0}]{1}({2}/{3})";
constexpr std::string_view kBelowTarget = TextColor::kLacking;
constexpr std::string_view kAtTarget = TextColor::kEnough;

// Matched to the tabs by position: the first dot goes on the first tab. A tab beyond the end of
// this array gets none.
constexpr std::array kTabDots{PromptType::TroopsGroudTab, PromptType::TroopsDailyReward};

// Gives null for a level without a row, which ShowGuardAttr reads as no next level.
const DCNumericalEx* GuardRow(u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::TroopsRelated, TroopsGuardLevel, level);
}

/// The `count` of a list's first entry, where that entry is a capital; else 0.
u32 FirstCount(const OmbrixDataFunc& list) {
    const ConfigCapital* first = list.GetCapital();
    return first ? first->count.value : 0;
}

/// The task that a row or its button was bound with; null once it is no longer held.
TaskPtr BoundTask(Ref<Node> node) {
    const u16 id = OmbrixParamBinder::GetParam<u16>(node, 0);
    // 0 stands for a node with nothing bound, so it is never looked up.
    return id != 0 ? TaskManager::Inst().GetTaskData(id) : nullptr;
}

}  // namespace

void TroopsGuardPanel::OnStart(const Args& args) {
    const ui::View toggles = panel()["TogglesGroup"];
    _tabs.Bind(toggles, args.Get(0, TroopsGuardTabType::Groud), [this] { ShowTab(); });
    // Draws the starting tab; the callback bound above serves later changes.
    ShowTab();
    ForEachRow(toggles, [this](Row tab, int index) {
        if (index < Count(kTabDots)) AddPromptPoint(kTabDots.at(index), tab, 0, 0);
    });
    Listen<EventTypes::UpdateTask>(&TroopsGuardPanel::UpdateTask);
    Listen<EventTypes::UpdateNumerical>(&TroopsGuardPanel::UpdateNumerical);
}

void TroopsGuardPanel::Destroy() {
    RemoveRedPoint();
}

void TroopsGuardPanel::ShowTab() {
    const TroopsGuardTabType tab = _tabs.current();
    _tabs.ShowPage(panel(), {"GuardGroup", "DailyGroup"});
    if (tab == TroopsGuardTabType::Groud) {
        // Must come before the two calls below, which draw into the loaded page and its rows.
        if (!_guardPanel) InitTroopsGuardPanel();
        ShowGuardAttr();
        ShowGuardTask();
    } else {
        ShowTroopsDailyTask();
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

// Runs once and writes what stays the same for a task: name, experience and buttons. The progress
// counts are left to ShowGuardTask, which can then refresh them without rebuilding the rows.
void TroopsGuardPanel::InitTroopsGuardPanel() {
    _guardPanel = LoadPage(panel()["GuardGroup"], "TroopsGuardPanelComponent");
    _guardPanel.OnClick("UpgradeBtn", this, [this] { OnUpradeGuard(); });

    const ui::View grid = _guardPanel["TaskView/Grid"];
    ClearRows(grid);
    int index = 0;
    for (const TaskPtr& task : TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::TroopsGuardTask)) {
        const Row row = AddRow(grid, "TroopsguardItem");
        const u16 id = task->id();
        // Rows 0, 2, 4 and so on show the background, which makes the stripes.
        row.Show("Bg", index++ % 2 == 0).Text("NameLab", task->taskCfg()->name);
        if (const ConfigCapital* exp = task->taskCfgEx()->rewards.GetCapital()) row.Text("ExpLab", exp->count.value);
        // The id is bound twice because ShowGuardTask reads it from the row, while the click
        // handler receives only the button.
        OmbrixParamBinder::BindParams(row, {id});
        OmbrixParamBinder::BindParams(row["GoBtn"], {id});
        row.OnClick("GoBtn", this, &TroopsGuardPanel::OnSkipPanel);
    }
}

void TroopsGuardPanel::ShowGuardAttr() {
    const u32 level = MainNumerical(NumericalType::TroopsRelated, TroopsGuardLevel);
    _guardPanel.Text("LevelLab", level);
    const DCNumericalEx* cur = GuardRow(level);
    const DCNumericalEx* next = GuardRow(level + 1);
    // With neither row there is nothing to compare, so everything but the level number keeps its
    // last state.
    if (!cur && !next) return;

    const bool hasNext = next != nullptr;
    _guardPanel.Show("NextAttrGroup", hasNext).Show("Arrow", hasNext).Show("UpgradeBtn", hasNext).Show("MaxMark", !hasNext);
    // A level without a row of its own borrows the next level's attributes. At level 0 the text is
    // requested with `valueZero`, so the borrowed figures are not presented as already earned.
    const OmbrixDataFunc& shown = (cur ? cur : next)->attributes;
    ForEachRow(_guardPanel["CurAttrGroup"], [&](Row line, int i) {
        const ConfigAttribute* attr = shown.GetAttribute(i);
        line.Text("", attr ? GameHelper::GetAttrText(attr, AttrSignType::Colon, /*valueZero=*/level == 0) : "");
    });
    if (next) {
        ForEachRow(_guardPanel["NextAttrGroup"], [&](Row line, int i) {
            const ConfigAttribute* attr = next->attributes.GetAttribute(i);
            line.Text("", attr ? GameHelper::GetAttrText(attr, AttrSignType::Colon) : "");
        });
    }

    const u32 exp = MainNumerical(NumericalType::TroopsRelated, TroopsGuardExp);
    // The price of the next level is the first entry of its materials. With 120 of 200 the bar
    // stands at 0.6 and there is no dot; from 200 on the dot shows. At the last level `need` is 0,
    // which fills the bar, keeps the dot off and avoids a division by zero.
    const u32 need = next ? FirstCount(next->materials) : 0;
    _guardPanel.Text("ExpBar/Label", Format("{0}/{1}", exp, need))
        .Progress("ExpBar", need != 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f)
        .Show("UpgradeBtn/RedDot", need != 0 && exp >= need);
}

void TroopsGuardPanel::ShowGuardTask() {
    ForEachRow(_guardPanel["TaskView/Grid"], [](Row row, int) {
        const TaskPtr task = BoundTask(row);
        // A task no longer held leaves its row with the last count; one without progress reads
        // 0/0.
        if (!task) return;
        const TaskProgress* progress = task->firstProgress();
        row.Text("CountLab", Format("{0}/{1}", progress ? progress->curValue : 0, progress ? progress->maxValue : 0));
    });
}

void TroopsGuardPanel::OnUpradeGuard() {
    // The level is checked against the next row's conditions and cost first; each refusal gives its own notice.
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        player->ExecNumericalOperator(NumericalType::TroopsRelated, TroopsGuardLevel, 0, /*isPrompt=*/true);
    }
}

void TroopsGuardPanel::OnSkipPanel(Ref<Node> button) {
    const TaskPtr task = BoundTask(button);
    // The check for an empty list guards the call to front() below.
    if (!task || task->taskCfgEx()->referPanels.empty()) return;
    // Closes this window too, before the target opens. The handler is static and holds the task
    // itself, so it uses nothing of the panel afterwards.
    UIManager::Inst().CloseAllPanel(false, {});
    UIManager::Inst().SkipPanel(task->taskCfgEx()->referPanels.front());
}

void TroopsGuardPanel::ShowTroopsDailyTask() {
    if (!TaskManager::Inst().HasTaskList(TaskType::Daily, TaskSubType::TroopsDailyTask)) return;
    // A reference, so the sort below is given the manager's own list and not a copy.
    TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::TroopsDailyTask);
    TaskManager::SortTaskList(tasks);
    const ui::View grid = panel()["DailyGroup/ScrollView/Grid"];
    // Rows left over from a longer list lose their task too, so none can be claimed.
    FillRows(grid, "TroopsDailyTaskItem", tasks, Unbind("", "GetBtn"),
             [this](Row row, const TaskPtr& task) { ShowTroopDailyItem(row, task); });
}

void TroopsGuardPanel::ShowTroopDailyItem(Row row, const TaskPtr& task) {
    const u16 id = task->id();
    OmbrixParamBinder::BindParams(row, {id});
    const TaskProgress* progress = task->firstProgress();
    const u32 cur = progress ? progress->curValue : 0;
    const u32 max = progress ? progress->maxValue : 0;
    // Only the current count is coloured: 2 of 5 takes the lacking colour, 5 of 5 the other. A
    // task without progress reads 0/0 and counts as on target.
    const std::string count = GameHelper::GetColorText(std::to_string(cur), cur < max ? kBelowTarget : kAtTarget);
    row.Text("NameLab", Format(kDailyName, TextColor::kNeutral, task->taskCfg()->name, count, max));

    GameHelper::ShowCapitalData(row["RewardGroup"], task->taskCfgEx()->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true});

    // The button is bound anew on each redraw because a row may now stand for another task. An
    // unfinished task shows the button with its NotComplete mark, a finished one shows it without,
    // and once the reward is taken the button gives way to the Claimed mark.
    OmbrixParamBinder::BindParams(row["GetBtn"], {id});
    row.OnClick("GetBtn", this, &TroopsGuardPanel::OnGetReward)
        .Show("GetBtn/NotComplete", !task->completed)
        .Show("Claimed", task->reward)
        .Show("GetBtn", !task->reward)
        .Show("GetBtn/RedDot", task->isClaimable());
}

void TroopsGuardPanel::OnGetReward(Ref<Node> button) {
    const TaskPtr task = BoundTask(button);
    // Tested again at the click, as the task may have changed since its row was drawn.
    if (task && task->isClaimable()) TaskManager::Inst().SendTaskReward(task->id(), false);
}

void TroopsGuardPanel::UpdateTask(TaskEventType event, TaskType, TaskSubType) {
    // Only a claimed reward redraws the rows, and only on their own tab; other task events show
    // when the tab is next opened.
    if (event == TaskEventType::Award && _tabs.current() == TroopsGuardTabType::EveryDayReward) ShowTroopsDailyTask();
}

void TroopsGuardPanel::UpdateNumerical(NumericalType type, u32 subType) {
    if (type != NumericalType::TroopsRelated || subType != ToNumber(TroopsGuardLevel)) return;
    // The guardian page may not be loaded yet, and a hidden one needs no redraw because ShowTab
    // draws it afresh.
    if (_tabs.current() != TroopsGuardTabType::Groud || !_guardPanel) return;
    ShowGuardAttr();
    ShowGuardTask();
}

}  // namespace ombrix
