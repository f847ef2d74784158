// The god beast's coming: goals for the diamonds spent while the beast walks the land, each with rewards to claim, and
// the bells that tame it. The taming itself is drawn with the treasure hunt's draws.

#include <utility>

#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {
namespace {

constexpr DynTaskType kEvent = DynTaskType::GodBeastComing;
constexpr u16 kTamingBell = 24350;
constexpr u32 kVeteranBells = 3;
constexpr u32 kVeteranSpent = 1'280;

/// The diamonds held after the last request, to see what the next one spends.
struct Purse {
    u64 diamonds = 0;
    bool watching = false;
};

u32 Spent(Game& game) {
    return static_cast<u32>(game.role().GetNumerical(NumericalType::CounsumeMoney, ToNumber(kEvent)));
}

/// The event runs from the server's first day on, so every diamond spent counts toward its goals.
void CountSpending(Game& game) {
    Purse& purse = game.role().State<Purse>();
    const u64 diamonds = game.role().GetMoney(MoneyType::Diamond);
    const u64 before = std::exchange(purse.diamonds, diamonds);
    if (!purse.watching || diamonds >= before) return;
    const auto spent = static_cast<u32>(before - diamonds);
    CountDeed(game, TaskTargetType::Consume, spent);
    game.SetNumerical(NumericalType::CounsumeMoney, ToNumber(kEvent), Spent(game) + spent);
    for (u8 goal = 1; FindOffer(game, kEvent, goal); ++goal) SendActivityState(game, kEvent, goal);
}

}  // namespace

void AddGodBeastAnswers(Answers& answers) {
    using enum ActivityState;
    OfferActivities(answers, {
        // Open from the level at which the beast's own screen opens.
        {Open, {.type = kEvent, .subtype = 0, .name = "God beast descends", .needNumerical = "#1|55"}},
        {Open, {.type = kEvent, .subtype = 1, .name = "Spend 300 diamonds", .manual = true, .targets = "67|=300",
                .rewards = "24350|1;$0|20000", .maxCount = 1}},
        {Open, {.type = kEvent, .subtype = 2, .name = "Spend 1,000 diamonds", .manual = true, .targets = "67|=1000",
                .rewards = "24350|2;24355|5", .maxCount = 1}},
        {Open, {.type = kEvent, .subtype = 3, .name = "Spend 3,000 diamonds", .manual = true, .targets = "67|=3000",
                .rewards = "24350|3;24354|2;1005|2", .maxCount = 1}},
        {Open, {.type = kEvent, .subtype = 4, .name = "Spend 8,000 diamonds", .manual = true, .targets = "67|=8000",
                .rewards = "24350|5;24352|1;24353|2", .maxCount = 1}},
    });
    // A veteran has spent some diamonds since the beast came, and holds a few bells.
    answers.OnVeteran([](Game& game) {
        game.role().SetNumerical(NumericalType::CounsumeMoney, ToNumber(kEvent), kVeteranSpent);
        CountDeed(game, TaskTargetType::Consume, kVeteranSpent);
        GrantItem(game, kTamingBell, kVeteranBells);
    });
    answers.OnEnter([](Game& game) {
        game.role().State<Purse>() = {game.role().GetMoney(MoneyType::Diamond), true};
    });
    answers.OnSettle(CountSpending);
}

}  // namespace ombrix::sandbox
