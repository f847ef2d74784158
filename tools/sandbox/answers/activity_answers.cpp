// The activities that features offer through `AddActivity` and `OfferActivities`: their definitions, windows,
// states, rewards and purchases.

#include "engine/core/format.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/server_timer_group.h"
#include "engine/time/timer_group.h"
#include "game/data/cell_formats.h"
#include "game/data/derived_rows.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u8 kTabCount = 8;
constexpr char kNever[] = "o9000";  // The server's 9000th day.
/// Days of the merged server's life: this one never merged, so such a window never comes.
constexpr char kNoDay[] = "m1";
constexpr u32 kOpenDaysAhead = 6;
constexpr u32 kComingDays = 7;

// One offered activity in the role's state. The definition stays as the feature gave it; windows
// that follow from `state` are worked out in DefinitionOf. AddActivity fills the first two members
// by position, so their order matters.
struct Activity {
    StDynTaskData definition;
    ActivityState state = ActivityState::AsDefined;
    u32 takenCount = 0;
    u32 takenTime = 0;
    ActivityRanking ranking;

    // A maxCount of 0 counts as 1 here, so such an activity is used up after one reward, whereas
    // Buy reads 0 as no limit.
    bool isUsedUp() const { return takenCount >= std::max(definition.maxCount, 1u); }
};

using Activities = std::vector<Activity>;

// The first match wins if a type and subtype were added twice. The pointer leads into the role's
// vector, so a later AddActivity may leave it dangling.
Activity* FindActivity(Game& game, DynTaskType type, u8 subtype) {
    for (Activity& activity : game.role().State<Activities>()) {
        if (activity.definition.type == type && activity.definition.subtype == subtype) return &activity;
    }
    return nullptr;
}

std::string Days(u32 first, u32 last) {
    return Format("o{0}-o{1}", first, last);
}

/// The definition as the client gets it today, with the window of its state.
StDynTaskData DefinitionOf(Game& game, const Activity& activity) {
    StDynTaskData definition = activity.definition;
    if (activity.state == ActivityState::AsDefined) return definition;

    // Server days count from 1: on the opening day the difference is 0 and today is 1.
    const u32 today = OmbrixTime::GetDiffDays(game.serverOpenTime(), game.now()) + 1;
    // The calendar texts are cleared because Holds wants both windows to hold, and a date left
    // from the definition would narrow the state's window.
    const auto set = [&](std::string running, std::string rewards) {
        definition.limitServerTime = std::move(running);
        definition.rewardServerTime = std::move(rewards);
        definition.limitTime.clear();
        definition.rewardTime.clear();
    };
    switch (activity.state) {
        // On day 31 an open activity gets "o1-o37" for both windows.
        case ActivityState::Open: set(Days(1, today + kOpenDaysAhead), Days(1, today + kOpenDaysAhead)); break;
        case ActivityState::NotBegun:
            set(Days(today + 1, today + kComingDays), Days(today + 1, today + kComingDays));
            break;
        case ActivityState::EndingSoon: set(Days(1, today), Days(1, today)); break;
        // On day 31 this runs "o1-o30" with rewards "o1-o32": buying is over, while a claim can
        // still go through. On day 1 there is no earlier day, hence kNoDay.
        case ActivityState::Ended: set(today > 1 ? Days(1, today - 1) : kNoDay, Days(1, today + 1)); break;
        case ActivityState::AsDefined: break;
    }
    return definition;
}

/// Whether now lies in a window given as server days and calendar dates; an empty text holds any time.
bool Holds(Game& game, const std::string& serverDays, const std::string& calendar) {
    ServerTimerGroup days;
    TimerGroup dates;
    // A text that does not parse holds no time, unlike an empty one.
    const bool daysHold =
        serverDays.empty() || (days.Parse(serverDays) && days.Contain(game.serverOpenTime(), 0, game.now()));
    return daysHold && (calendar.empty() || (dates.Parse(calendar) && dates.Contain(game.now())));
}

bool IsRunning(Game& game, const Activity& activity) {
    const StDynTaskData definition = DefinitionOf(game, activity);
    return Holds(game, definition.limitServerTime, definition.limitTime);
}

