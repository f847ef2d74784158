#pragma once

#include "game/player/task_data.h"
#include "game/types/task_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The login-day gifts: one row for each day's task, with what it gives, its day, the days still to wait and its
/// claim. The second chapter's days show once the first chapter is done. Opened without arguments.
class LoginGiftPanel final : public OmbrixUIPanel<LoginGiftPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowLoginGiftPanel();
    void ShowRewards(Row row, const TaskPtr& task);
    static void OnObtainRewards(Ref<Node> button);
    void UpdateTask(TaskEventType event, TaskType type, TaskSubType subType);

    u32 _curValueDay = 0;  // the most login days seen since the panel opened; picks the banners
};

}  // namespace ombrix
