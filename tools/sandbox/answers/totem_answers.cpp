// Totem levels and the array. Spirits and breath grow by the general rule.

#include "game/data/data_config_extra_factory.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr TriggerType kTrigger = TriggerType::NumericalUp;
constexpr u32 kExpPerStep = 10;
constexpr u16 kFirstMaterial = 1301;
constexpr u16 kLastMaterial = 1304;
constexpr u32 kFirstPosition = 100;

const DCNumericalEx* NextRow(Game& game, u16 totem) {
    return GrowthRow(TotemLevel, totem, game.role().GetNumerical(TotemLevel, totem) + 1);
}

void LevelUp(Game& game, u16 totem) {
    game.SetNumerical(TotemExp, totem, 0, kTrigger);
    game.AddNumerical(TotemLevel, totem, 1, kTrigger);
}

/// False when the step cannot be paid, or the totem waits for a breakthrough.
bool Feed(Game& game, u16 totem) {
    const DCNumericalEx* next = NextRow(game, totem);
    if (!next) return false;
    const u64 level = game.role().GetNumerical(TotemLevel, totem);
    const bool needsBreakthrough = DataConfigFactory::GetNumerical(TotemLevel, totem, level + 1)->stage != 0;
    const u64 exp = game.role().GetNumerical(TotemExp, totem);
    const u32 need = next->needValues.GetCapital()->count;
    if ((needsBreakthrough && exp > need) || !Pay(game, next->materials, kTrigger)) return false;

    game.AddNumerical(TotemUpgradeCount, totem, 1, kTrigger);
    game.AddNumerical(TotemExp, totem, kExpPerStep, kTrigger);
    if (!needsBreakthrough && exp + kExpPerStep >= need) LevelUp(game, totem);
    return true;
}

/// The value is a number of steps, or 0 to activate or break through.
void RaiseTotem(Game& game, const C2SUpdateNumericalMsg& request) {
    const u16 totem = request.subtype;
    const DCNumericalEx* next = NextRow(game, totem);
    if (request.value == 0 && next && Pay(game, next->needNumerical, kTrigger)) LevelUp(game, totem);
    for (u32 step = 0; step < request.value; ++step) {
        if (!Feed(game, totem)) break;
    }
    game.SetNumerical(ClientUseUpdate, TotemLevel, 0);
}

void ChangeArray(Game& game, const C2SUpdateNumericalMsg& request) {
    if (request.subtype == 0) {
        Advance(game, TotemZhenWeiCount, 0);
    } else {
        game.SetNumerical(TotemZhenWeiCount, request.subtype, request.value);
    }
}

/// Three totems in the array, one fit to join them, and one that is too weak.
void SetUpVeteran(Game& game) {
    Role& role = game.role();
    for (u32 totem = 1; const u32 level : {39, 32, 31, 30, 12}) {
        role.SetNumerical(TotemLevel, totem, level);
        role.SetNumerical(TotemZhenLingLevel, totem, level / 10);
        role.SetNumerical(TotemZhenQiLevel, totem, level / 10);
        ++totem;
    }
    role.SetNumerical(TotemZhenWeiCount, 0, 3);
    for (const u32 position : {0, 1, 2}) role.SetNumerical(TotemZhenWeiCount, kFirstPosition + position, position + 1);
    for (u16 material = kFirstMaterial; material <= kLastMaterial; ++material) GrantItem(game, material, 200);
}

}  // namespace

void AddTotemAnswers(Answers& answers) {
    answers.OnVeteran(SetUpVeteran);
    answers.OnNumerical(TotemLevel, RaiseTotem);
    answers.OnNumerical(TotemZhenWeiCount, ChangeArray);
}

}  // namespace ombrix::sandbox
