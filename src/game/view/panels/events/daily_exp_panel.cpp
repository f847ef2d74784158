/*
 * Switches between the four tab pages and runs the whole of the experience page. ShowTab is the
 * way into a page: it shows the group of the current tab, builds the page if that has not been
 * done yet, then fills it. After that the event handlers redraw only parts of the tab on screen,
 * because a hidden page is filled again when its tab is next shown. Chests and task rows are bound
 * to task ids when the page is built, and both redraws and taps find their task through those ids.
 */
#include "game/view/panels/events/daily_exp_panel.h"

#include <algorithm>
#include <array>

#include "engine/core/engine_object_extension.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

using Tab = EveryDayExperienceTabType;

constexpr TextId kTitles{3017};
constexpr TextId kActivityGained{238};

// Matched to the toggles by position, so the order here has to follow the order of the tabs in
// TogglesGroup.
constexpr std::array kTabDots{PromptType::ExperienceTab, PromptType::MaskTaskTab, PromptType::PingDingAnBangTab,
                              PromptType::XianWeiTab};

// Null when the level has no row. Callers ask for level + 1 as well, and a null there is how the
// page recognises the highest level.
const DCNumericalEx* LevelRow(u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::Experience, 0, level);
}

/// The experience points that the next level asks for: 0 when its first material is no capital.
u32 PointsNeeded(const DCNumericalEx& next) {
    const ConfigCapital* need = next.materials.GetCapital();
    return need ? static_cast<u32>(need->count) : 0;
}

}  // namespace

// Id 0 stands for no task. Nodes carry an id instead of the task itself, so each call gets what
// the task manager holds now, even after its lists have been replaced.
TaskPtr EveryDayExperiencePanel::BoundTask(NodeRef node) {
    const u16 id = node ? OmbrixParamBinder::GetParam<u16>(node) : 0;
    return id != 0 ? TaskManager::Inst().GetTaskData(id) : nullptr;
}

void EveryDayExperiencePanel::OnStart(const Args& args) {
    _tabs.Bind(panel()["TogglesGroup"], args.Get(0, Tab::Experience), [this] { ShowTab(); });
    // The first page is built and filled before the events below are listened to.
    ShowTab();
    InitRedPoint();
    Listen<EventTypes::UpdateNumerical>(&EveryDayExperiencePanel::UpdateNumerical);
    Listen<EventTypes::UpdateTask>(&EveryDayExperiencePanel::UpdateTask);
    Listen<EventTypes::UpdateTaskList>(&EveryDayExperiencePanel::UpdateTaskList);
}

void EveryDayExperiencePanel::Destroy() {
    // Red dots, events and the pages' timers end with the panel by themselves.
    DestroyShowModel();
}

void EveryDayExperiencePanel::OnChangeTab(Tab tab) {
    _tabs.Select(tab);
}

void EveryDayExperiencePanel::ShowTab() {
    // The role models belong to one page only, so they are released on every tab change, before
    // the next page is drawn.
    DestroyShowModel();
    const Tab tab = _tabs.current();
    panel()
        .Show("ExperiencePanelGroup", tab == Tab::Experience)
        .Show("MasterTaskPanelGroup", tab == Tab::MasterTask)
        .Show("SettleRiotPanelGroup", tab == Tab::SettleRiot)
        .Show("XianweiPanelGroup", tab == Tab::XianWei);
    switch (tab) {
        case Tab::Experience:
            // This one tests for itself whether the page exists; the other three Init methods rely
            // on the test made here and would load their page a second time without it.
            InitExperiencePanel();
            ShowExperiencePanel();
            break;
        case Tab::MasterTask:
            if (!_masterTaskPanel) InitMasterTaskPanel();
            ShowMasterTaskPanel();
            break;
        case Tab::SettleRiot:
            if (!_settleRiotPanel) InitSettleRiotPanel();
            ShowSettleRiotPanel();
            break;
        case Tab::XianWei:
            if (!_xianWeiPanel) InitXianWeiPanel();
            ShowXianWeiPanel();
            break;
        default: break;  // no page
    }
    panel().Text("TitleLab", TextPart(kTitles, tab));
}

