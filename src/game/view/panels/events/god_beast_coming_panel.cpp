/*
 * Shows the goals of one timed event with their rewards, its dates, the time left and the amount
 * spent. The rows are built from the sorted task list, and the first task in it drives the
 * countdown. A claim only sends a request; the rows change when the task event comes back and the
 * list is rebuilt. The amount spent has its own event and is redrawn without touching the rows.
 */
#include "engine/time/server_timer_group.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/view/panels/events/god_beast_panels.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

constexpr DynTaskType kEvent = DynTaskType::GodBeastComing;
constexpr TextId kSpent{491};
constexpr std::string_view kTasks = "ScrollView/Grid";

/// What the event counts as spent is kept under the event's own activity type.
u32 Spent() {
    return MainNumerical(NumericalType::CounsumeMoney, ToNumber(kEvent));
}

}  // namespace

void GodBeastComingPanel::OnStart(const Args&) {
    ShowActivityTime();
    ShowDynTask();
    panel().OnClick("LinkLabel", this, [this] { OnOpenTameGodBeast(); });
    Listen<EventTypes::UpdateDynTask>(&GodBeastComingPanel::UpdateDynTask);
    Listen<EventTypes::UpdateNumerical>(&GodBeastComingPanel::UpdateNumerical);
}

void GodBeastComingPanel::Destroy() {
    _timer.Stop();
}

void GodBeastComingPanel::ShowActivityTime() {
    const DynTaskPtr header = DynTaskManager::Inst().GetDynTask(kEvent, DynTaskManager::kHeader);
    if (!header) return;                // the dates keep what the template says
    ActivityServerDayEndTime(*header);  // starts the rule on first use
    const ServerTimerGroup& days = *header->taskEx->limitServerTime;
    const auto date = [](u32 time) { return GameHelper::GetDateFormatEx(time, DateStyle::DottedDate); };
    panel().Text("ActivityTime/Label", Format("{0}-{1}", date(days.nearBeginTime()), date(days.nearEndTime())));
}

void GodBeastComingPanel::ShowDynTask() {
    ShowCostMoney();
    DynTaskList list = DynTaskManager::Inst().InitActivityList(kEvent, /*checkReward=*/false);
    // With no goals left the panel closes itself, and `list.front()` below can count on at least
    // one task.
    if (list.empty()) return Close();
    DynTaskManager::ActivityBuyListSort(list);
    // A row left over from a longer list keeps no goal to claim.
    FillRows(panel()[kTasks], "GodBeastItem", list, Unbind("", "ObtainBtn"), [this](Row row, const DynTaskPtr& task) {
        OmbrixParamBinder::BindParams(row, {task->subtype});
        row.Text("Lab", task->name);
        GameHelper::ShowCapitalData(row["RewardGroup"], task->taskEx->rewards, {.isShowName = false});
        UpdateItem(row, task->subtype);
        // OnGetReward reads this task back from the button, so the type bound here and the type
        // asked for there must both be DynTaskPtr.
        OmbrixParamBinder::BindParams(row["ObtainBtn"], {task});
        row.OnClick("ObtainBtn", this, [this](Ref<Node> btn) { OnGetReward(btn); });
    });

    // The first goal of the sorted list counts the event down, afresh on every rebuild.
    const DynTaskPtr& first = list.front();
    ActivityServerDayEndTime(*first);
    _timer.Stop();
    _timer.Show(first, panel().Find<ui::Label>("ResetTime/Label"));
}

void GodBeastComingPanel::ShowCostMoney() {
    panel().Text("Consume", TextOf(kSpent, Spent()));
}

// Looks the task up again by subtype and shows one of three states. An unfinished goal has the
// button with its "UnComplete" mark, a finished one has the button with its prompt, and a claimed
// one has only "FinishImg".
void GodBeastComingPanel::UpdateItem(Row item, Subtype subType) {
    const DynTaskPtr task = DynTaskManager::Inst().GetDynTask(kEvent, subType);
    if (!task) return;
    const bool claimed = task->isReward();
    const bool completed = task->isCompleted();
    item.Show("FinishImg", claimed)
        .Show("ObtainBtn", !claimed)
        .Show("ObtainBtn/UnComplete", !completed)
        .Show("ObtainBtn/Prompt", completed && !claimed);
}

void GodBeastComingPanel::OnGetReward(Ref<Node> btn) {
    const DynTaskPtr task = OmbrixParamBinder::GetParam<DynTaskPtr>(btn);
    // The button is visible for unfinished goals too, so the tap itself has to check the state. It
    // also stops a second claim once the task counts as rewarded.
    if (!task || !task->isCompleted() || task->isReward()) return;
    DynTaskManager::Inst().DynTaskReward(task->type, task->subtype);
}

void GodBeastComingPanel::OnOpenTameGodBeast() {
    // Closing comes first, since the other order would close the taming panel as well.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(PanelEnum::TameGodBeastPanel);
}

void GodBeastComingPanel::UpdateDynTask(DynTaskType type, Subtype) {
    // The whole list is rebuilt instead of one row, because a changed task can move in the order
    // and become the one that is counted down.
    if (type == kEvent) ShowDynTask();
}

void GodBeastComingPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // The key has to match the one Spent() reads, or the amount would go stale while the panel is
    // open.
    if (type == NumericalType::CounsumeMoney && subType == ToNumber(kEvent)) ShowCostMoney();
}

}  // namespace ombrix
