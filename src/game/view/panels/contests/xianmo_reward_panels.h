#pragma once

#include <vector>

#include "game/player/task_data.h"
#include "game/types/table_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DamageRankData;
struct DCDynamic;
class OmbrixDataFunc;

/// What the faction war pays: the places of the evening's and of the weekly ranking, and the two camps.
class XianMoRankRewardPanel final : public OmbrixUIPanel<XianMoRankRewardPanel> {
public:
    /// The title of a band of places, which count from 0 in the table.
    static std::string PlaceBandTitle(const DCDynamic& row);

private:
    void OnStart(const Args& args) override;

    void ShowTab();
    void ShowPanel(DynamicDataType type);
    void ShowCampReward();
    /// Row `index`, reused or added, with its title and rewards.
    void ShowRow(int index, std::string_view title, const OmbrixDataFunc& rewards);

    TabBar<XianMoTabType> _tabs;
};

/// The faction war's daily score tasks, each with its claim.
class XianMoScoreRewardPanel final : public OmbrixUIPanel<XianMoScoreRewardPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanel();
    void ShowTaskData(Row row, const TaskPtr& task);
    void UpdateTask(TaskEventType event, TaskType type, TaskSubType subType);
    void SuccessTaskReward(u32 taskID);

    /// The task that each row's claim button is bound to, by row.
    std::vector<TaskPtr> _rowTasks;
};

/// The faction war's ranking, of the evening or of the week, with the player's own place and score.
class ImmortalEvilRankPanel final : public OmbrixUIPanel<ImmortalEvilRankPanel> {
private:
    void OnStart(const Args& args) override;

    void OnChangeTab();
    void ShowRankInfo();
    static void ShowItemData(Row row, const DamageRankData& entry);
    void ShowPersonalData();

    TabBar<XianMoFightRankType> _tabs;
};

}  // namespace ombrix
