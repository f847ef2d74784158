// Gift packs, opening-server events and the welfare hall.

#include "game/types/task_enums.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {
namespace {

using enum DynTaskType;

// The main city's activity tabs: that of the login gifts shows their button.
constexpr u8 kLoginGiftTab = 7;
// What the veteran has spent online today, for the test server's online gifts.
constexpr u32 kVeteranOnlineSeconds = 40 * 60;
// How often the time online is counted and told, as the online gifts follow it.
constexpr u32 kOnlineTickSeconds = 60;
constexpr u8 kOnlineGifts = 4;

struct OnlineClock {
    u32 countedUntil = 0;  ///< until when it has been counted; 0 before the first login
};

// Every role's time online grows while it plays; each login starts counting afresh from its own moment.
void StartCounting(Game& game) {
    game.role().State<OnlineClock>().countedUntil = game.now();
}

void CountOnlineTime(Game& game) {
    u32& countedUntil = game.role().State<OnlineClock>().countedUntil;
    if (countedUntil == 0 || game.now() < countedUntil + kOnlineTickSeconds) return;
    CountDeed(game, TaskTargetType::OnlineTime, game.now() - countedUntil);
    countedUntil = game.now();
    for (u8 subtype = 1; subtype <= kOnlineGifts; ++subtype) SendActivityState(game, TextOnLineGift, subtype);
}

StDynTaskData Gift(DynTaskType type, u8 subtype, std::string name, std::string targets, std::string rewards) {
    return {.type = type, .subtype = subtype, .name = std::move(name), .targets = std::move(targets),
            .rewards = std::move(rewards)};
}

}  // namespace

void AddGiftPacksAnswers(Answers& answers);
void AddOpenServerAnswers(Answers& answers);
void AddWelfareHallAnswers(Answers& answers);
void AddGrowthGiftsAnswers(Answers& answers);

void AddWelfareAnswers(Answers& answers) {
    AddGiftPacksAnswers(answers);
    AddOpenServerAnswers(answers);
    AddWelfareHallAnswers(answers);
    AddGrowthGiftsAnswers(answers);
    // Targets: 3 is the login day, 86 the time online in seconds; $0 is coins, $2 bound diamonds.
    OfferActivities(answers, {
        {ActivityState::Open, {.type = TabType, .subtype = kLoginGiftTab, .name = "Login gifts"}},
        {ActivityState::Open, {.type = TextLoginGift, .subtype = 0, .name = "Test server login gifts"}},
        {ActivityState::Open, Gift(TextLoginGift, 1, "First login", "3|=1", "$2|100;1001|5")},
        {ActivityState::Open, Gift(TextLoginGift, 2, "Second day", "3|=2", "$2|200;1011|5")},
        {ActivityState::Open, Gift(TextLoginGift, 3, "Third day", "3|=3", "$2|300;1001|10")},
        {ActivityState::Open, {.type = TextOnLineGift, .subtype = 0, .name = "Test server online gifts"}},
        {ActivityState::Open, Gift(TextOnLineGift, 1, "Online 10 minutes", "86|=600", "$0|20000")},
        {ActivityState::Open, Gift(TextOnLineGift, 2, "Online 30 minutes", "86|=1800", "$0|50000;1001|3")},
        {ActivityState::Open, Gift(TextOnLineGift, 3, "Online 1 hour", "86|=3600", "$2|150")},
        {ActivityState::Open, Gift(TextOnLineGift, 4, "Online 2 hours", "86|=7200", "$2|300")},
    });
    answers.OnVeteran([](Game& game) { RecordBest(game, TaskTargetType::OnlineTime, kVeteranOnlineSeconds); });
    answers.OnEnter(StartCounting);
    answers.OnUpdate(CountOnlineTime);
}

}  // namespace ombrix::sandbox
