#pragma once

#include <functional>

#include "game/net/records/task_records.h"
#include "game/types/task_value.h"

namespace ombrix {
struct DCTask;
}

// How far the role has come with the targets of tasks and activities.
namespace ombrix::sandbox {

class Answers;
class Game;

/// For the targets that cannot be read off the role, as its level or its stage can: waves beaten, items smelted ...
void CountDeed(Game& game, TaskTargetType type, u32 count = 1);

struct Progress {
    std::vector<StTaskProgress> targets;  ///< None goes beyond what it asks for.
    bool completed = true;
};

/// `AdvancedLevel` and `AssistLevel` name their numerical type as the target's id (an achievement goal's
/// `AdvancedLevel` as its subtype, "25|&23|=4"); `PersonalDynTask` counts the times
/// that the activity of type `targetSubType` and subtype `targetID` has been bought or claimed ("74|&38|@2|=1").
/// `today` counts the deeds since midnight only, and a best of today's, as the tasks of the day and the activities
/// whose progress the day clears do.
Progress ProgressOf(Game& game, const TaskTargets& targets, bool today = false);
/// A task's progress: since midnight for the tasks of the day.
Progress ProgressOf(Game& game, const DCTask& row);
/// Daily and activity tasks start afresh each day.
bool IsOfTheDay(const DCTask& row);
/// At midnight the tasks of the day count from nothing again and can be claimed again.
void StartTheDaysTasks(Game& game);
/// Counts a target as reached today at least `value` times, as a task of the day that is finished at once.
void CountTodayAtLeast(Game& game, TaskTargetType type, u32 value);

/// Records a task as claimed, without its reward.
void MarkClaimed(Game& game, u16 taskID);
bool IsClaimed(Game& game, u16 taskID);
/// When an activity is over: the rewards of its daily tasks of `subtype` that were reached and not claimed, in one
/// mail of `trigger`; they count as claimed, and the client is told. Goals that no window claims, such as the immortal
/// rank's achievements, are paid so as soon as they are reached, with their `type`.
void MailUnclaimedGoals(Game& game, TaskSubType subtype, TriggerType trigger, TaskType type = TaskType::Daily);

/// Sets a target that only ever grows, such as the largest single recharge, to at least `value`.
void RecordBest(Game& game, TaskTargetType type, u32 value);

/// Where an offered activity stands on the sandbox's clock. Its window is worked out in days of the server's life
/// whenever the client asks, so the state holds on any day; with a state, the definition's own times are not used.
enum class ActivityState : u8 {
    AsDefined,   // by the times of its definition
    Open,        // since the server's first day, and for a week more
    NotBegun,    // from tomorrow, for a week
    EndingSoon,  // until midnight
    Ended,       // until last night (never, on the server's first day); its rewards can be claimed until tomorrow
};

/// One row of a feature's table of activities.
struct OfferedActivity {
    ActivityState state = ActivityState::Open;
    StDynTaskData definition;
};

/// Offers an activity; call it while the role is set up. Its `targets`, `needCapitals` and `rewards` work at once:
/// it can be bought while it runs and claimed while its rewards can be, as often as `maxCount` allows (once for 0).
void AddActivity(Game& game, StDynTaskData definition, ActivityState state = ActivityState::AsDefined);
/// Offers each activity of a feature's table.
void AddActivities(Game& game, const std::vector<OfferedActivity>& rows);
/// Offers a feature's table of activities to every role.
void OfferActivities(Answers& answers, std::vector<OfferedActivity> rows);

/// Ranks the players of an activity's ranking as they stand at the moment it is sent.
using ActivityRanking = std::function<std::vector<StRankListData>(Game&)>;
/// Gives an offered activity a ranking, drawn afresh for each of its states; nothing when nothing offers it.
void SetActivityRanking(Game& game, DynTaskType type, u8 subtype, ActivityRanking ranking);
/// The definition of an offered activity, as given; null when nothing offers it.
const StDynTaskData* FindOffer(Game& game, DynTaskType type, u8 subtype);
/// When an offered activity's sale ends, as the client counts it down today; 0 when nothing offers it or it has no
/// end to come.
u32 RunningUntil(Game& game, DynTaskType type, u8 subtype);
/// How often an offered activity has been bought or claimed; 0 when nothing offers it.
u32 TimesTaken(Game& game, DynTaskType type, u8 subtype);
/// Tells the client the state of one offered activity, in a message of its own, as the server does when only that one
/// has changed; nothing when nothing offers it.
void SendActivityState(Game& game, DynTaskType type, u8 subtype);
/// Tells the client the state of every offered activity, after something that many targets follow (a recharge).
void SendActivityStates(Game& game);
/// Counts an offered activity as bought once, with its rewards, whatever it costs; false when it is not offered or
/// has been taken as often as it may.
bool HandActivity(Game& game, DynTaskType type, u8 subtype);
/// Records an offered activity as taken once, without its rewards, for a role that is set up with it done; nothing is
/// sent.
void MarkActivityClaimed(Game& game, DynTaskType type, u8 subtype);

}  // namespace ombrix::sandbox
