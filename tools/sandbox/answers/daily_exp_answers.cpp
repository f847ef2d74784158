// The daily experience: a daily task that is done earns its activity at once, and the veteran has points towards the
// next experience level.

#include <set>

#include "game/data/data_config_extra_factory.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kVeteranExperiencePoints = 250;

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
}

}  // namespace ombrix::sandbox
