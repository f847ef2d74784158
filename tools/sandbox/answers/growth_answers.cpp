// Every numerical request that no other feature knows is a step of growth; and the lines and companions to begin with.

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// This number also serves as the ShowSkin value of each line but XuanNvLevel, so changing it
// changes the skin shown too.
constexpr u32 kVeteranLineLevel = 3;
constexpr u32 kVeteranCompanionLevel = 5;
constexpr std::array<u16, 3> kVeteranPets{301, 303, 304};
constexpr u16 kVeteranCompanion = 401;

/// Each starts at level 1 when its function opens.
constexpr std::pair<OpenFuncType, NumericalType> kLines[]{
    {OpenFuncType::Mount, MountLevel},         {OpenFuncType::Wing, WingLevel},
    {OpenFuncType::GodWeapon, GodWeaponLevel}, {OpenFuncType::Guarding, GuardingLevel},
    {OpenFuncType::FaZhen, FaZhenLevel},       {OpenFuncType::XianWei, XianWeiLevel},
    {OpenFuncType::TongLing, TongLingLevel},   {OpenFuncType::ShouHun, ShouHunLevel},
    {OpenFuncType::XuanNv, XuanNvLevel},       {OpenFuncType::HuaNian, HuaNianLevel},
    {OpenFuncType::LingQi, LingQiLevel},
};

void GiveFirstPet(Game& game) {
    const u32 pet = GameConstant::GetValue(ConstantType::BirthPetID);
    game.role().SetNumerical(PetLevel, pet, 1);
    // The setting is keyed by the kind of companion and holds the id of the chosen one, so pets
    // and XianLvLevel companions each have their own entry.
    game.role().SetNumerical(BattleInSetting1, PetLevel, pet);
}

// Lines keep their level under subtype 0. Leaving them at 3 makes StartOpenedLines pass over them,
// so it can't set them back to 1.
void SetUpVeteran(Game& game) {
    Role& role = game.role();
    for (const auto& [function, line] : kLines) {
        role.SetNumerical(line, 0, kVeteranLineLevel);
        role.SetNumerical(ShowSkin, line,
                          line == XuanNvLevel ? GameConstant::GetValue(ConstantType::XuanNvID) : kVeteranLineLevel);
    }
    // Pets share one type with the pet's id as subtype: 301, 303 and 304 become three entries at
    // level 5. None is chosen for battle here.
    for (const u16 pet : kVeteranPets) role.SetNumerical(PetLevel, pet, kVeteranCompanionLevel);
    role.SetNumerical(XianLvLevel, kVeteranCompanion, kVeteranCompanionLevel);
    role.SetNumerical(BattleInSetting1, XianLvLevel, kVeteranCompanion);
}

void StartOpenedLines(Game& game) {
    for (const auto& [function, line] : kLines) {
        // A level of 0 means not started. This test lets the function run at every settle without
        // resetting a line that has grown.
        if (game.role().GetNumerical(line) != 0) continue;
        const DCOpenFuncEx* terms = DataConfigExtraFactory::GetOpenFuncEx(function);
        // The function's needs are only tested, with no payment made here; a function without
        // terms never starts its line.
        if (terms && CanPay(game.role(), terms->needNumerical)) game.SetNumerical(line, 0, 1);
    }
}

void TakeStep(Game& game, const C2SUpdateNumericalMsg& request) {
    // A step that fails ends here, so no redraw is signalled for it.
    if (!Advance(game, request.type, request.subtype)) return;
    game.SetNumerical(ClientUseUpdate, request.type, 0);  // On this the pages of that type redraw.
}

}  // namespace

void AddGrowthAnswers(Answers& answers) {
    answers.OnBirth(GiveFirstPet);
    answers.OnVeteran(SetUpVeteran);
    answers.OnSettle(StartOpenedLines);
    answers.OnSettle(UpdateFightPower);
    answers.OnOtherNumericals(TakeStep);
}

}  // namespace ombrix::sandbox
