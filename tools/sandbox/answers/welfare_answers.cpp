// Gift packs, opening-server events and the welfare hall.

#include "game/types/task_enums.h"
#include "sandbox/answers.h"
#include "sandbox/progress.h"

namespace ombrix::sandbox {
namespace {

// The main city's activity tabs: that of the login gifts shows their button.
constexpr u8 kLoginGiftTab = 7;

}  // namespace

void AddWelfareAnswers(Answers& answers) {
    OfferActivities(answers, {
        {ActivityState::Open, {.type = DynTaskType::TabType, .subtype = kLoginGiftTab, .name = "Login gifts"}},
    });
}

}  // namespace ombrix::sandbox
