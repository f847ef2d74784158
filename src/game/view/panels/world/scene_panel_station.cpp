/*
 * Runs the list of station tasks on the troops map: it fills the rows, refreshes them on task
 * events and answers the button of each row. Click handlers keep a task id, not the task, and look
 * the task up again each time, so one that is gone makes them return without effect. A click goes
 * through OnCompleteTroopsTask, which claims, refuses or asks; the player's yes goes on to
 * OnConfirmCompleteTroopsTask, which makes the request. The ids gathered by InitTroopsTask are
 * what later refreshes and claims by row number work from.
 */
#include "game/view/panels/world/scene_panel.h"

#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kButtonCaptions{575};
// The order matters: UpdateTroopsTask uses the value to pick a part of kButtonCaptions, so the two
// must be changed together.
enum class ButtonCaption { Finish, Reset, Claim };
constexpr TextId kResetQuestion{576};
constexpr TextId kResetsLeft{577};
constexpr TextId kFinishQuestion{578};
constexpr TextId kNoResetsLeft{579};

constexpr std::string_view kTaskRows = "TroopsMapGroup/TaskGroup/TaskGrid";
constexpr u8 kGatheringTab = 1;
constexpr u32 kResumeMilliseconds = 500;

/// What it costs to finish an open task at once, or to take a completed one again. Null without the constant.
std::shared_ptr<const ConfigCapital> PriceOf(const TaskData& task) {
    const ConstantType price = task.completed ? ConstantType::ResetStationTaskPrice : ConstantType::StationTaskPrice;
    const OmbrixDataFunc costs = OmbrixDataFunc::FromText(GameConstant::GetStr(price));
    // Copied into shared ownership because `costs` ends with this call, while the confirmation
    // callback holds the price until the player answers.
    return costs.GetCapital() ? std::make_shared<ConfigCapital>(*costs.GetCapital()) : nullptr;
}

// ResetsLeft reads the counter chosen here and OnConfirmCompleteTroopsTask updates it, so the
// limit and the request stay on the same one.
MiscType ResetCounterOf(const TaskData& task) {
    return task.taskCfg()->tabIdx == kGatheringTab ? MiscType::StationGatherReset : MiscType::StationMonsterReset;
}

u32 ResetsLeft(const TaskData& task) {
    const u32 allowed = GameConstant::GetValue(ConstantType::ResetStationTaskCount);
    // The subtraction is unsigned, so the used count is capped first: with 3 allowed and 5 used it
    // gives 3 - 3 = 0 instead of wrapping to a huge number.
    return allowed - std::min(allowed, MainNumerical(NumericalType::MiscNumerical, ResetCounterOf(task)));
}

ButtonCaption CaptionOf(const TaskData& task) {
    if (!task.completed) return ButtonCaption::Finish;
    // On a completed task a set `reward` leaves nothing to claim, so the button offers another
    // round; GetTaskRewwaard reads the flag the same way.
    return task.reward ? ButtonCaption::Reset : ButtonCaption::Claim;
}

void UpdateTroopsTask(Row row, u16 id) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(id);
    if (!task) return;
    const TaskProgress* progress = task->firstProgress();
    row.Text("TaskName", Format(task->taskCfg()->desc, progress ? progress->curValue : 0))
        .Text("BtnComplete/Label", TextPart(kButtonCaptions, CaptionOf(*task)));
    // Without a price the icon and count in the row are left as they were.
    if (const auto price = PriceOf(*task)) ShowCost(row["MoneyIcon"], row["MoneyCount"], *price);
}

