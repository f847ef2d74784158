/*
 * Fills three list panels of the war: a preview of rewards, the score tasks with their claim
 * buttons, and the ranking. Each one reuses the rows of a single grid and then scrolls back to the
 * start. The preview reads config tables only, while the other two draw what the managers hold and
 * draw again when an event reports a change. The ranking asks the server for the list of the tab
 * on show and draws the answer when it comes in.
 */
#include "game/view/panels/contests/xianmo_reward_panels.h"

#include "game/battle/battle_manager.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/battle_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kScoreGoal{664};
constexpr TextId kRankTitle{762};
constexpr TextId kRewardTitles{770};  // one part per tab
constexpr TextId kCampTitles{772};    // the winning camp, the other
constexpr TextId kRankingTitles{3046};

constexpr SceneRuleType kWar = SceneRuleType::XianMoDaZhan;
constexpr u16 kWarRule = 1;
// From the colour of the count, the count, the colour of the goal and the goal.
constexpr std::string_view kProgress = "[{0}]{1}[{2}]/{3}";
constexpr std::string_view kRows = "ScrollView/Grid";
constexpr std::string_view kRewardItem = "XianMoScoreRewardItem";
constexpr std::string_view kRankItem = "SquadRankItem";

constexpr u16 kRankIcons = 108;
constexpr u16 kTopRankIcons = 1;
constexpr u16 kIconPlaces = 3;
constexpr int kCampRows = 2;

/// The ranking's index on the server: the evening's is 1, the week's 2.
u16 RankingIndex(XianMoFightRankType tab) {
    return tab == XianMoFightRankType::WeekRank ? 2 : 1;
}

void ResetScroll(ui::View window) {
    // The rows are laid out before the scroll view is reset, so that it returns to the start of
    // the new layout and not of the old one.
    if (const auto grid = window.Find<ui::Grid>(kRows)) grid->Reposition();
    if (const auto scroll = window.Find<ui::ScrollView>("ScrollView")) scroll->ResetPosition();
}

}  // namespace

// The reward preview

std::string XianMoRankRewardPanel::PlaceBandTitle(const DCDynamic& row) {
    // An open-ended band is named first, and its bounds are not read. The other bounds count from
    // 0: 0 to 0 gives place 1, 3 to 9 gives 4-10.
    if (row.useMax) return TextOf(CommonText::kAllOthers);
    if (row.minValue == row.maxValue) return TextOf(kRankTitle, row.minValue + 1);
    return TextOf(kRankTitle, Format("{0}-{1}", row.minValue + 1, row.maxValue + 1));
}

void XianMoRankRewardPanel::OnStart(const Args&) {
    _tabs.Bind(panel()["TogglesGroup"], XianMoTabType::SingleReward, [this] { ShowTab(); });
    ShowTab();
}

void XianMoRankRewardPanel::ShowTab() {
    switch (_tabs.current()) {
        case XianMoTabType::SingleReward: return ShowPanel(DynamicDataType::XianMoDaZhanRank);
        case XianMoTabType::WeekReward: return ShowPanel(DynamicDataType::XianMoDaZhanWeekRank);
        case XianMoTabType::CampReward: return ShowCampReward();
        default: return;
    }
}

void XianMoRankRewardPanel::ShowPanel(DynamicDataType type) {
    // The tab's number picks the part of the text, so the enum's values and the order of the parts
    // have to agree.
    panel().Text("TitleLab", TextPart(kRewardTitles, ToNumber(_tabs.current())));
    int index = 0;
    for (u16 subtype = 1;; ++subtype) {
        const DCDynamic* row = DataConfigFactory::GetDynamic(type, subtype);
        const DCDynamicEx* rewards = DataConfigExtraFactory::GetDynamicEx(ToNumber(type), subtype);
        // The first subtype missing from either table ends the list, so a gap would cut off the
        // rows after it.
        if (!row || !rewards) break;
        ShowRow(index++, PlaceBandTitle(*row), rewards->firstCapitals);
    }
    HideRowsFrom(panel()[kRows], index);
    ResetScroll(panel());
}

void XianMoRankRewardPanel::ShowCampReward() {
    panel().Text("TitleLab", TextPart(kRewardTitles, ToNumber(_tabs.current())));
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(kWar, kWarRule);
    if (!rule) return;
    // For this war firstPassIncomes holds the rewards of the winning camp and hourIncomes those of
    // the other.
    ShowRow(0, TextPart(kCampTitles, 0), rule->firstPassIncomes);
    ShowRow(1, TextPart(kCampTitles, 1), rule->hourIncomes);
    // The place tabs use the same grid and may have left more than these two rows showing.
    HideRowsFrom(panel()[kRows], kCampRows);
    ResetScroll(panel());
}

void XianMoRankRewardPanel::ShowRow(int index, std::string_view title, const OmbrixDataFunc& rewards) {
    const Row row = ReuseRow(panel()[kRows], index, kRewardItem);
    // The score tasks use the same kind of row; a preview has no progress or state to show in it.
    row.Text("TitleLab", Format("[{0}]{1}", TextColor::kNeutral, title)).Hide("ProgressLab").Hide("Unfinished");
    GameHelper::ShowCapitalData(row["RewardGroup"], rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true});
}

// The score tasks

void XianMoScoreRewardPanel::OnStart(const Args&) {
    Listen<EventTypes::UpdateTask>(&XianMoScoreRewardPanel::UpdateTask);
    Listen<EventTypes::SuccessTaskReward>(&XianMoScoreRewardPanel::SuccessTaskReward);
    ShowPanel();
}

void XianMoScoreRewardPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type == TaskType::Daily && subType == TaskSubType::ImmortalEvilTask) ShowPanel();
}