void EveryDayExperiencePanel::InitRedPoint() {
    ForEachRow(panel()["TogglesGroup"], [this](Row tab, int index) {
        // Toggles beyond the table get no dot, which also keeps the index within the array.
        if (index < Count(kTabDots)) AddPromptPoint(kTabDots[index], tab, 0, 0);
    });
}

void EveryDayExperiencePanel::DestroyShowModel() {
    // Goes through pointers to the members so that both are emptied after their release. ShowTab
    // and Destroy can therefore both call this, in any order and more than once.
    for (Ref<Node>* model : {&_curShapeModel, &_nextShapeMedel}) {
        if (*model) EngineObjectExtension::DestroyRes(*model);
        *model = {};
    }
}

// Each branch also asks for the tab on screen. A change that belongs to another tab can be
// dropped, since ShowTab reads the values again when that tab is opened.
void EveryDayExperiencePanel::UpdateNumerical(NumericalType type, u32 subType) {
    const Tab tab = _tabs.current();
    if (type == NumericalType::Experience && tab == Tab::Experience) {
        // Subtype 0 is the level and 1 the points, as ShowExperience reads them. A new level
        // changes power, attributes and rewards, so everything is redrawn; new points touch only
        // the bar.
        if (subType == 0) return ShowExperience();
        // Only the points moved.
        const u32 level = MainNumerical(NumericalType::Experience, 0);
        ShowExpBar(MainNumerical(NumericalType::Experience, 1), LevelRow(level + 1));
    } else if (type == NumericalType::MiscNumerical && subType == ToNumber(MiscType::NextFomalhautTime) &&
               tab == Tab::MasterTask) {
        ShowMasterRefreshTime();
    } else if (type == NumericalType::ClientUseUpdate && subType == ToNumber(NumericalType::PlayerXianWei) &&
               tab == Tab::XianWei) {
        ShowXianWeiPanel();
    }
}

void EveryDayExperiencePanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    const Tab tab = _tabs.current();
    // The rows of the day's tasks follow their progress too, so that after midnight none reads as done.
    if (type == TaskType::Activity && tab == Tab::Experience && _experiencePanel) return ShowActivityTask();
    if (type != TaskType::Daily) return;
    if (subType == TaskSubType::ActivityBox && tab == Tab::Experience) ShowActivity();
    if (subType == TaskSubType::FomalhautTask && tab == Tab::MasterTask) ShowMasterTaskPanel();
    if (subType == TaskSubType::PeaceTask && tab == Tab::SettleRiot) ShowSettleRiotPanel();
}

// The whole list comes after midnight, when the day's tasks start again: the shown page's tasks are redrawn.
void EveryDayExperiencePanel::UpdateTaskList() {
    const Tab tab = _tabs.current();
    if (tab == Tab::Experience && _experiencePanel) {
        ShowActivity();
        ShowActivityTask();
    }
    if (tab == Tab::MasterTask && _masterTaskPanel) ShowMasterTaskPanel();
    if (tab == Tab::SettleRiot && _settleRiotPanel) ShowSettleRiotPanel();
}

// The experience page

