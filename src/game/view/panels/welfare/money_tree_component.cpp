/*
 * Runs the money tree page: it draws the income level, the cost and pay of the next shake, the
 * shakes left and the reward box, and sends shakes and claims. Nearly everything is read afresh
 * from the main player's numerical values at each drawing; only the box on show and the effect's
 * timer are kept. `Init` comes first and may be called again. A shake or a claim only sends its
 * request, and the page is redrawn when the matching update event arrives.
 */
#include "game/view/panels/welfare/money_tree_component.h"

#include <algorithm>

#include "game/data/game_res_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/welfare/shake_money_box_panel.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/tween.h"

namespace ombrix {
namespace {

using enum MiscType;

// Positions within the `kRewardStates` text: shakes still to go, ready to claim, claimed.
enum class BoxPart : u32 { ToGo, Ready, Claimed };
constexpr TextId kIncomeAddition{339};
constexpr TextId kPay{340};
constexpr TextId kShakesToday{341};
constexpr TextId kVipMoreShakes{342};

constexpr u32 kCritEffectMs = 2000;
constexpr i32 kPayDigits = 5;

u32 Misc(MiscType type) {
    return MainNumerical(NumericalType::MiscNumerical, type);
}

u32 IncomeLevel() {
    // A player whose level is still 0 is treated as level 1, so the table lookups start from a
    // first row.
    return std::max(1u, Misc(MoneyTreeIncomeLevel));
}

const DCNumericalEx* IncomeRow(u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::MiscNumerical, MoneyTreeIncomeLevel, level);
}

/// The row of today's next shake, and its cost and pay; null when the table has none for the count.
const DCDynamicEx* ShakeRow() {
    // The shakes already made today select the row, so cost and pay can change from one shake to
    // the next.
    const DCDynamic* row = PlayerManager::Inst().GetDynamicData(DynamicDataType::MoneyTreeIncomes, Misc(MoneyTreeDailyCount));
    return row ? DataConfigExtraFactory::GetDynamicEx(row->type, row->subtype) : nullptr;
}

u32 DailyLimit() {
    const Ref<PlayerUnit> player = MainPlayer();
    // Without a main player the limit is that of VIP level 0.
    return PlayerManager::GetVipPrivilege(PrivilegeType::MoneyTreeCount, player ? player->vipLevel() : 0);
}

std::string CritTexture(u32 crit) {
    return Format("ImgShakeMoney{0}", crit);
}

TaskList* BoxTasks() {
    TaskManager& tasks = TaskManager::Inst();
    // A missing list is told as null, so callers have to test the pointer before they look at the
    // boxes.
    if (!tasks.HasTaskList(TaskType::Daily, TaskSubType::MoneyTree)) return nullptr;
    return &tasks.GetTaskList(TaskType::Daily, TaskSubType::MoneyTree);
}

}  // namespace

OMBRIX_COMPONENT(MoneyTreeComponent);

void MoneyTreeComponent::Init() {
    // The hall calls `Init` at every showing. The flag keeps handlers and listeners from being
    // added twice, while the drawing below runs each time.
    if (!_isInit) {
        _isInit = true;
        OnClick("BtnBuy", &MoneyTreeComponent::OnShake);
        OnClick("BoxRewardBtn", &MoneyTreeComponent::OnGetReward);
        Listen<EventTypes::UpdateNumerical>(&MoneyTreeComponent::UpdateNumerical);
        Listen<EventTypes::UpdateTask>(&MoneyTreeComponent::UpdateTask);
        Listen<EventTypes::SuccessTaskReward>(&MoneyTreeComponent::SuccessTaskReward);
    }
    ShowMoneyTreeTask();
    ShowAddition();
    ShowShakeCount();
    ShowCirtAnim();
}

void MoneyTreeComponent::Destroy() {
    // The timer's callback touches the view, so it must not outlive the component.
    CancelTimer(_effectTimer);
}

void MoneyTreeComponent::ShowAddition() {
    const u32 level = IncomeLevel();
    const DCNumerical* plain = DataConfigFactory::GetNumerical(NumericalType::MiscNumerical, MoneyTreeIncomeLevel, level);
    const DCNumericalEx* current = IncomeRow(level);
    if (!plain || !current) return;

    // At the top level the bar shows the last requirement, full or not.
    const DCNumericalEx* next = IncomeRow(level + 1);
    const ConfigCapital* required = (next ? next : current)->materials.GetCapital();
    const u32 need = required ? required->count.value : 0;
    const u32 exp = Misc(MoneyTreeIncomeExp);
    // With 30 of 120 the text reads "30/120" and the bar stands at 0.25. A requirement of 0 fills
    // the bar and avoids dividing by zero.
    view()
        .Text("ProgressValue", Format("{0}/{1}", exp, need))
        .Text("Addition", TextOf(kIncomeAddition, plain->odds / 100))
        .Progress("Progress", need == 0 ? 1.0f : static_cast<float>(exp) / static_cast<float>(need));

    const DCDynamicEx* shake = ShakeRow();
    if (!shake) return;
    const ConfigCapital* cost = shake->firstCapitals.GetCapital();
    view().Show("Free", next && !cost).Show("MaterialGroup", next && cost);
    if (next && cost) ShowCost(view("MaterialGroup/MaterialIcon"), view("MaterialGroup/MaterialLabel"), *cost);

    const ConfigCapital* pay = shake->secondCapitals.GetCapital();
    const u32 crit = Misc(MoneyTreeCrit);
    std::string coins = GameHelper::GetNumberStrFormat(pay ? pay->count.value : 0, kPayDigits);
    // A multiplier of 0 or 1 counts as a plain shake. With 3, the coins are followed by "*3" and
    // the matching picture is shown.
    if (crit > 1) coins = Format("{0}*{1}", coins, crit);
    view().Text("MoneyLabel", TextOf(kPay, coins)).Show("CritDesc", crit > 1);
    if (crit > 1) ShowTexture(view("CritDesc"), CritTexture(crit), PanelEnum::WelfareHallPanel);
}