void XianMoScoreRewardPanel::ShowPanel() {
    TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::ImmortalEvilTask);
    if (tasks.empty()) return;
    // The list is sorted in place through the reference, not as a copy, and before the rows are
    // filled so that they follow its order.
    TaskManager::SortTaskList(tasks);
    // Entry i is the task drawn in child i of the grid. SuccessTaskReward relies on this, so the
    // list is rebuilt whenever the rows are.
    _rowTasks.clear();
    FillRows(panel()[kRows], kRewardItem, tasks, [this](Row row, const TaskPtr& task) {
        _rowTasks.push_back(task);
        ShowTaskData(row, task);
    });
    ResetScroll(panel());
}

void XianMoScoreRewardPanel::ShowTaskData(Row row, const TaskPtr& task) {
    const TaskProgress* progress = task ? task->firstProgress() : nullptr;
    const u32 cur = progress ? progress->curValue : 0;
    const u32 max = progress ? progress->maxValue : 0;
    const bool completed = task && task->completed;
    const bool taken = task && task->reward;
    // An unfinished task shows its mark and progress, a finished one the claim button and
    // progress, a claimed one the finished mark without progress. The colour of the count follows
    // the completed flag, not the numbers. A null task counts as unfinished at 0 of 0.
    row.Show("Unfinished", !completed)
        .Show("ObtainBtn", completed && !taken)
        .Show("Finished", taken)
        .Show("ProgressLab", !taken)
        .Text("TitleLab", TextOf(kScoreGoal, max))
        .Text("ProgressLab",
              Format(kProgress, completed ? TextColor::kEnough : TextColor::kLacking, cur, TextColor::kNeutral, max));
    if (task && task->taskCfgEx()) {
        GameHelper::ShowCapitalData(row["RewardGroup"], task->taskCfgEx()->rewards,
                                    {.isShowName = true, .isShowCount = true, .isShowTips = true, .clear = true});
    }
    row.OnClick("ObtainBtn", this, [task] {
        // A stale button of a task that is not done does nothing.
        if (task && task->completed) TaskManager::Inst().SendTaskReward(task->id(), false);
    });
}

void XianMoScoreRewardPanel::SuccessTaskReward(u32 taskID) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(taskID);
    if (!task) return;
    const ui::View rows = panel()[kRows];
    for (int index = 0; index < Count(_rowTasks); ++index) {
        // Redraws just the claimed row, which keeps the order and the scroll position. Tasks are
        // compared as pointers, so one that is no longer the object in the row is not found and
        // nothing is drawn.
        if (_rowTasks[index] == task) return ShowTaskData(rows.Child(index), task);
    }
}

// The ranking

void ImmortalEvilRankPanel::OnStart(const Args&) {
    _tabs.Bind(panel()["TogglesGroup"], XianMoFightRankType::SingleRank, [this] { OnChangeTab(); });
    panel().Text("TitleLab", TextPart(kRankingTitles, 0));
    BattleManager::Inst().RequestDamageRank(kWar, static_cast<u8>(RankingIndex(XianMoFightRankType::SingleRank)));
    ShowRankInfo();
    Listen<EventTypes::UpdateDamageRank>([this] {
        // An answer for another ranking, such as a late one for the tab just left, is not drawn.
        if (BattleManager::Inst().IsDamageRankOf(kWar, RankingIndex(_tabs.current()))) ShowRankInfo();
    });
}

void ImmortalEvilRankPanel::OnChangeTab() {
    const XianMoFightRankType tab = _tabs.current();
    SceneManager::Inst().RequestDamageRank(kWar, RankingIndex(tab));
    // Draws what is held already without waiting; the listener set in OnStart draws again when the
    // answer arrives.
    ShowRankInfo();
    panel().Text("TitleLab", TextPart(kRankingTitles, ToNumber(tab)));
}

void ImmortalEvilRankPanel::ShowRankInfo() {
    // An empty ranking is asked for only at the start and on a tab change: asking again from here would repeat for
    // as long as the server has nobody to list.
    const std::vector<DamageRankData>& ranking = BattleManager::Inst().GetDamageRankList();
    FillRows(panel()[kRows], kRankItem, ranking, [](Row row, const DamageRankData& entry) { ShowItemData(row, entry); });
    ResetScroll(panel());
    ShowPersonalData();
}

void ImmortalEvilRankPanel::ShowItemData(Row row, const DamageRankData& entry) {
    // Places count from 1, and the first three have an icon numbered from 0: place 3 takes icon 2.
    // The lower bound keeps an index of 0 away from the subtraction.
    const bool hasIcon = entry.index >= 1 && entry.index <= kIconPlaces;
    row.Show("RankIcon", hasIcon).Show("RankLab", !hasIcon);
    if (hasIcon) {
        row.Sprite("RankIcon", GameHelper::GetUIConfigRes(kRankIcons, kTopRankIcons, entry.index - 1));
    } else {
        row.Text("RankLab", TextOf(CommonText::kPlace, entry.index));
    }
    row.Text("NameLab", Format("{0}.s{1}", entry.name, entry.serverID)).Text("ScoreLab", std::to_string(entry.rankValue));
    // Odd places keep the background and even ones lose it, which stripes the list.
    if (const auto background = row.Find<ui::Sprite>("Bg")) background->SetEnabled(entry.index % 2 == 1);
}

void ImmortalEvilRankPanel::ShowPersonalData() {
    // ShowRankInfo calls this after filling the rows, so the player's own line is refreshed
    // together with the list.
    const DamageRankData& self = BattleManager::Inst().GetSelfDamageRankData();
    panel().Text("OwnGroup/RankLab", self.index).Text("OwnGroup/ScoreLab", std::to_string(self.rankValue));
}

}  // namespace ombrix