void EveryDayExperiencePanel::InitExperiencePanel() {
    // Rows and click handlers are made once. Later changes of progress only refill them through
    // ShowActivity and ShowActivityTask.
    if (_experiencePanel) return;
    _experiencePanel = LoadPage(panel()["ExperiencePanelGroup"], "ExperiencePanelComponent");
    _experiencePanel.OnClick("ResourceBtn", this, [this] { OnExperienceFindPanel(); })
        .OnClick("ExperienceBtn", this, [this] { OnExperienceFindPanel(); })
        .OnClick("UpgradeBtn", this, [this] { OnUpgardeExperience(); });
    AddPromptPoint(PromptType::Experience, _experiencePanel["UpgradeBtn"], 0, 0);
    const ui::View grid = _experiencePanel["EveryTaskGroup/Grid"];
    ClearRows(grid);

    TaskManager& tasks = TaskManager::Inst();
    if (!tasks.HasTaskList(TaskType::Daily, TaskSubType::ActivityBox)) return;
    const TaskList& chests = tasks.GetTaskList(TaskType::Daily, TaskSubType::ActivityBox);
    const ui::View group = _experiencePanel["ActiveRewardGroup"];
    // Stops at the shorter of the two: with five chest nodes and four tasks, the fifth node is not
    // touched.
    for (int index = 0; index < group->childCount() && index < Count(chests); ++index) {
        const TaskPtr& task = chests[index];
        if (!task) continue;
        const TaskProgress* progress = task->firstProgress();
        const Row chest = group.Child(index);
        // The label is the activity that the chest asks for, which is its task's required count.
        chest.Text("Label", progress ? progress->maxValue : 0u);
        OmbrixParamBinder::BindParams(chest, {task->id()});
        chest.OnClick(this, [this](Ref<Node> clicked) { OnGetActivityRewards(clicked); });
    }
    // The last chest's progress is the day's activity.
    if (_activityTaskID == 0 && !chests.empty() && chests.back()) _activityTaskID = chests.back()->id();

    // The chests are already set up at this point, so without a list of daily tasks only the grid
    // stays empty.
    if (!tasks.HasTaskList(TaskType::Activity, TaskSubType::None)) return;
    TaskList& daily = tasks.GetTaskList(TaskType::Activity, TaskSubType::None);
    // Open tasks come first, then completed ones, each group by id: completed 3, open 9 and open 5
    // become 5, 9, 3. Empty entries go to the front and are skipped below. `daily` is a reference,
    // so the task manager's own list is reordered. A task completed later keeps its place on the
    // page, as the rows are not rebuilt.
    std::ranges::sort(daily, [](const TaskPtr& a, const TaskPtr& b) {
        if (!a || !b) return b != nullptr && a == nullptr;
        if (a->completed != b->completed) return !a->completed;
        return a->id() < b->id();
    });
    // Counts the rows added, not the list entries, so a skipped entry does not put two equal
    // stripes side by side.
    int position = 0;
    for (const TaskPtr& task : daily) {
        if (!task || !task->taskCfg()) continue;
        const Row row = AddRow(grid, "EveryTaskItem");
        // Striped rows.
        if (const auto stripe = row.Find<ui::Sprite>("")) stripe->SetEnabled(position % 2 == 0);
        ++position;
        row.Text("TaskName", task->taskCfg()->name).Text("TaskExp", TextOf(kActivityGained, task->taskCfg()->activity));
        // The row and its button both need the id: ShowActivityTask reads it from the row, while
        // OnGoTask receives the button that was tapped.
        OmbrixParamBinder::BindParams(row, {task->id()});
        OmbrixParamBinder::BindParams(row["GotoBtn"], {task->id()});
        row.OnClick("GotoBtn", this, [this](Ref<Node> clicked) { OnGoTask(clicked); });
    }
}

void EveryDayExperiencePanel::ShowExperiencePanel() {
    ShowExperience();
    ShowActivity();
    ShowActivityTask();
}

void EveryDayExperiencePanel::ShowExperience() {
    const ui::View page = _experiencePanel;
    const u32 level = MainNumerical(NumericalType::Experience, 0);
    const u32 points = MainNumerical(NumericalType::Experience, 1);
    page.Text("LevelLab", Format("Lv.{0}", level));

    const DCNumericalEx* current = LevelRow(level);
    const DCNumericalEx* next = LevelRow(level + 1);
    // Past this point at least one of the two rows exists, which the choice of attributes below
    // depends on.
    if (!current && !next) return;
    ShowPower(page["FightPowerComponent"], PowerOf(current));
    ShowExpBar(points, next);

    // Without a row for the current level, the next level's row supplies the attribute names. At
    // level 0 the values are written as 0, so that the next level's values do not pass for the
    // player's own.
    const OmbrixDataFunc& attributes = current ? current->attributes : next->attributes;
    ForEachRow(page["AttrGroup"], [&](Row line, int index) {
        const ConfigAttribute* attr = attributes.GetAttribute(index);
        line->SetActive(attr != nullptr);
        if (!attr) return;
        const AttributeType type = AttributeTypeOf(*attr);
        line.Text("", Format("{0}:", GameHelper::GetAttrName(type)))
            .Text("AttrValue", level == 0 ? std::string("0") : GameHelper::GetAttrValueString(type, attr->value));
    });

    // The rewards and the upgrade button go together with a next level; without one the MaxLevel
    // mark takes their place.
    page.Show("UpgradeRewards", next != nullptr).Show("UpgradeBtn", next != nullptr).Show("MaxLevel", next == nullptr);
    if (next) GameHelper::ShowCapitalData(page["UpgradeRewards"], next->incomes);
}

