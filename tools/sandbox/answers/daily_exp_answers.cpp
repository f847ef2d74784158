// The daily experience: a daily task that is done earns its activity at once, the peace tasks can be finished at once
// for diamonds, and the veteran has points towards the next experience level and is halfway through the peace tasks.

#include <algorithm>
#include <set>

#include "engine/core/string_extension.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kVeteranExperiencePoints = 250;
/// The veteran's peace tasks: the bosses are done, the caravan and the maps are under way.
constexpr u32 kVeteranFieldBosses = 3;
constexpr u32 kVeteranEscorts = 1;
constexpr u32 kVeteranTreasureMaps = 2;

struct EarnedActivity {
    std::set<u16> tasks;  // the daily tasks whose activity has been counted
};

bool IsDone(Game& game, const DCTask& row) {
    return ProgressOf(game, DataConfigExtraFactory::GetTaskEx(row.id)->targets).completed;
}

template <class Visit>
void ForEachTask(TaskType type, TaskSubType subtype, Visit visit) {
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->type == type && row->subtype == subtype) visit(*row);
    }
}

/// What is done already by the time the role is made earns nothing.
void CountNothingYet(Game& game) {
    auto& earned = game.role().State<EarnedActivity>().tasks;
    ForEachTask(TaskType::Activity, TaskSubType::None, [&](const DCTask& row) {
        if (IsDone(game, row)) earned.insert(row.id);
    });
}

void SetUpVeteran(Game& game) {
    CountNothingYet(game);
    game.role().SetNumerical(NumericalType::Experience, 1, kVeteranExperiencePoints);
    RecordBest(game, TaskTargetType::FieldBoss, kVeteranFieldBosses);
    RecordBest(game, TaskTargetType::Escort, kVeteranEscorts);
    RecordBest(game, TaskTargetType::TreasureMap, kVeteranTreasureMaps);
}

/// How many counts the first target of a task still misses.
u32 Missing(Game& game, const DCTask& row) {
    const TaskTargets& targets = DataConfigExtraFactory::GetTaskEx(row.id)->targets;
    const Progress progress = ProgressOf(game, targets);
    if (targets.empty() || progress.targets.empty()) return 0;
    const u32 need = targets.begin()->second.value;
    const u32 reached = static_cast<u32>(std::max(progress.targets.front().value, 0));
    return need > reached ? need - reached : 0;
}

/// Prices the counts missing of the last two peace tasks, as the constant says, and then meets every target.
void FinishPeaceTasks(Game& game, const C2SUpdateNumericalMsg&) {
    std::vector<const DCTask*> rows;
    ForEachTask(TaskType::Daily, TaskSubType::PeaceTask, [&](const DCTask& row) { rows.push_back(&row); });
    if (rows.size() < 2) return;
    const auto prices = StringDataParser::Cut(GameConstant::GetStr(ConstantType::AkeyPeaceTaskConfig), ';');
    if (prices.size() < 2) return;
    const u64 cost = u64{StringExtension::ToUInt32(prices[0])} * Missing(game, *rows[rows.size() - 2]) +
                     u64{StringExtension::ToUInt32(prices[1])} * Missing(game, *rows.back());
    const OmbrixDataFunc price =
        OmbrixDataFunc::FromText(Format("${0}|{1}", ToNumber(MoneyType::Diamond), cost), ConfigType::Capital);
    if (cost == 0 || !CanPay(game.role(), price) || !Pay(game, price, TriggerType::Task)) return;
    for (const DCTask* row : rows) {
        for (const auto& [key, need] : DataConfigExtraFactory::GetTaskEx(row->id)->targets) {
            RecordBest(game, static_cast<TaskTargetType>(key >> 24), need.value);
        }
    }
}

/// The chests follow the activity at once, in the same answer as the task that earned it.
void EarnActivity(Game& game) {
    auto& earned = game.role().State<EarnedActivity>().tasks;
    bool earnedAny = false;
    ForEachTask(TaskType::Activity, TaskSubType::None, [&](const DCTask& row) {
        if (earned.contains(row.id) || !IsDone(game, row)) return;
        earned.insert(row.id);
        CountDeed(game, TaskTargetType::Activity, row.activity);
        earnedAny = true;
    });
    if (!earnedAny) return;
    S2CUpdateTaskMsg update;
    ForEachTask(TaskType::Daily, TaskSubType::ActivityBox, [&](const DCTask& row) {
        Progress progress = ProgressOf(game, DataConfigExtraFactory::GetTaskEx(row.id)->targets);
        const bool isClaimed = IsClaimed(game, row.id);
        update.tasks.push_back({row.id, progress.completed || isClaimed, isClaimed, std::move(progress.targets)});
    });
    game.Send(update);
}

}  // namespace

void AddDailyExpAnswers(Answers& answers) {
    answers.OnBirth(CountNothingYet);
    answers.OnVeteran(SetUpVeteran);
    answers.OnSettle(EarnActivity);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::AkeyFinishPeaceTask, FinishPeaceTasks);
}

}  // namespace ombrix::sandbox
