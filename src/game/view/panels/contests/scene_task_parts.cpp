/*
 * Picks the daily task that a scene display shows, words its progress and claims its reward, each
 * step working on what ShownSceneTask returned.
 */
#include "game/view/panels/contests/scene_task_parts.h"

#include <algorithm>

#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
SceneTask ShownSceneTask(const TaskList& tasks) {
    const auto shown = std::ranges::find_if(tasks, [](const TaskPtr& task) { return task && !task->reward; });
    if (shown == tasks.end()) return {};
    const TaskProgress* goal = (*shown)->firstProgress();
    // Goal and count come from different tasks: with goals of 10, 20 and 50, the first one claimed
    // and a count of 15 on the last, the result is 15 of 20.
    const TaskProgress* reached = !tasks.empty() && tasks.back() ? tasks.back()->firstProgress() : nullptr;
    return {*shown, reached ? reached->curValue : 0, goal ? goal->maxValue : 0};
}

std::string SceneTaskProgress(const SceneTask& shown) {
    const std::string_view colour = shown.cur < shown.max ? TextColor::kRed : TextColor::kEnough;
    return Format("[{0}]{1}/[009500]{2}", colour, shown.cur, shown.max);
}

void ClaimSceneTask(const TaskPtr& task) {
    if (!task) return;
    if (!task->completed) return AddBroadcast(TextOf(CommonText::kTaskNotCompleted));
    if (!task->reward) TaskManager::Inst().SendTaskReward(task->id(), false);
}

}  // namespace ombrix
