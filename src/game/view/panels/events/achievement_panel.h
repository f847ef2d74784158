#pragma once

#include "game/player/task_data.h"
#include "game/types/task_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The achievement goals, one tab for each group, with their progress, rewards and claims. Opened without arguments.
/// The tabs run from group 0 up to the first group without goals.
class AchievementPanel final : public OmbrixUIPanel<AchievementPanel> {
private:
    void OnStart(const Args& args) override;

    void InitAchievementType();
    void OnChangeAchievementType();
    void ShowAchievement();
    static void UpdateAchievementItem(Row item, const TaskData& task);
    static void OnMultiplyReward(Ref<Node> btn);
    static void OnSkipPanel(Ref<Node> btn);
    void SuccessTaskReward(u32 taskID);
    void UpdateTask(TaskEventType eventType, TaskType type, TaskSubType subType);

    TabBar<u32> _tabs;
    u32 _achievementType = 0;
    Row _achievementPage;  // the shown tab, whose "Prompt" is its red dot
};

}  // namespace ombrix
