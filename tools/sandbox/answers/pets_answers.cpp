// Pets and the saintess. Pet levels grow by the general rule; aptitude has one row for its whole line.

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr TriggerType kTrigger = TriggerType::NumericalUp;
constexpr u32 kExpPerStep = 10;
constexpr u16 kAptitudePearl = 20000;
constexpr u32 kVeteranPearls = 30;

/// One training: experience first, and a level whenever a level's worth is full, up to the line's top.
void TrainAptitude(Game& game, const C2SUpdateNumericalMsg& request) {
    const u16 pet = request.subtype;
    const DCNumerical* top = DataConfigFactory::GetNumerical(PetAptitudeLevel, pet, 1);
    const DCNumericalEx* line = DataConfigExtraFactory::GetNumericalEx(PetAptitudeLevel, pet, 1);
    const u64 level = game.role().GetNumerical(PetAptitudeLevel, pet);
    if (!top || !line || level >= top->stage || !Pay(game, line->materials, kTrigger)) return;

    const ConfigCapital* need = line->needValues.GetCapital();
    const u64 exp = game.role().GetNumerical(PetAptitudeExp, pet) + kExpPerStep;
    const bool isFull = need && exp >= need->count.value;
    game.SetNumerical(PetAptitudeExp, pet, isFull ? exp - need->count.value : exp, kTrigger);
    if (isFull) game.SetNumerical(PetAptitudeLevel, pet, level + 1, kTrigger);
    game.SetNumerical(ClientUseUpdate, ToNumber(PetAptitudeLevel), 0);
}

void StockVeteran(Game& game) {
    GrantItem(game, kAptitudePearl, kVeteranPearls);
}

}  // namespace

void AddPetsAnswers(Answers& answers) {
    answers.OnVeteran(StockVeteran);
    answers.OnNumerical(PetAptitudeLevel, TrainAptitude);
}

}  // namespace ombrix::sandbox
