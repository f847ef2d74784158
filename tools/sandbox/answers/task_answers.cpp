// Every row of the task table: its progress, its reward, and the next task of its chain.

#include <map>
#include <set>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

/// The veteran has yet to claim these: the main task, and the stage rewards from the second map on.
constexpr u16 kVeteranMainTask = 17;
constexpr u16 kVeteranFirstOpenMap = 2;

struct Reported {
    std::map<u16, std::vector<StTaskProgress>> progress;  // by task id
};

/// Of a chain, only the first task that is not claimed.
std::vector<StTaskData> CurrentTasks(Game& game) {
    std::set<u16> waiting;
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->ordinal && !IsClaimed(game, row->id)) waiting.insert(row->nextId);
    }
    std::vector<StTaskData> tasks;
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        const bool isClaimed = IsClaimed(game, row->id);
        if (row->ordinal && (isClaimed || waiting.contains(row->id))) continue;
        Progress progress = ProgressOf(game, *row);
        tasks.push_back({row->id, progress.completed || isClaimed, isClaimed, std::move(progress.targets)});
    }
    return tasks;
}

void SendTasks(Game& game) {
    game.Send(S2CTaskListMsg{CurrentTasks(game)});
}

/// What the daily experience shows beside a daily task's own rewards, from the row of the player's level: entry i + 1
/// to the peace task at place i, the last entry to the master task.
const ConfigCapital* LevelBonus(Game& game, const DCTask& task) {
    if (task.type != TaskType::Daily) return nullptr;
    const DCDynamicEx* levelRow = DynamicRow(DynamicDataType::DailyTaskExpReward, game.role().player.level);
    if (!levelRow) return nullptr;
    const OmbrixDataFunc& entries = levelRow->firstCapitals;
    if (task.subtype == TaskSubType::FomalhautTask) return entries.GetCapital(entries.count() - 1);
    if (task.subtype != TaskSubType::PeaceTask) return nullptr;
    int place = 0;
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->id == task.id) return entries.GetCapital(place + 1);
        if (row->type == task.type && row->subtype == task.subtype) ++place;
    }
    return nullptr;
}

void Claim(Game& game, const StTaskData& task) {
    if (!task.completed || task.rewardStatus) return;
    MarkClaimed(game, task.id);
    // A function that opens during a boss's battle shows its gift itself: it is no spoil of the battle.
    Grant(game, DataConfigExtraFactory::GetTaskEx(task.id)->rewards, TriggerType::Task);
    if (const ConfigCapital* bonus = LevelBonus(game, *DataConfigFactory::GetTask(task.id))) {
        GiveAmount(game, AmountOf(*bonus), TriggerType::Task);
    }
    game.Send(S2CTaskRewardMsg{task.id});
}

void ClaimOnRequest(Game& game, const C2STaskRewardMsg& request) {
    for (const StTaskData& task : CurrentTasks(game)) {
        if (task.id == request.taskID) Claim(game, task);
    }
}

void ReportChanges(Game& game) {
    auto& reported = game.role().State<Reported>().progress;
    S2CUpdateTaskMsg update;
    for (const StTaskData& task : CurrentTasks(game)) {
        const auto [last, isNew] = reported.try_emplace(task.id);
        if (!isNew &&
            std::ranges::equal(last->second, task.progress, {}, &StTaskProgress::value, &StTaskProgress::value))
            continue;
        last->second = task.progress;
        update.tasks.push_back(task);
    }
    if (update.tasks.empty()) return;

    game.Send(update);
    for (const StTaskData& task : update.tasks) {
        if (DataConfigFactory::GetTask(task.id)->autoReward) Claim(game, task);
    }
}

void SetUpVeteran(Game& game) {
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        const bool isPastMainTask = row->type == TaskType::MainSequence && row->id < kVeteranMainTask;
        const bool isPastStage = row->subtype == TaskSubType::PassLevel && row->chapterId < kVeteranFirstOpenMap;
        if (isPastMainTask || isPastStage || row->type == TaskType::OpenFunc) MarkClaimed(game, row->id);
    }
}

}  // namespace

void AddTaskAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnEnter(SendTasks);  // The main screen reads them once, before it would have its own answer.
    answers.OnSettle(ReportChanges);
    answers.OnNewDay(StartTheDaysTasks);
    answers.On<C2STaskListMsg>([](Game& game, const auto&) { SendTasks(game); });
    answers.On<C2STaskRewardMsg>(ClaimOnRequest);
}

}  // namespace ombrix::sandbox