void OnConfirmCompleteTroopsTask(u16 id, const ConfigCapital& price) {
    const Ref<PlayerUnit> player = MainPlayer();
    const TaskPtr task = TaskManager::Inst().GetTaskData(id);
    // Player, task and held items are checked again here, since they may have changed while the
    // question was open.
    if (!player || !task || !player->itemContainer().CheckItem(&price, /*isPrompt=*/true)) return;

    if (!task->completed) {
        player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::TroopsStationTask, id);
    } else if (ResetsLeft(*task) > 0) {
        player->UpdateNumerical(NumericalType::MiscNumerical, ResetCounterOf(*task));
    } else {
        AddBroadcast(TextOf(kNoResetsLeft));
    }
}

void OnCompleteTroopsTask(u16 id) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(id);
    if (!task) return;
    // Claiming comes first because it costs nothing: neither the resets left nor the price may
    // hold it back.
    if (task->isClaimable()) return TaskManager::Inst().SendTaskReward(id);
    if (task->completed && ResetsLeft(*task) == 0) return AddBroadcast(TextOf(kNoResetsLeft));
    const auto price = PriceOf(*task);
    if (!price) return;

    const std::string cost = Format("{0}{1}", price->count.value, GameHelper::GetItemName(*price, /*needColor=*/true));
    RemindData question{.type = ReminderType::TwoButton, .func = price, .value = id};
    if (task->completed) {
        question.msgs = {TextOf(kResetQuestion, cost, task->taskCfg()->name), TextOf(kResetsLeft, ResetsLeft(*task))};
    } else {
        question.msg = TextOf(kFinishQuestion, cost);
    }
    question.confirmCallback = [id, price](const Args&) { OnConfirmCompleteTroopsTask(id, *price); };
    Remind(std::move(question));
}

}  // namespace

void ScenePanel::InitTroopsTask() {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::TroopsStationTask);
    FillSlots(panel()[kTaskRows], tasks, [this](Row row, const TaskPtr& task) {
        const u16 id = task->id();
        // Pushed in row order, so the index that GetTaskRewwaard receives finds the task shown in
        // that row.
        _stationTaskIDs.push_back(id);
        GameHelper::ShowCapitalData(row["Rewards"], task->taskCfgEx()->rewards);
        UpdateTroopsTask(row, id);
        row.OnClick("BtnComplete", [id] { OnCompleteTroopsTask(id); });
    });
    BindSwitch("TroopsMapGroup/TaskGroup/AutoTask", SaveValuesType::AutoTroopsTask, &ScenePanel::OnAutoTroopsTask);
}

void ScenePanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type != TaskType::Daily || subType != TaskSubType::TroopsStationTask) return;
    if (sceneType() != SceneRuleType::TroopsMap) return;

    FillSlots(panel()[kTaskRows], _stationTaskIDs, UpdateTroopsTask);
    if (!PlayerManager::Inst().GetClientValues(SaveValuesType::AutoTroopsTask)) return;
    After(kResumeMilliseconds, [] {
        // The player is looked up when the delay ends, not when it starts, as there may be none by
        // then.
        if (MainPlayer()) MainPlayer()->StartAI();
    });
}

void ScenePanel::GetTaskRewwaard(int row) {
    if (row >= Count(_stationTaskIDs)) return;
    const TaskPtr task = TaskManager::Inst().GetTaskData(_stationTaskIDs[row]);
    if (!task) return;
    if (!task->completed) {
        AddBroadcast(TextOf(CommonText::kTaskNotCompleted));
    } else if (!task->reward) {
        TaskManager::Inst().SendTaskReward(task->id());
    }
}

void ScenePanel::OnHideTroopsStationTask() {
    const ui::View station = panel()["TroopsMapGroup"];
    const bool shown = !station["TaskGroup"]->active();
    station.Show("TaskGroup", shown);
    // `shown` is already the new state: the arrow stands at -90 degrees with the list open and at
    // 90 with it hidden.
    station["BtnHideTask"]->SetLocalEulerAngles({0, 0, shown ? -90 : 90});
}

void ScenePanel::OnOpenTroopsExchangePanel() {
    OpenPanel(PanelEnum::TroopsExchangePanel);
}

}  // namespace ombrix
