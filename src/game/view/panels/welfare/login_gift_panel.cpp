#include "game/view/panels/welfare/login_gift_panel.h"

#include <algorithm>

#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kDaysToWait{470};
constexpr u16 kFirstChapter = 1;
constexpr u16 kSecondChapter = 2;
// From the third login day on, the banners promise the seventh day's gift.
constexpr u32 kLateBannerDay = 2;

/// The task that a row or its button was bound with; null once it is no longer held.
TaskPtr BoundTask(Ref<Node> node) {
    const u16 id = OmbrixParamBinder::GetParam<u16>(node, 0);
    return id != 0 ? TaskManager::Inst().GetTaskData(id) : nullptr;
}

void Bind(Row row, u16 id) {
    OmbrixParamBinder::BindParams(row, {id});
    OmbrixParamBinder::BindParams(row["ObtainBtn"], {id});
}

}  // namespace

void LoginGiftPanel::OnStart(const Args&) {
    Listen<EventTypes::UpdateTask>(&LoginGiftPanel::UpdateTask);
    _curValueDay = 0;
    ShowLoginGiftPanel();
}

void LoginGiftPanel::ShowLoginGiftPanel() {
    TaskManager& manager = TaskManager::Inst();
    if (!manager.HasTaskList(TaskType::Achievement, TaskSubType::SevenLogin)) return;
    TaskList& tasks = manager.GetTaskList(TaskType::Achievement, TaskSubType::SevenLogin);
    if (tasks.empty()) return;
    TaskManager::SortTaskList(tasks);

    const ui::View grid = panel()["ScrollView/Grid"];
    bool done = true;
    int index = 0;
    for (const TaskPtr& task : tasks) {
        if (!task) return;
        const Row row = ReuseRow(grid, index++, "LoginGiftItem");
        Bind(row, task->id());
        ShowRewards(row, task);
        if (task->taskCfg() && task->taskCfg()->chapterId == kFirstChapter) done = task->completed;
    }
    // Rows left over from a longer list would show another day's claim: they are hidden and lose their task.
    HideRowsFrom(grid, index, Unbind("", "ObtainBtn"));

    for (int i = 0; i < index; ++i) {
        const Row row = grid.Child(i);
        const TaskPtr task = BoundTask(row);
        if (task && task->taskCfg() && task->taskCfg()->chapterId == kSecondChapter) row->SetActive(done);
    }

    const bool isLate = _curValueDay > kLateBannerDay;
    panel().Sprite("LoginDayGift", isLate ? "ImgLoginday7" : "ImgLoginday2")
        .Sprite("LoginPrize", isLate ? "ImgLoginReward2" : "ImgLoginReward1");
}

void LoginGiftPanel::ShowRewards(Row row, const TaskPtr& task) {
    GameHelper::ShowCapitalData(row["Rewards"], task->taskCfgEx()->rewards,
                                {.isShowName = true, .isShowCount = true, .isShowTips = true});
    row.Show("ObtainBtn", task->isClaimable()).Show("FinishImg", task->reward);

    if (const TaskProgress* progress = task->firstProgress()) {
        _curValueDay = std::max(_curValueDay, progress->curValue);
        // Progress can pass the day asked for; what is left is never below none.
        const i64 left = std::max<i64>(i64{progress->maxValue} - i64{progress->curValue}, 0);
        row.Text("RemainDayLab", TextOf(kDaysToWait, left))
            .Show("RemainDayLab", left >= 2)
            .Show("TomorrowImg", left == 1)
            .Text("DayLab", progress->maxValue);
    }
    row.OnClick("ObtainBtn", this, &LoginGiftPanel::OnObtainRewards);
}

void LoginGiftPanel::OnObtainRewards(Ref<Node> button) {
    const TaskPtr task = BoundTask(button);
    if (task && task->isClaimable()) TaskManager::Inst().SendTaskReward(task->id(), false);
}

void LoginGiftPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type == TaskType::Achievement && subType == TaskSubType::SevenLogin) ShowLoginGiftPanel();
}

}  // namespace ombrix