void EveryDayExperiencePanel::ShowExpBar(u32 points, const DCNumericalEx* next) {
    const ui::View page = _experiencePanel;
    // At the highest level there is nothing to count towards, so the points stand alone beside a
    // full bar.
    if (!next) {
        page.Text("ExpSlider/Count", points).Progress("ExpSlider", 1.0f);
        return;
    }
    const u32 need = PointsNeeded(*next);
    // A need of 0 also fills the bar, which avoids a division by zero. With 30 points of 120 the
    // text is 30/120 and the bar stands at 0.25.
    page.Text("ExpSlider/Count", Format("{0}/{1}", points, need))
        .Progress("ExpSlider", need == 0 ? 1.0f : static_cast<float>(points) / static_cast<float>(need));
}

void EveryDayExperiencePanel::ShowActivity() {
    if (!_experiencePanel) return;
    // An id of 0 means that no chest has supplied the day's activity, and number and bar are then
    // left alone. Otherwise an activity of 60 sets the bar to 60 / 100 = 0.6.
    if (const TaskPtr activity = _activityTaskID != 0 ? TaskManager::Inst().GetTaskData(_activityTaskID) : nullptr) {
        const TaskProgress* progress = activity->firstProgress();
        const u32 value = progress ? progress->curValue : 0;
        _experiencePanel.Text("ActiveValue", value)
            .Progress("ActiveSlider", static_cast<float>(value) / static_cast<float>(kFullActivity));
    }
    ForEachRow(_experiencePanel["ActiveRewardGroup"], [](Row chest, int) {
        const TaskPtr task = BoundTask(chest);
        if (task) chest.Show("Finish", task->reward).Show("RedPoint", task->isClaimable());
    });
}

// Has no test of its own for the page, so callers make sure that it is built: both event handlers
// check it first, and ShowTab builds it.
void EveryDayExperiencePanel::ShowActivityTask() {
    ForEachRow(_experiencePanel["EveryTaskGroup/Grid"], [](Row row, int) {
        const TaskPtr task = BoundTask(row);
        if (!task) return;
        const TaskProgress* progress = task->firstProgress();
        row.Show("GotoBtn", !task->completed)
            .Show("FinishLab", task->completed)
            .Text("TaskCount",
                  Format("{0}/{1}", progress ? progress->curValue : 0u, progress ? progress->maxValue : 0u));
    });
}

void EveryDayExperiencePanel::OnUpgardeExperience() {
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        // Nothing is redrawn here; the page follows when the new level or points reach
        // UpdateNumerical.
        player->ExecNumericalOperator(NumericalType::Experience, 0, 0, /*isPrompt=*/true);
    }
}

// A tap does one of three things: nothing on a chest already claimed, a claim on a completed one,
// and a look at the contents on one not yet earned.
void EveryDayExperiencePanel::OnGetActivityRewards(Ref<Node> chest) {
    const TaskPtr task = BoundTask(chest);
    if (!task || task->reward) return;
    if (task->completed) return TaskManager::Inst().SendTaskReward(task->id(), false);
    if (!task->taskCfgEx() || !task->taskCfg()) return;
    // The rewards are passed as a pointer into the task's configuration, so that has to stay
    // loaded while the reward panel reads it.
    OpenPanel(PanelEnum::RewardShowPanel,
              {&task->taskCfgEx()->rewards, TextColor::Tag(TextColor::kNeutral) + task->taskCfg()->name});
}

void EveryDayExperiencePanel::OnGoTask(Ref<Node> button) {
    const TaskPtr task = BoundTask(button);
    // Tested before anything is closed, so a task that leads nowhere leaves the screen as it is.
    if (!task || !task->taskCfgEx() || task->taskCfgEx()->referPanels.empty()) return;
    UIManager::Inst().CloseAllPanel(false, {});
    UIManager::Inst().SkipPanel(task->taskCfgEx()->referPanels.front());
}

void EveryDayExperiencePanel::OnExperienceFindPanel() {
    // The find panel has no screen of its own, so this only closes the panel.
    Close();
    OpenPanel(PanelEnum::ExperienceFindPanel);
}

}  // namespace ombrix
