// The peach festival: watering the peach tree with free and paid picks, which grows the tree and brings its fruit,
// the picking tasks that the watering completes, and the peach exchange.

#include <vector>

#include "engine/core/format.h"
#include "game/data/game_constant.h"
#include "game/net/messages/item_messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"
#include "sandbox/role.h"

namespace ombrix::sandbox {
namespace {

using enum DynTaskType;
constexpr NumericalType MiscNumerical = NumericalType::MiscNumerical;
constexpr NumericalType DynTaskNumerical = NumericalType::DynTaskNumerical;
using enum ActivityState;

constexpr MiscType kPicks = MiscType::PeentoTreasure;
constexpr u16 kPickConfig = 128;
constexpr u32 kTenPicks = 10;
// The main city's activity tab of the festival, which shows its button.
constexpr u8 kPeachTab = 5;
constexpr u8 kProgress = 100;
/// The tree's growth, kept under the first edition's draw type.
constexpr Subtype kGrowth = ToNumber(PeachWaterTreasure);
constexpr TaskTargetType kWatered = TaskTargetType::PersonalDynValue;
constexpr u16 kFlatPeach = 24250;
constexpr u16 kHoneyPeach = 24251;
constexpr u16 kBlossom = 24253;

struct Orchard {
    u64 picked = 0;
};

/// A pick: free while the day's free picks last, else paid. Each waters the tree once, or ten times, and brings as
/// much fruit in one batch; the picking tasks that count the waterings follow.
void Pick(Game& game, const C2SUpdateNumericalMsg& request) {
    const auto button = static_cast<TreasureBtnType>(request.value);
    if (button != TreasureBtnType::Once && button != TreasureBtnType::Multiple) return;
    Role& role = game.role();
    const u64 picks = role.GetNumerical(MiscNumerical, kPicks);
    const bool free = button == TreasureBtnType::Once && picks < GameConstant::GetValue(ConstantType::PanTaoFreeCount);
    const ConfigCapital* cost = DrawPrice(request.subtype, request.value);
    const std::vector<u16> fruit = PoolItems(kPickConfig);
    if (!cost || fruit.empty() || (!free && !TakeAmount(game, AmountOf(*cost), TriggerType::Treasure))) return;

    const u32 waterings = button == TreasureBtnType::Multiple ? kTenPicks : 1;
    const TriggerType trigger = waterings == kTenPicks ? TriggerType::TreasureTen : TriggerType::Treasure;
    if (button == TreasureBtnType::Once) game.SetNumerical(MiscNumerical, kPicks, picks + 1, trigger);
    game.Send(S2CTriggerNotifyMsg{trigger, false});
    u64& picked = role.State<Orchard>().picked;
    for (u32 watering = 0; watering < waterings; ++watering) GrantItem(game, fruit[picked++ % fruit.size()], 1, trigger);
    game.Send(S2CTriggerNotifyMsg{trigger, true});

    game.SetNumerical(DynTaskNumerical, kGrowth, role.GetNumerical(DynTaskNumerical, kGrowth) + waterings);
    CountDeed(game, kWatered, waterings);
    for (u8 subtype = 1; FindOffer(game, SaucerPeachWater, subtype); ++subtype) {
        SendActivityState(game, SaucerPeachWater, subtype);
    }
}

/// The picking tab asks for the tree's growth.
void SendGrowth(Game& game, const C2SUpdateNumericalMsg&) {
    game.SetNumerical(DynTaskNumerical, kGrowth, game.role().GetNumerical(DynTaskNumerical, kGrowth));
}

StDynTaskData Task(DynTaskType type, u8 subtype, u32 kind, u32 waterings, std::string rewards) {
    const std::string times = waterings == 1 ? "once" : Format("{0} times", waterings);
    return {.type = type,
            .subtype = subtype,
            .name = "Water " + times,
            .targets = Format("{0}|={1}", ToNumber(kWatered), waterings),
            .rewards = std::move(rewards),
            .maxCount = 1,
            .icon = std::to_string(kind),
            // The client fills in the count so far.
            .desc = "Water the peach tree " + times + " ({0}/" + std::to_string(waterings) + ")"};
}

StDynTaskData Exchange(DynTaskType type, u8 subtype, std::string needs, std::string rewards, u32 times) {
    return {.type = type,
            .subtype = subtype,
            .name = "Peach exchange",
            .needCapitals = std::move(needs),
            .rewards = std::move(rewards),
            .maxCount = times,
            .desc = "Exchanges left: {0}"};
}

std::vector<OfferedActivity> Festival() {
    constexpr char kKinds[] = "Flat Peach;Honey Peach;Celestial Peach";
    return {
        {Open, {.type = TabType, .subtype = kPeachTab, .name = "Peach festival"}},
        {Open, {.type = PeachWaterTreasure, .subtype = 0, .name = "Water the peach tree"}},
        {Open, {.type = SaucerPeachWater, .subtype = 0, .name = "Peach picking", .desc = kKinds}},
        {Open, {.type = SaucerPeachWater, .subtype = kProgress, .name = "The tree's growth",
                .targets = Format("{0}|=100", ToNumber(kWatered))}},
        {Open, Task(SaucerPeachWater, 1, 1, 1, "24250|5;$0|5000")},
        {Open, Task(SaucerPeachWater, 2, 1, 10, "24250|10;$0|20000")},
        {Open, Task(SaucerPeachWater, 3, 2, 20, "24251|3")},
        {Open, Task(SaucerPeachWater, 4, 2, 40, "24251|6")},
        {Open, Task(SaucerPeachWater, 5, 3, 60, "24252|1")},
        {Open, Task(SaucerPeachWater, 6, 3, 100, "24252|2;24256|1")},
        {Open, {.type = PeachWarterExchange, .subtype = 0, .name = "Peach exchange"}},
        {Open, Exchange(PeachWarterExchange, 1, "24250|10", "24251|1", 5)},
        {Open, Exchange(PeachWarterExchange, 2, "24251|5;24253|20", "24252|1", 3)},
        {Open, Exchange(PeachWarterExchange, 3, "24250|20;24251|10;24253|30", "24256|1", 1)},
        {Open, Exchange(PeachWarterExchange, 4, "24252|1", "24254|1", 2)},
        // The second edition comes after the first.
        {NotBegun, {.type = PeachTreasure, .subtype = 0, .name = "Peach picking festival"}},
        {NotBegun, {.type = SaucerPeachReward, .subtype = 0, .name = "Peach picking", .desc = kKinds}},
        {NotBegun, {.type = SaucerPeachReward, .subtype = kProgress, .name = "The tree's growth",
                    .targets = Format("{0}|=200", ToNumber(kWatered))}},
        {NotBegun, Task(SaucerPeachReward, 1, 1, 20, "24250|20")},
        {NotBegun, Task(SaucerPeachReward, 2, 3, 200, "24252|3")},
        {NotBegun, {.type = PeachExchange, .subtype = 0, .name = "Peach exchange"}},
        {NotBegun, Exchange(PeachExchange, 1, "24251|10", "24252|1", 3)},
    };
}

}  // namespace

void AddPeachAnswers(Answers& answers) {
    OfferActivities(answers, Festival());
    answers.OnNumerical(MiscNumerical, ToNumber(kPicks), Pick);
    answers.OnNumerical(DynTaskNumerical, ToNumber(PeachWaterTreasure), SendGrowth);
    answers.OnNumerical(DynTaskNumerical, ToNumber(PeachTreasure), SendGrowth);
    // The veteran has watered the tree before and kept some fruit and blossoms for the exchange.
    answers.OnVeteran([](Game& game) {
        game.role().SetNumerical(DynTaskNumerical, kGrowth, 8);
        CountDeed(game, kWatered, 8);
        GrantItem(game, kFlatPeach, 25);
        GrantItem(game, kHoneyPeach, 4);
        GrantItem(game, kBlossom, 30);
    });
}

}  // namespace ombrix::sandbox