void MoneyTreeComponent::ShowShakeCount() {
    const u32 limit = DailyLimit();
    view().Text("LimitCount", TextOf(kShakesToday, Misc(MoneyTreeDailyCount), limit));
    const u32 vip = PlayerManager::Inst().GetNextPrivilegeLevel(PrivilegeType::MoneyTreeCount);
    const u32 nextLimit = PlayerManager::GetVipPrivilege(PrivilegeType::MoneyTreeCount, vip);
    // The subtraction below is unsigned, so it is made only when the next limit is higher. With a
    // limit of 10 now and 12 at VIP 3, the text receives 3 and 2.
    view().Show("VipPrivilege", nextLimit > limit);
    if (nextLimit > limit) view().Text("VipPrivilege", TextOf(kVipMoreShakes, vip, nextLimit - limit));
}

void MoneyTreeComponent::ShowCirtAnim() {
    // The timer of an earlier critical shake would otherwise hide the new effect before its time.
    CancelTimer(_effectTimer);
    const u32 crit = Misc(MoneyTreeCrit);
    view().Show("CritEffect", crit > 1);
    if (crit < 2) return;
    ShowTexture(view("CritEffect/Desc"), CritTexture(crit), PanelEnum::WelfareHallPanel);
    ShowTexture(view("CritDesc"), CritTexture(crit), PanelEnum::WelfareHallPanel);
    view().Sprite("CritEffect/GodIcon", Format("ShakeMoneyCrit{0}", crit));
    // The tween is restarted so that the icon pops again for every critical shake, not only for
    // the first.
    if (const auto pop = view().Find<ui::TweenScale>("CritEffect/GodIcon")) pop->Restart();
    _effectTimer = After(kCritEffectMs, [this] { view().Hide("CritEffect"); });
}

void MoneyTreeComponent::ShowMoneyTreeTask() {
    const TaskList* tasks = BoxTasks();
    if (!tasks || tasks->empty()) return;
    // `reward` marks a box as already claimed, so this finds the first unclaimed box in list
    // order, whether completed or not.
    const auto open = std::ranges::find_if(*tasks, [](const TaskPtr& task) { return task && !task->reward; });
    // When every box is open the last one shown stays; on a first showing that is the last box.
    if (open != tasks->end()) {
        _taskdata = *open;
    } else if (!_taskdata) {
        _taskdata = tasks->back();
    }
    if (!_taskdata) return;

    view().Show("BoxRewardBtn/RedPoint", _taskdata->isClaimable());
    const TaskProgress* progress = _taskdata->firstProgress();
    if (!_taskdata->completed) {
        // Only an unfinished box needs a number; the two finished states are fixed texts.
        view().Text("ResidueCount", Format(TextPart(CommonText::kRewardStates, BoxPart::ToGo), ShakesLeft(progress)));
    } else {
        view().Text("ResidueCount",
                    TextPart(CommonText::kRewardStates, _taskdata->reward ? BoxPart::Claimed : BoxPart::Ready));
    }
}

void MoneyTreeComponent::OnShake() {
    // The limit is tested before the row, so a player who has used up the day is told so even if
    // the table has no row for that count.
    if (Misc(MoneyTreeDailyCount) >= DailyLimit()) return AddBroadcast(TextOf(CommonText::kNoneLeftToday));
    const DCDynamicEx* shake = ShakeRow();
    const Ref<PlayerUnit> player = MainPlayer();
    if (!shake || !player) return;
    // A shortfall is told by the check itself.
    if (!player->itemContainer().CheckItemByList(shake->firstCapitals, /*isPrompt=*/true)) return;
    // The 0 is not the new count. Nothing is redrawn here; the page follows when the changed count
    // comes back through `UpdateNumerical`.
    player->UpdateNumerical(NumericalType::MiscNumerical, MoneyTreeDailyCount, 0);
    UIManager::Inst().FlyMoney();
}

void MoneyTreeComponent::OnGetReward() {
    // A claimed box does nothing, a completed one is claimed at once, and an unfinished one opens
    // the box panel with its task.
    if (!_taskdata || _taskdata->reward) return;
    if (_taskdata->completed) return TaskManager::Inst().SendTaskReward(_taskdata->id(), false);
    OpenPanel(PanelEnum::ShakeMoneyBoxPanel, {_taskdata});
}

void MoneyTreeComponent::UpdateNumerical(NumericalType type, Subtype subType) {
    // The other values of the tree come with the day's count, and are drawn with it. A hidden page would only start
    // the critical shake's effect unseen; showing the page draws it whole.
    if (type != NumericalType::MiscNumerical || subType != MoneyTreeDailyCount || !node().activeInHierarchy()) return;
    ShowAddition();
    ShowShakeCount();
    ShowCirtAnim();
}

void MoneyTreeComponent::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type == TaskType::Daily && subType == TaskSubType::MoneyTree) ShowMoneyTreeTask();
}

void MoneyTreeComponent::SuccessTaskReward(u32 taskID) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(taskID);
    // The event brings only an id, so the task's configuration tells whether the claim was for one
    // of the tree's boxes.
    if (task && task->taskCfg() && task->taskCfg()->type == TaskType::Daily &&
        task->taskCfg()->subtype == TaskSubType::MoneyTree) {
        ShowMoneyTreeTask();
    }
}

}  // namespace ombrix
