// The activities that features offer through `AddActivity`: their definitions, states, rewards and purchases.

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

struct Activity {
    StDynTaskData definition;
    u32 takenCount = 0;
    u32 takenTime = 0;

    bool isUsedUp() const { return takenCount >= std::max(definition.maxCount, 1u); }
};

using Activities = std::vector<Activity>;

Activity* FindActivity(Game& game, DynTaskType type, u8 subtype) {
    for (Activity& activity : game.role().State<Activities>()) {
        if (activity.definition.type == type && activity.definition.subtype == subtype) return &activity;
    }
    return nullptr;
}

/// The client takes an activity that it has not heard of for open, so those that nothing offers are sent as closed.
void SendDefinitions(Game& game, const C2SDynTaskDataMsg&) {
    std::vector<StDynTaskData> definitions;
    for (const Activity& activity : game.role().State<Activities>()) definitions.push_back(activity.definition);

    const auto close = [&](DynTaskType type, u8 subtype) {
        if (FindActivity(game, type, subtype)) return;
        definitions.push_back(
            {.type = type, .subtype = subtype, .limitServerTime = kNever, .rewardServerTime = kNever});
    };
    for (u16 type = 1; type <= ToNumber(DynTaskType::TextOnLineGift); ++type) close(DynTaskType{type}, 0);
    for (u8 tab = 0; tab <= kTabCount; ++tab) close(DynTaskType::TabType, tab);
    game.Send(S2CDynTaskDataMsg{.datas = CompressFields(ToEnd(definitions))});
}

StDynTaskStatusData StatusOf(Game& game, const Activity& activity) {
    Progress progress = ProgressOf(game, ParseTaskTargetData(activity.definition.targets));
    return {{.type = activity.definition.type,
             .subtype = activity.definition.subtype,
             .rewardCount = activity.takenCount,
             .completed = progress.completed,
             .rewardStatus = activity.isUsedUp(),
             .progress = std::move(progress.targets),
             .rewardTime = activity.takenTime}};
}

void SendStates(Game& game, const C2SDynTaskStatusMsg&) {
    S2CDynTaskStatusMsg message;
    for (const Activity& activity : game.role().State<Activities>()) message.datas.push_back(StatusOf(game, activity));
    game.Send(std::move(message));
}

void Hand(Game& game, Activity& activity, u32 count) {
    Grant(game, OmbrixDataFunc::FromText(activity.definition.rewards), TriggerType::DynTask, count);
    activity.takenCount += count;
    activity.takenTime = game.now();
    game.Send(S2CDynTaskStatusMsg{{StatusOf(game, activity)}});
}

void Claim(Game& game, const C2SDynTaskRewardMsg& request) {
    Activity* activity = FindActivity(game, request.type, request.subtype);
    if (activity && !activity->isUsedUp() && StatusOf(game, *activity).status.completed) Hand(game, *activity, 1);
}

void Buy(Game& game, const C2SDynTaskBuyMsg& request) {
    Activity* offer = FindActivity(game, request.type, request.subtype);
    if (!offer) return;
    const StDynTaskData& terms = offer->definition;
    if (terms.maxCount != 0 && offer->takenCount + request.count > terms.maxCount) return;
    if (Pay(game, OmbrixDataFunc::FromText(terms.needCapitals), TriggerType::DynTask, request.count))
        Hand(game, *offer, request.count);
}

}  // namespace

void AddActivity(Game& game, StDynTaskData definition) {
    game.role().State<Activities>().push_back({std::move(definition)});
}

void AddActivityAnswers(Answers& answers) {
    answers.On<C2SDynTaskDataMsg>(SendDefinitions);
    answers.On<C2SDynTaskStatusMsg>(SendStates);
    answers.On<C2SDynTaskRewardMsg>(Claim);
    answers.On<C2SDynTaskBuyMsg>(Buy);
}

}  // namespace ombrix::sandbox
