/*
 * Runs the once-a-second countdowns under the icons, with at most one timer for each activity key.
 * UpdateActivityTime finds the label of an activity, StartCountdown replaces its timer, and
 * UpdateTime writes the time left until the end has passed.
 */
#include "game/view/panels/city/main_city_panel.h"

#include "engine/time/ombrix_time.h"
#include "game/player/dyn_task_manager.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u32 kTickMilliseconds = 1000;

}  // namespace

void MainCityPanel::ShowItemTime(std::string_view entry, DynTaskType type, Subtype tabType) {
    if (const DynTaskPtr activity = DynTaskManager::Inst().GetDynTask(type, tabType)) {
        _topIcons[entry].Show("TimeLabel", activity->task()->rewardCount == 0);
    }
}

void MainCityPanel::UpdateActivityTime(const DynTaskPtr& activity) {
    if (!activity) return;
    const u32 key = ActivityKey(activity->type, activity->subtype);
    const auto button = _activityBtnDic.find(key);
    if (button == _activityBtnDic.end()) return;
    StartCountdown(button->second["TimeLabel"], ActivityEndTime(*activity), key);
}

void MainCityPanel::StartCountdown(ui::View timeLabel, u32 endTime, u32 key) {
    StopCountdown(key);
    _activityTimerDic[key] = Every(kTickMilliseconds, &MainCityPanel::UpdateTime, timeLabel, endTime, key);
    // Fills the label at once instead of a second later. The timer must already be stored, so that
    // UpdateTime can cancel it if the end has passed.
    UpdateTime(timeLabel, endTime, key);
}

void MainCityPanel::StopCountdown(u32 key) {
    if (auto running = _activityTimerDic.extract(key)) CancelTimer(running.mapped());
}

void MainCityPanel::UpdateTime(ui::View timeLabel, u32 endTime, u32 key) {
    const u32 now = OmbrixTime::timestamp();
    // The end second itself still counts: at endTime 100, now 100 shows zero left and 101 stops.
    if (endTime < now) StopCountdown(key);
    timeLabel.Text("", endTime < now ? "" : GameHelper::GetDateStr(endTime - now, DurationStyle::DaysOrClock));
}

}  // namespace ombrix
