// The master task: how many of its targets are on the map and when new ones come, its progress and rewards, and a
// button that claims it once done or else finishes it for the diamonds that the targets still missing cost.
#include <memory>

#include "engine/datacfg/ombrix_data_func.h"
#include "engine/time/ombrix_time.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/panels/events/daily_exp_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

constexpr TextId kPayToFinish{360};
constexpr TextId kTargetsLeft{364};
constexpr TextId kNextTargets{365};
constexpr TextId kMasterProgress{367};

constexpr u32 kCountdownStep = 1000;

// Asks HasTaskList before GetTaskList. A missing list, an empty list and an empty first entry all
// come out as null, so callers need just one test.
TaskPtr MasterTask() {
    TaskManager& tasks = TaskManager::Inst();
    if (!tasks.HasTaskList(TaskType::Daily, TaskSubType::FomalhautTask)) return nullptr;
    const TaskList& list = tasks.GetTaskList(TaskType::Daily, TaskSubType::FomalhautTask);
    return list.empty() ? nullptr : list.front();
}

}  // namespace

void EveryDayExperiencePanel::InitMasterTaskPanel() {
    _masterTaskPanel = LoadPage(panel()["MasterTaskPanelGroup"], "MasterTaskPanelComponent");
    _masterTaskPanel.OnClick("FinishBtn", this, [this] { OnCompleteMasterTask(); })
        .OnClick("ObtainTaskBtn", this, [this] { OnMasterTaskPanel(); });
}

// Draws the countdown, the target count and the Disabled mark before it looks for the task, so
// these stay current even when there is no master task. In that case the progress, the rewards and
// the button keep what they last showed.
void EveryDayExperiencePanel::ShowMasterTaskPanel() {
    const ui::View page = _masterTaskPanel;
    const Ref<PlayerUnit> player = MainPlayer();
    if (!page || !player) return;
    ShowMasterRefreshTime();
    const std::vector<FomalhautData>& targets = player->fomalhautList();
    page.Text("MapResidueLab",
              TextOf(kTargetsLeft, Count(targets), GameConstant::GetValue(ConstantType::FomalhautMaxCount)));
    page.Show("ObtainTaskBtn/Disabled", targets.empty());

    const TaskPtr task = MasterTask();
    if (!task) return;
    const TaskProgress* progress = task->firstProgress();
    const u32 current = progress ? progress->curValue : 0;
    const u32 required = progress ? progress->maxValue : 0;
    // A required count of 0 gives an empty bar, since 0 / 0 in floats would be NaN. With 3 of 10
    // the bar stands at 0.3.
    page.Text("TaskSlider/Label", TextOf(kMasterProgress, current, required))
        .Progress("TaskSlider", required == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(required));

    // The level's reward row gives the first icon, its last entry; the task's own rewards follow.
    const DCDynamicEx* levelRow = LevelRewardRow();
    const OmbrixDataFunc* rewards = task->taskCfgEx() ? &task->taskCfgEx()->rewards : nullptr;
    ForEachRow(page["TaskRewards"], [&](Row icon, int index) {
        const ConfigCapital* reward = nullptr;
        // Icon 0 belongs to the level's row, so the task's own rewards are shifted by one: icon 1
        // takes reward 0, icon 2 takes reward 1. An icon left without a reward is hidden.
        if (index == 0) {
            reward = levelRow ? levelRow->firstCapitals.GetCapital(levelRow->firstCapitals.count() - 1) : nullptr;
        } else if (rewards) {
            reward = rewards->GetCapital(index - 1);
        }
        icon->SetActive(reward != nullptr);
        if (reward) GameHelper::ShowItemData(icon, *reward);
    });

    ShowClaimButton(page["FinishBtn"], !task->reward, TextPart(CommonText::kGoOrClaim, task->completed ? 1 : 0));
}

void EveryDayExperiencePanel::ShowMasterRefreshTime() {
    const ui::View page = _masterTaskPanel;
    if (!page || !page.Optional("NextUpdateLab")) return;
    // One tick at a time: a refresh from outside replaces the tick that is pending.
    CancelTimer(_masterTaskTimer);
    const u32 next = MainNumerical(NumericalType::MiscNumerical, ToNumber(MiscType::NextFomalhautTime));
    const u32 now = OmbrixTime::timestamp();
    // Both times are unsigned, so a time already past has to be caught before the subtraction
    // below, which would wrap to a huge duration. No new tick is set here: the clock rests at zero
    // until the next refresh time arrives through UpdateNumerical or the page is shown again.
    if (next == 0 || next < now) {
        page.Text("NextUpdateLab", TextOf(kNextTargets, "00:00:00"));
        return;
    }
    page.Text("NextUpdateLab", TextOf(kNextTargets, GameHelper::GetDateStr(next - now, DurationStyle::Clock)));
    // Each tick sets the next one and reads the clock afresh, so a late tick does not make the
    // countdown drift.
    _masterTaskTimer = After(kCountdownStep, [this] { ShowMasterRefreshTime(); });
}

void EveryDayExperiencePanel::OnCompleteMasterTask() {
    const TaskPtr task = MasterTask();
    if (!task || task->reward) return;
    if (task->completed) return TaskManager::Inst().SendTaskReward(task->id(), false);

    const TaskProgress* progress = task->firstProgress();
    // Missing progress counts as 0 of 0 and so ends at the check below. That check also keeps the
    // unsigned difference in the cost from wrapping.
    const u32 current = progress ? progress->curValue : 0;
    const u32 required = progress ? progress->maxValue : 0;
    // Done but not yet flagged: the server's word is on its way.
    if (current >= required) return;
    OmbrixDataFunc price;
    if (!price.Parse(GameConstant::GetStr(ConstantType::FomalhautTaskPrice))) return;
    const ConfigCapital* each = price.GetCapital();
    if (!each) return;
    // `each` points into `price`, which is gone by the time the player answers the question, so
    // the callback holds a copy of its own. Only the count is changed; the rest of the capital
    // stays as configured.
    auto cost = std::make_shared<ConfigCapital>(*each);
    // Unit price times missing targets: at 5 apiece with 7 of 10 done, 5 * 3 = 15.
    cost->count = static_cast<u32>(each->count) * (required - current);
    Confirm(this, TextOf(kPayToFinish, static_cast<u32>(cost->count)), [this, cost] { OnConfirmComplete(*cost); });
}

// The bag is checked here, after the answer, and not before the question, so what counts is what
// the player holds at that moment. The request carries no amount; `cost` serves the check alone.
void EveryDayExperiencePanel::OnConfirmComplete(const ConfigCapital& cost) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !player->itemContainer().CheckItem(&cost, /*isPrompt=*/true)) return;
    player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::AkeyFinishFomalhautTask, 0);
}

void EveryDayExperiencePanel::OnMasterTaskPanel() {
    Close();
    OpenPanel(PanelEnum::MasterTaskMsgPanel);
}

}  // namespace ombrix
