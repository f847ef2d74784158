/*
 * Measures targets of tasks against the role and remembers which tasks were claimed. `ProgressOf`
 * unpacks each target's key and asks `Measure`, which reads a live value off the role or falls
 * back on the counts in `Record`, one of which is kept per role through `Role::State`.
 * `CountDeed`, `RecordBest` and `CountTodayAtLeast` feed those counts. `StartTheDaysTasks` moves
 * the starting point of the day, so daily goals still to be paid by `MailUnclaimedGoals` must be
 * settled before it runs.
 */
#include "sandbox/progress.h"

#include <bit>
#include <map>
#include <set>

#include "engine/time/ombrix_time.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/task_messages.h"
#include "host/base/numbers.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/mailbox.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

// Today's count is the difference between `deeds` and the midnight copy, which fails for a
// maximum. With a best of 100 from yesterday and 60 today, `deeds` stays at 100 and the difference
// is 0; `bestsToday` holds the 60.
struct Record {
    std::map<TaskTargetType, u32> deeds;
    std::map<TaskTargetType, u32> deedsAtMidnight;  ///< where today's tasks count from
    std::map<TaskTargetType, u32> bestsToday;       ///< what `RecordBest` has recorded today
    std::set<u16> claimedTasks;
};

/// What has been done since midnight: the count since then, or today's best.
u32 Today(Record& record, TaskTargetType type) {
    const u32 done = record.deeds[type], before = record.deedsAtMidnight[type];
    // The comparison keeps the unsigned subtraction from wrapping when the count is not above the
    // midnight one.
    return std::max(done > before ? done - before : 0, record.bestsToday[type]);
}

// The largest value over all subtypes of the type, or 0 when there is no entry. It scans the list
// itself, so numericals that `Role` keeps as fields of `player`, such as the level, are not found
// here.
u64 HighestOf(const Role& role, NumericalType type) {
    u32 highest = 0;
    for (const StNumericalUpData& entry : role.player.numericals) {
        if (entry.type == type) highest = std::max(highest, entry.value);
    }
    return highest;
}

u64 HighestSkillLevel(const Role& role) {
    // `std::ranges::max` must not be given an empty range, hence the test first.
    return role.player.skills.empty() ? 0 : std::ranges::max(role.player.skills, {}, &StSkillData::level).level;
}

/// A boss counts from the start of its battle. The client keeps what that unlocks until the result has been read.
u64 StagesCleared(const Role& role) {
    const u64 stage = role.GetNumerical(NumericalType::PassLevelID);
    const u32 boss = RuleKey(SceneRuleType::PassBossLevel, stage);
    // `PassLevelID` is the stage the role stands at, so the one before it is the last one cleared.
    // At stage 12 the answer is 11, and 12 once the entry count of that stage's boss is no longer
    // 0.
    return role.GetNumerical(NumericalType::RuleEntered, boss) != 0 ? stage : stage - 1;
}

u64 MapReached(const Role& role) {
    const auto* stage =
        DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, role.GetNumerical(NumericalType::PassLevelID));
    return stage ? stage->chapter : 0;
}

// Sums the activity points of the daily strengthening tasks completed today, claimed or not. None
// of these tasks may have a `Strengthen` target itself: `Measure` would call this function again
// without end.
u64 GrowthGuidePoints(Game& game) {
    u64 points = 0;
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->type != TaskType::Daily || row->subtype != TaskSubType::DailyStrengthen) continue;
        if (ProgressOf(game, *row).completed) points += row->activity;
    }
    return points;
}

/// The stars earned on the treasure map's levels of one chapter.
u64 TreasureStars(const Role& role, u32 chapter) {
    u64 stars = 0;
    // Levels are tried from 1 upwards until one has no row, so the table must number them without
    // gaps; levels after a gap would not count.
    for (u16 level = 1; const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::TreasureMap, level);
         ++level) {
        if (rule->chapter == chapter) stars += role.GetNumerical(NumericalType::TreasureMapStarCount, level);
    }
    return stars;
}

// Gives the raw amount reached, not capped at what the target asks. `today` matters just for the
// types that reach the default case; the others report the role's present state either way.
// Yes-or-no targets give 1 or 0.
u64 Measure(Game& game, const StTaskProgress& target, bool today) {
    Role& role = game.role();
    const auto misc = [&role](MiscType type) { return role.GetNumerical(NumericalType::MiscNumerical, type); };
    switch (target.targetType) {
        using enum TaskTargetType;
        case TreasureMapStar: return TreasureStars(role, target.targetID);
        case YongChuangTianTing: return misc(MiscType::YongChuangTianTingPassCount);
        case XiangYaoChuMo: return misc(MiscType::XiangYaoChuMoPassCount);
        case XingXiuPassCount: return misc(MiscType::XingXiuHuanJingIndex);
        case Level: return role.player.level;
        case VIPLevel: return role.player.vipLevel;
        case LoginDay: return game.DayNumberSince(role.player.createTime);
        case FightPower: return role.GetNumerical(NumericalType::FightPower);
        case JoinTroops: return role.player.troopsID != 0;
        case EquipCount: return role.player.equips.size();
        case SkillLevel: return HighestSkillLevel(role);
        case PassLevelCount: return StagesCleared(role);
        case GoToNewLevel: return MapReached(role);
        case IntensifyLevel: return HighestOf(role, NumericalType::IntensifyLevel);
        case RefineLevel: return HighestOf(role, NumericalType::RefineLevel);
        case ForgeLevel: return HighestOf(role, NumericalType::ForgeLevel);
        case GemstoneLevel: return HighestOf(role, NumericalType::GemstoneLevel);
        case Strengthen: return GrowthGuidePoints(game);
        case Pay: return role.GetNumerical(NumericalType::MiscNumerical, MiscType::PayPoint);
        case FirstPay: return role.GetNumerical(NumericalType::MiscNumerical, MiscType::PayPoint) != 0;
        // The pieces gathered: one bit each.
        case Jigsaw: return std::popcount(misc(MiscType::JigsawValue));
        // Another activity taken: its type is the target's subtype, its subtype the target's id.
        case PersonalDynTask:
            return TimesTaken(game, static_cast<DynTaskType>(target.targetSubType), static_cast<u8>(target.targetID));
        // An achievement goal names the line as its subtype, other tasks as their id.
        case AdvancedLevel:
            return HighestOf(
                role, static_cast<NumericalType>(target.targetSubType != 0 ? target.targetSubType : target.targetID));
        case AssistLevel: return HighestOf(role, static_cast<NumericalType>(target.targetID));
        // A deed that was never recorded reads as 0, since the map creates the entry on access.
        default: return today ? Today(role.State<Record>(), target.targetType) : role.State<Record>().deeds[target.targetType];
    }
}

}  // namespace

