// Fixed tasks, activities and the master task.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/data/data_config_factory.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

// The tabs of the achievements that complete with no more than a red dot.
constexpr u8 kFirstQuietTab = 3;
// Both ends belong to the range: tabs 3, 4, 5 and 6 are quiet, while tabs 2 and 7 open the panel.
constexpr u8 kLastQuietTab = 6;

// The message type that makes OnUpdateFomalhautDataMsg remove an entry; every other type updates
// one.
constexpr u8 kRemoveTarget = 2;

// Opens the panel at once outside battle, or in battle if `mayInterrupt` is set. Otherwise the
// panel and its task are saved with PlayerManager for the end of the battle.
void ShowTask(PanelEnum panel, const TaskPtr& task, bool mayInterrupt) {
    if (mayInterrupt || !BattleManager::Inst().IsInBattle()) {
        OpenPanel(panel, {task});
    } else {
        PlayerManager::Inst().SaveBattleEndNeedPanel(panel, {task});
    }
}

// Expects a task that is not null. Types other than the two tested here show nothing.
void Celebrate(const TaskPtr& task) {
    const DCTask& row = *task->taskCfg();
    if (row.type == TaskType::OpenFunc) {
        ShowTask(PanelEnum::FunctionOpenPanel, task, false);
    } else if (row.type == TaskType::Achievement && row.subtype == TaskSubType::AchievementTarget) {
        const bool isQuiet = row.tabIdx >= kFirstQuietTab && row.tabIdx <= kLastQuietTab;
        // An achievement with a chapterId may open its panel during a battle. With chapterId 0 it
        // waits like a newly opened function.
        if (!isQuiet) ShowTask(PanelEnum::AchievePanel, task, row.chapterId != 0);
    }
}

}  // namespace

void PlayerMsgRecver::OnTaskListMsg(const S2CTaskListMsg& msg) {
    for (const StTaskData& record : msg.tasks) TaskManager::Inst().UpdateTaskData(record);
    // One event and one prompt refresh for the whole list, after the last record is stored.
    Dispatch<EventTypes::UpdateTaskList>();
    PromptManager::Inst().TaskUpdatePrompt(TaskType::Max, TaskSubType::None);
}

void PlayerMsgRecver::OnUpdateTaskMsg(const S2CUpdateTaskMsg& msg) {
    std::vector<std::pair<TaskType, TaskSubType>> changedKinds;
    for (const StTaskData& record : msg.tasks) {
        TaskManager::Inst().UpdateTaskData(record);
        // Read back after the update, because the steps below need the configuration of the stored
        // task. A record that left no task behind is skipped.
        const TaskPtr task = TaskManager::Inst().GetTaskData(record.id);
        if (!task) continue;

        const std::pair kind(task->taskCfg()->type, task->taskCfg()->subtype);
        if (task->isClaimable()) PromptManager::Inst().TaskUpdatePrompt(kind.first, kind.second);
        // Each kind is noted once. Three changed tasks, two of them of the same kind, lead to two
        // events.
        if (std::ranges::count(changedKinds, kind) == 0) changedKinds.push_back(kind);
        if (task->completed) Celebrate(task);
    }
    // Dispatched after the loop, so every listener finds all the tasks of the message up to date.
    for (const auto& [type, subtype] : changedKinds) {
        Dispatch<EventTypes::UpdateTask>(TaskEventType::Update, type, subtype);
    }
}

void PlayerMsgRecver::OnRemoveTaskMsg(const S2CRemoveTaskMsg& msg) {
    // Clears without a prompt or an event.
    for (const u16 taskID : msg.taskIDs) TaskManager::Inst().ClearTaskData(taskID);
}

void PlayerMsgRecver::OnTaskRewardMsg(const S2CTaskRewardMsg& msg) {
    // First, because a task of a chain is dropped once it has been claimed.
    const TaskPtr task = TaskManager::Inst().GetTaskData(msg.taskID);
    // For an unknown task both values fall back to Max. The guide step below is then skipped, but
    // the prompt and the Award event still follow.
    const TaskType type = task ? task->taskCfg()->type : TaskType::Max;
    const TaskSubType subtype = task ? task->taskCfg()->subtype : TaskSubType::Max;

    TaskManager::Inst().SuccessGetTaskReward(msg.taskID);
    // The shared pointer taken above keeps the task readable even if the manager has let go of it
    // by now.
    if (type == TaskType::MainSequence && MainPlayer()) MainPlayer()->UpdateGuideID(task->taskCfg()->tabIdx, true);
    PromptManager::Inst().TaskUpdatePrompt(type, subtype);
    Dispatch<EventTypes::UpdateTask>(TaskEventType::Award, type, subtype);
}

void PlayerMsgRecver::OnDynTaskDataMsg(const S2CDynTaskDataMsg& msg) {
    // Of a damaged block, the definitions that are whole still count.
    std::vector<StDynTaskData> definitions;
    // A failed read is logged and does not end the handler: the definitions read so far are still
    // stored.
    if (!UnCompressFields(msg.datas, ToEnd(definitions))) {
        OmbrixDebug::Error("The activity definitions break off after {0} of them.", definitions.size());
    }
    DynTaskManager::Inst().UpdateDynTaskData(definitions);
    // The event is for personal data and takes its kind from the first definition, so an empty
    // list has to leave here before front() is called.
    if (!msg.isPersonal || definitions.empty()) return;
    Dispatch<EventTypes::UpdateDynTask>(definitions.front().type, Subtype(definitions.front().subtype));
}

void PlayerMsgRecver::OnDynTaskStatusMsg(const S2CDynTaskStatusMsg& msg) {
    for (const StDynTaskStatusData& record : msg.datas) DynTaskManager::Inst().UpdateTaskData(record);

    // `None` stands for all activities.
    const bool isSingle = msg.datas.size() == 1;
    // With one record, its own type and subtype are used. With two or more the pair is None and 0,
    // and likewise with none, where front() would not be valid.
    const DynTaskType type = isSingle ? msg.datas.front().status.type : DynTaskType::None;
    const Subtype subtype = isSingle ? msg.datas.front().status.subtype : 0;
    PromptManager::Inst().UpdateDynTaskPrompt(type);
    Dispatch<EventTypes::UpdateDynTask>(type, subtype);
}

void PlayerMsgRecver::OnUpdateFomalhautDataMsg(const S2CUpdateFomalhautDataMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    if (msg.type == kRemoveTarget) {
        player->RemoveFomalhautData(msg.number);
    } else {
        player->UpdateFomalhautData(msg.number, msg.star, msg.templateID, msg.posX, msg.posY);
    }
    // Sent after a removal as well, so a listener may find no entry for this number.
    Dispatch<EventTypes::UpdateFomalhautData>(msg.number);
    UpdatePrompt(PromptType::MaskTaskTab);
}

}  // namespace ombrix
