// What a role starts with, as far as no other feature owns it; its level and its name.

#include "engine/time/ombrix_time.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u32 kVeteranAwaySeconds = 8 * 60 * 60;

void SetUpRole(Game& game) {
    Role& role = game.role();
    role.player.level = 1;
    role.player.createTime = game.now();
    role.player.expeditionAskHp = 100;
    role.SetMoney(MoneyType::Money, 0);
    role.SetNumerical(NumericalType::BackpackGridCount, 0, GameConstant::GetValue(ConstantType::EquipBackpackCount));
    role.SetNumerical(NumericalType::MiscNumerical, MiscType::OpenServerDay, game.DayNumberSince(game.serverOpenTime()));
    if (const DCBirthEx* birth = DataConfigExtraFactory::GetBirthEx(role.player.job))
        Grant(game, birth->capitals, TriggerType::Birth);
}

void SetUpVeteran(Game& game) {
    Role& role = game.role();
    role.player.level = 120;
    role.player.exp = 40'000;
    role.player.vipLevel = 6;
    role.player.vipExp = 12'800;
    role.player.createTime = game.serverOpenTime();
    role.player.lastLogoutTime = game.now() - kVeteranAwaySeconds;
    for (u8 kind = 0; kind < ToNumber(MoneyType::Max); ++kind) role.SetMoney(MoneyType{kind}, 50'000);
    role.SetMoney(MoneyType::Money, 8'600'000);
    role.SetNumerical(NumericalType::ClientSaveValues, ClientSaveType::HasLogin, 1);
}

/// Spends experience on as many levels as it pays for, up to `limit`; a level costs the experience of its own row,
/// which is what the bar shows as the need.
void LevelUp(Game& game, u32 limit) {
    u32 level = game.role().player.level;
    u64 exp = game.role().player.exp;
    for (; level < limit; ++level) {
        const DCLevelUp* next = DataConfigFactory::GetLevelUp(level + 1);
        if (!next || exp < next->exp) break;
        exp -= next->exp;
    }
    if (level == game.role().player.level) return;
    game.SetNumerical(NumericalType::Level, 0, level);
    game.SetNumerical(NumericalType::Exp, 0, exp);
}

/// Paid with the card that the request names, else with diamonds.
void Rename(Game& game, const C2SChangePlayerNameMsg& request) {
    StCapitalData price{.type = CapitalType::Money,
                        .subType = ToNumber(MoneyType::Diamond),
                        .count = GameConstant::GetValue(ConstantType::ChangeNamePrice)};
    if (const StItemData* card = game.role().FindItem(request.sn))
        price = {.type = CapitalType::Item, .id = card->id, .count = 1};
    if (!TakeAmount(game, price, TriggerType::ChangeName)) return;
    game.role().player.name = request.name;
    game.Send(S2CChangeNameMsg{request.name});
}

}  // namespace

void AddRoleAnswers(Answers& answers) {
    answers.OnBirth(SetUpRole);
    answers.OnVeteran(SetUpVeteran);
    answers.OnNewDay([](Game& game) {
        game.ResetNumerical(NumericalType::MiscNumerical, MiscType::OpenServerDay, game.DayNumberSince(game.serverOpenTime()));
    });
    answers.OnSettle(
        [](Game& game) { LevelUp(game, GameConstant::GetValue(ConstantType::AutoUpgradePlayerMaxLevel)); });
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::UpgradePlayerLevel,
                        [](Game& game, const auto&) { LevelUp(game, game.role().player.level + 1u); });
    answers.On<C2SChangePlayerNameMsg>(Rename);
}

}  // namespace ombrix::sandbox
