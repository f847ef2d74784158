// Malls, money exchange, recharge, VIP and the recharge events.

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

constexpr u64 kIncomeHours = 12;
constexpr u16 kCoinVoucher = 23200;
constexpr u32 kVeteranVouchers = 3;

/// One exchange a call: the voucher, or the diamonds in its place, for twelve hours of the stage's coin income.
void ExchangeMoney(Game& game, const C2SUpdateNumericalMsg&) {
    const Role& role = game.role();
    const auto vip = DataConfigExtraFactory::GetVipEx(VIPLevel, role.player.vipLevel);
    const u32 allowed = vip ? vip->privileges.Get(PrivilegeType::MoneyExchangeCount) : 0;
    if (role.GetNumerical(MiscNumerical, MiscType::ExchangeMoneyCount) >= allowed) return;

    const auto stage = static_cast<u16>(role.GetNumerical(PassLevelID));
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(SceneRuleType::PassLevel), stage);
    const ConfigCapital* income = rule ? rule->hourIncomes.GetCapital() : nullptr;
    const auto terms = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::ChangeMoneyID), ConfigType::Capital);
    const ConfigCapital* material = terms.GetCapital(0);
    const ConfigCapital* substitute = terms.GetCapital(1);
    if (!income || !material) return;
    if (!TakeAmount(game, AmountOf(*material), TriggerType::ChangeMoney) &&
        !(substitute && TakeAmount(game, AmountOf(*substitute), TriggerType::ChangeMoney))) {
        return;
    }
    GiveAmount(game, AmountOf(*income, kIncomeHours), TriggerType::ChangeMoney);
    game.AddNumerical(MiscNumerical, MiscType::ExchangeMoneyCount, 1, TriggerType::ChangeMoney);
}

void StockVeteran(Game& game) {
    GrantItem(game, kCoinVoucher, kVeteranVouchers);
}

}  // namespace

void AddShopsAnswers(Answers& answers) {
    answers.OnVeteran(StockVeteran);
    answers.OnNumerical(MiscNumerical, MiscType::ExchangeMoneyCount, ExchangeMoney);
}

}  // namespace ombrix::sandbox