bool IsInRewardTime(Game& game, const Activity& activity) {
    const StDynTaskData definition = DefinitionOf(game, activity);
    return Holds(game, definition.rewardServerTime, definition.rewardTime);
}

/// The client takes an activity that it has not heard of for open, so those that nothing offers are sent as closed.
void SendDefinitions(Game& game, const C2SDynTaskDataMsg&) {
    std::vector<StDynTaskData> definitions;
    for (const Activity& activity : game.role().State<Activities>())
        definitions.push_back(DefinitionOf(game, activity));

    const auto close = [&](DynTaskType type, u8 subtype) {
        if (FindActivity(game, type, subtype)) return;
        definitions.push_back(
            {.type = type, .subtype = subtype, .limitServerTime = kNever, .rewardServerTime = kNever});
    };
    for (u16 type = 1; type <= ToNumber(DynTaskType::TextOnLineGift); ++type) close(DynTaskType{type}, 0);
    // Tabs differ by subtype alone, and the bound is included: subtypes 0 to 8 are covered.
    for (u8 tab = 0; tab <= kTabCount; ++tab) close(DynTaskType::TabType, tab);
    game.Send(S2CDynTaskDataMsg{.datas = CompressFields(ToEnd(definitions))});
}

// Progress is worked out from the targets on each call and not stored with the activity, so a
// status is built right before it is sent. `rewardStatus` tells that no reward is left, not that
// one can be claimed.
StDynTaskStatusData StatusOf(Game& game, const Activity& activity) {
    Progress progress = ProgressOf(game, ParseTaskTargetData(activity.definition.targets), activity.definition.dailyClear);
    return {{.type = activity.definition.type,
             .subtype = activity.definition.subtype,
             .rewardCount = activity.takenCount,
             .completed = progress.completed,
             .rewardStatus = activity.isUsedUp(),
             .progress = std::move(progress.targets),
             .rewardTime = activity.takenTime},
            activity.ranking ? activity.ranking(game) : std::vector<StRankListData>{}};
}

void SendStates(Game& game, const C2SDynTaskStatusMsg&) {
    SendActivityStates(game);
}

// Leaves the checks to its callers, Claim, Buy and HandActivity. The count and time change before
// StatusOf reads them, so the client gets the state after the reward.
void Hand(Game& game, Activity& activity, u32 count) {
    Grant(game, OmbrixDataFunc::FromText(activity.definition.rewards), TriggerType::DynTask, count);
    activity.takenCount += count;
    activity.takenTime = game.now();
    game.Send(S2CDynTaskStatusMsg{{StatusOf(game, activity)}});
}

// Goes by the reward window, so a completed activity can be claimed after it stops running. A
// request that fails a check gets no reply from here.
void Claim(Game& game, const C2SDynTaskRewardMsg& request) {
    Activity* activity = FindActivity(game, request.type, request.subtype);
    if (!activity || activity->isUsedUp() || !IsInRewardTime(game, *activity)) return;
    if (StatusOf(game, *activity).status.completed) Hand(game, *activity, 1);
}

void Buy(Game& game, const C2SDynTaskBuyMsg& request) {
    Activity* offer = FindActivity(game, request.type, request.subtype);
    if (!offer || !IsRunning(game, *offer)) return;
    const StDynTaskData& terms = offer->definition;
    // With a maxCount of 5 and 3 taken, a request for 2 passes and one for 3 is refused whole.
    if (terms.maxCount != 0 && offer->takenCount + request.count > terms.maxCount) return;
    if (Pay(game, OmbrixDataFunc::FromText(terms.needCapitals), TriggerType::DynTask, request.count))
        Hand(game, *offer, request.count);
}

}  // namespace

void AddActivity(Game& game, StDynTaskData definition, ActivityState state) {
    game.role().State<Activities>().push_back({std::move(definition), state});
}

void AddActivities(Game& game, const std::vector<OfferedActivity>& rows) {
    for (const OfferedActivity& row : rows) AddActivity(game, row.definition, row.state);
}

// Only registers a step, which gives each new role its own copy of the rows; AddActivities adds
// them at once to the role in play.
void OfferActivities(Answers& answers, std::vector<OfferedActivity> rows) {
    answers.OnBirth([rows = std::move(rows)](Game& game) { AddActivities(game, rows); });
}

