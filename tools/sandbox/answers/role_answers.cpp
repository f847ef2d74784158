// What a role starts with, as far as no other feature owns it.

#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kVeteranAwaySeconds = 8 * 60 * 60;

void SetUpRole(Game& game) {
    Role& role = game.role();
    role.player.level = 1;
    role.player.createTime = game.now();
    role.player.expeditionAskHp = 100;
    role.SetMoney(MoneyType::Money, 1000);
    role.SetNumerical(NumericalType::PassLevelID, 0, 1);
    role.SetNumerical(NumericalType::FightPower, 0, 120);
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    role.player.level = 120;
    role.player.vipLevel = 6;
    role.player.createTime = game.serverOpenTime();
    role.player.lastLogoutTime = game.now() - kVeteranAwaySeconds;
    for (u8 kind = 0; kind < ToNumber(MoneyType::Max); ++kind) role.SetMoney(MoneyType{kind}, 50'000);
    role.SetMoney(MoneyType::Money, 8'600'000);
    role.SetNumerical(NumericalType::FightPower, 0, 486'200);
    role.SetNumerical(NumericalType::ClientSaveValues, ClientSaveType::HasLogin, 1);
}

}  // namespace

void AddRoleAnswers(Answers& answers) {
    answers.OnBirth(SetUpRole);
    answers.OnVeteran(SetUpVeteran);
}

}  // namespace ombrix::sandbox
