/*
 * Lists the rewards of the ranks on two tabs, one from the player's rank achievements and one from
 * the daily income of each rank. A tab change shows the matching group, rewinds its scroll view
 * and builds its rows anew, so nothing is kept between visits. Both lists share AddRewardRow and
 * colour the rank's name by a quality taken from their own config row.
 */
#include "game/view/panels/events/immortal_rank_reward_panel.h"

#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr int kLevelRewardsTab = 0;

/// A row of either tab; only every other row has a background.
Row AddRewardRow(ui::View grid, bool hasBackground, const std::string& title, const OmbrixDataFunc& rewards) {
    const Row row = AddRow(grid, "XianWeiRewardItem");
    // The sprite is switched both ways, so the result does not depend on how the template sets it.
    if (const auto background = row.Find<ui::Sprite>("")) background->SetEnabled(hasBackground);
    row.Text("Level", title);
    GameHelper::ShowCapitalData(row["Rewards"], rewards);
    return row;
}

void ScrollToStart(ui::View group) {
    if (const auto scroll = group.Find<ui::ScrollView>("")) scroll->ResetPosition();
}

}  // namespace

void XianWeiRewardPanel::OnStart(const Args&) {
    _tabs.Bind(panel()["TogglesGroup"], kLevelRewardsTab, [this] { ShowTab(); });
    OnClick("Panel/Mask", &XianWeiRewardPanel::OnClosePanel);
    ShowTab();
}

void XianWeiRewardPanel::OnChangeTab(int tab) {
    _tabs.Select(tab);
}

void XianWeiRewardPanel::ShowTab() {
    const bool isLevelRewards = _tabs.current() == kLevelRewardsTab;
    panel().Show("LevelRewardsGroup", isLevelRewards).Show("DayRewardsGroup", !isLevelRewards);
    if (isLevelRewards) {
        ScrollToStart(panel()["LevelRewardsGroup"]);
        ShowLevelRewards();
    } else {
        ScrollToStart(panel()["DayRewardsGroup"]);
        ShowDailyRewards();
    }
}

void XianWeiRewardPanel::ShowLevelRewards() {
    const ui::View grid = panel()["LevelRewardsGroup/Grid"];
    ClearRows(grid);
    TaskManager& tasks = TaskManager::Inst();
    // The grid is already empty at this point, so without a task list the tab shows no rows, not
    // old ones.
    if (!tasks.HasTaskList(TaskType::Achievement, TaskSubType::PlayerXianWei)) return;
    // Counts the rows drawn, not the tasks, so a skipped task does not break the alternation. If
    // the second of three is skipped, the others get positions 0 and 1, one with a background and
    // one without.
    int position = 0;
    for (const TaskPtr& task : tasks.GetTaskList(TaskType::Achievement, TaskSubType::PlayerXianWei)) {
        if (!task || !task->taskCfg() || !task->taskCfgEx()) continue;
        const DCTask& row = *task->taskCfg();
        // The group of a rank's achievement is the colour of its name.
        AddRewardRow(grid, position++ % 2 == 0,
                     GameHelper::GetQualityText(row.name, static_cast<EquipQuality>(row.tabIdx)),
                     task->taskCfgEx()->rewards);
    }
}

void XianWeiRewardPanel::ShowDailyRewards() {
    const ui::View grid = panel()["DayRewardsGroup/Grid"];
    ClearRows(grid);
    // Ranks start at 1 and must follow each other without a gap, because the first one missing
    // either config row ends the list. `kMaxLevel` is only the upper bound.
    for (u32 rank = 1; rank <= kMaxLevel; ++rank) {
        const DCNumerical* row = DataConfigFactory::GetNumerical(NumericalType::PlayerXianWei, 0, rank);
        const DCNumericalEx* parsed = DataConfigExtraFactory::GetNumericalEx(NumericalType::PlayerXianWei, 0, rank);
        if (!row || !parsed) return;
        // Odd ranks have the background, so the first row has one here as on the other tab.
        AddRewardRow(grid, rank % 2 == 1, GameHelper::GetQualityText(row->name, static_cast<EquipQuality>(row->stage)),
                     parsed->incomes);
    }
}

}  // namespace ombrix