// Has to follow AddActivity, since a ranking for an activity that is not there is dropped.
// StatusOf calls it for each status, so the list can change between sends.
void SetActivityRanking(Game& game, DynTaskType type, u8 subtype, ActivityRanking ranking) {
    if (Activity* activity = FindActivity(game, type, subtype)) activity->ranking = std::move(ranking);
}

// The definition as stored: its windows are not adjusted to the state, as those in RunningUntil
// are. Null if the activity is not offered.
const StDynTaskData* FindOffer(Game& game, DynTaskType type, u8 subtype) {
    const Activity* activity = FindActivity(game, type, subtype);
    return activity ? &activity->definition : nullptr;
}

// Looks at the server-day window alone, after the state has been applied. 0 stands for an activity
// not offered, or a window text that does not parse.
u32 RunningUntil(Game& game, DynTaskType type, u8 subtype) {
    const Activity* activity = FindActivity(game, type, subtype);
    if (!activity) return 0;
    ServerTimerGroup days;
    if (!days.Parse(DefinitionOf(game, *activity).limitServerTime)) return 0;
    return days.GetNextTimeSpan(game.serverOpenTime(), 0, game.now()).end;
}

u32 TimesTaken(Game& game, DynTaskType type, u8 subtype) {
    const Activity* activity = FindActivity(game, type, subtype);
    return activity ? activity->takenCount : 0;
}

void SendActivityState(Game& game, DynTaskType type, u8 subtype) {
    if (const Activity* activity = FindActivity(game, type, subtype)) {
        game.Send(S2CDynTaskStatusMsg{{StatusOf(game, *activity)}});
    }
}

void SendActivityStates(Game& game) {
    S2CDynTaskStatusMsg message;
    for (const Activity& activity : game.role().State<Activities>()) message.datas.push_back(StatusOf(game, activity));
    game.Send(std::move(message));
}

// The caller judges whether the reward is earned: neither targets nor windows are checked, only
// whether a reward is left. False means nothing was granted.
bool HandActivity(Game& game, DynTaskType type, u8 subtype) {
    Activity* activity = FindActivity(game, type, subtype);
    if (!activity || activity->isUsedUp()) return false;
    Hand(game, *activity, 1);
    return true;
}

// Counts the claim without granting the reward or sending anything, which suits set-up, where
// nothing is sent.
void MarkActivityClaimed(Game& game, DynTaskType type, u8 subtype) {
    if (Activity* activity = FindActivity(game, type, subtype); activity && !activity->isUsedUp()) {
        ++activity->takenCount;
        activity->takenTime = game.now();
    }
}

namespace {

/// Whether an activity asks for days logged in, which a new day counts on.
bool CountsLoginDays(const Activity& activity) {
    return std::ranges::any_of(ParseTaskTargetData(activity.definition.targets), [](const auto& target) {
        return static_cast<TaskTargetType>(target.first >> 24) == TaskTargetType::LoginDay;
    });
}

/// An activity whose progress the day clears can be taken again, and starts its targets again; one that counts
/// login days has one more. The client hears of each in a message of its own, as of one activity that has changed,
/// so that a window open on it redraws.
void StartTheDay(Game& game) {
    for (Activity& activity : game.role().State<Activities>()) {
        if (activity.definition.dailyClear) {
            // Reset before the send below, whose status would otherwise still show the claims of
            // the day before.
            activity.takenCount = 0;
            activity.takenTime = 0;
        } else if (!CountsLoginDays(activity)) {
            continue;
        }
        game.Send(S2CDynTaskStatusMsg{{StatusOf(game, activity)}});
    }
}

}  // namespace

void AddActivityAnswers(Answers& answers) {
    answers.OnNewDay(StartTheDay);
    answers.On<C2SDynTaskDataMsg>(SendDefinitions);
    answers.On<C2SDynTaskStatusMsg>(SendStates);
    // Claim has to run before another feature's answer to this request that reads TimesTaken, as
    // GatherPiece does; the order of the features decides it.
    answers.On<C2SDynTaskRewardMsg>(Claim);
    answers.On<C2SDynTaskBuyMsg>(Buy);
}

}  // namespace ombrix::sandbox