void CountDeed(Game& game, TaskTargetType type, u32 count) {
    // Raising the running total is enough for today's count too, as that is measured from the
    // midnight copy.
    game.role().State<Record>().deeds[type] += count;
}

Progress ProgressOf(Game& game, const TaskTargets& targets, bool today) {
    Progress progress;
    for (const auto& [key, need] : targets) {
        // The key packs the type into its top 8 bits, the subtype into the next 8 and the id into
        // the low 16: 0x19170005 is type 25, subtype 23, id 5.
        StTaskProgress target{static_cast<TaskTargetType>(key >> 24), static_cast<u8>(key >> 16),
                              static_cast<u16>(key)};
        const u64 reached = Measure(game, target, today);
        // What is reported stops at the need, so 17 out of 10 is shown as 10. Completion is judged
        // on the uncapped amount, and an empty list of targets counts as completed.
        target.value = SaturateCast<i32>(std::min<u64>(reached, need.value));
        progress.targets.push_back(target);
        if (reached < need.value) progress.completed = false;
    }
    return progress;
}

Progress ProgressOf(Game& game, const DCTask& row) {
    // The task needs its row in the extra table, because the result is dereferenced directly.
    return ProgressOf(game, DataConfigExtraFactory::GetTaskEx(row.id)->targets, IsOfTheDay(row));
}

// Decides both whether progress counts from midnight and whether a claim lapses then, which keeps
// the two in step.
bool IsOfTheDay(const DCTask& row) {
    return row.type == TaskType::Daily || row.type == TaskType::Activity;
}

void CountTodayAtLeast(Game& game, TaskTargetType type, u32 value) {
    Record& record = game.role().State<Record>();
    // With 40 at midnight, 42 now and a `value` of 5, the total becomes 45 and today's count 5. A
    // `value` of 1 changes nothing, as 2 are already done. The lifetime total rises along with
    // today's.
    if (Today(record, type) < value) record.deeds[type] = record.deedsAtMidnight[type] + value;
}

void StartTheDaysTasks(Game& game) {
    Record& record = game.role().State<Record>();
    // The totals are copied rather than cleared, because tasks that are not of the day go on
    // counting from them.
    record.deedsAtMidnight = record.deeds;
    record.bestsToday.clear();
    std::erase_if(record.claimedTasks, [](u16 id) {
        const DCTask* row = DataConfigFactory::GetTask(id);
        // A claim whose task is no longer in the table is kept.
        return row && IsOfTheDay(*row);
    });
}

void RecordBest(Game& game, TaskTargetType type, u32 value) {
    Record& record = game.role().State<Record>();
    // Both the all-time best and today's are raised. `deeds` holds a maximum for such a type, so
    // do not also feed it through `CountDeed`, which would add to that maximum.
    for (u32* best : {&record.deeds[type], &record.bestsToday[type]}) *best = std::max(*best, value);
}

void MarkClaimed(Game& game, u16 taskID) {
    game.role().State<Record>().claimedTasks.insert(taskID);
}

bool IsClaimed(Game& game, u16 taskID) {
    return game.role().State<Record>().claimedTasks.contains(taskID);
}

// Gathers the rewards of all matching goals into one mail and their new states into one message,
// and sends both after the loop.
void MailUnclaimedGoals(Game& game, TaskSubType subtype, TriggerType trigger, TaskType type) {
    StMailData mail{.trigger = trigger};
    S2CUpdateTaskMsg update;
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->type != type || row->subtype != subtype || IsClaimed(game, row->id)) continue;
        const DCTaskEx* task = DataConfigExtraFactory::GetTaskEx(row->id);
        Progress progress = ProgressOf(game, *row);
        if (!progress.completed) continue;
        std::ranges::move(AmountsOf(task->rewards), std::back_inserter(mail.attachList));
        // Marked at once, so that a later call passes over the task and does not pay it twice.
        MarkClaimed(game, row->id);
        update.tasks.push_back({row->id, true, true, std::move(progress.targets)});
    }
    // Judged by the tasks, not the attachments: with nothing newly reached there is neither mail
    // nor message, while a goal without rewards is still reported.
    if (update.tasks.empty()) return;
    DeliverMail(game, 0, std::move(mail));
    game.Send(std::move(update));
}

}  // namespace ombrix::sandbox
