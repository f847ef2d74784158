// Malls, money exchange, recharge, VIP and the recharge events.

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using enum NumericalType;

// Multiplies the stage's hourly coin income: at 5,000 an hour, one exchange gives 60,000.
constexpr u64 kIncomeHours = 12;
constexpr u16 kCoinVoucher = 23200;
constexpr u32 kVeteranVouchers = 3;

/// One exchange a call: the voucher, or the diamonds in its place, for twelve hours of the stage's coin income.
void ExchangeMoney(Game& game, const C2SUpdateNumericalMsg&) {
    const Role& role = game.role();
    const auto vip = DataConfigExtraFactory::GetVipEx(VIPLevel, role.player.vipLevel);
    // Without a row for the role's VIP level the allowance is 0, and no exchange goes through.
    // With an allowance of 3, counts 0, 1 and 2 pass and a count of 3 is refused.
    const u32 allowed = vip ? vip->privileges.Get(PrivilegeType::MoneyExchangeCount) : 0;
    if (role.GetNumerical(MiscNumerical, MiscType::ExchangeMoneyCount) >= allowed) return;

    const auto stage = static_cast<u16>(role.GetNumerical(PassLevelID));
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(ToNumber(SceneRuleType::PassLevel), stage);
    const ConfigCapital* income = rule ? rule->hourIncomes.GetCapital() : nullptr;
    // Kept in a local, since the material and the substitute point into it until the payment is
    // done.
    const auto terms = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::ChangeMoneyID), ConfigType::Capital);
    const ConfigCapital* material = terms.GetCapital(0);
    const ConfigCapital* substitute = terms.GetCapital(1);
    // Tested before any payment, so that a stage without an income costs the player nothing. A
    // missing substitute does not stop the exchange, as the voucher alone may pay.
    if (!income || !material) return;
    // The substitute is tried only when taking the material fails. If both fail, the count below
    // stays as it was, so a refused exchange uses up none of the allowance.
    if (!TakeAmount(game, AmountOf(*material), TriggerType::ChangeMoney) &&
        !(substitute && TakeAmount(game, AmountOf(*substitute), TriggerType::ChangeMoney))) {
        return;
    }
    GiveAmount(game, AmountOf(*income, kIncomeHours), TriggerType::ChangeMoney);
    game.AddNumerical(MiscNumerical, MiscType::ExchangeMoneyCount, 1, TriggerType::ChangeMoney);
}

/// Orange gear for amber essence, one piece at a time, into the equipment bag.
void ExchangeOrangeEquip(Game& game, const C2SExchangeItemMsg& request) {
    if (request.type != ExchangeType::OrangeEquip) return;
    const DCItem* piece = DataConfigFactory::GetItem(request.id);
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(request.id, ToNumber(request.type));
    // Pay comes last in the chain because it is the step that charges: an unknown item, a missing
    // recipe or an unmet condition ends the request before any material goes.
    if (!piece || !recipe || !CanPay(game.role(), recipe->needNumerical) ||
        !Pay(game, recipe->materials, TriggerType::ExchangeItem)) {
        return;
    }
    game.AddItem(ItemContainerType::EquipBag, {.id = piece->id, .level = piece->level, .count = 1},
                 TriggerType::ExchangeItem);
    game.Send(S2CTriggerNotifyMsg{TriggerType::ExchangeItem, true});
}

void StockVeteran(Game& game) {
    GrantItem(game, kCoinVoucher, kVeteranVouchers);
}

/// The real-money products: price and diamonds given, with a first-purchase bonus on the packs. The cards grant their
/// daily diamonds through the welfare hall, so what they give here is the card alone.
std::vector<OfferedActivity> RechargeProducts() {
    struct Product {
        PaySubType subtype;
        const char* name;
        u32 price;
        u32 diamonds;
        u32 bonus;
    };
    // Diamonds are ten times the price throughout, from 60 for 6 to 12,880 for 1288. A pack's
    // bonus equals its diamonds, and the cards have none.
    static constexpr Product kProducts[] = {
        {PaySubType::MonthCard, "Month card", 30, 300, 0},
        {PaySubType::LifelongCard, "Lifelong card", 98, 980, 0},
        {PaySubType::Pay6, "60 diamonds", 6, 60, 60},
        {PaySubType::Pay30, "300 diamonds", 30, 300, 300},
        {PaySubType::Pay60, "600 diamonds", 60, 600, 600},
        {PaySubType::Pay98, "980 diamonds", 98, 980, 980},
        {PaySubType::Pay198, "1980 diamonds", 198, 1980, 1980},
        {PaySubType::Pay328, "3280 diamonds", 328, 3280, 3280},
        {PaySubType::Pay648, "6480 diamonds", 648, 6480, 6480},
        {PaySubType::Pay1288, "12880 diamonds", 1288, 12880, 12880},
    };
    std::vector<OfferedActivity> rows;
    for (const Product& product : kProducts) {
        const std::string diamonds = "$1|" + std::to_string(product.diamonds);
        // PriceOf looks these rows up by type and by the subtype, narrowed to u8 as here, and
        // works out the recharge points from needCapitals. Pay6 has a count of 6 there, so a ratio
        // of 10 would credit 60 points.
        rows.push_back(
            {ActivityState::Open,
             {.type = DynTaskType::Pay,
              .subtype = static_cast<u8>(product.subtype),
              .name = product.name,
              .products = "gems" + std::to_string(ToNumber(product.subtype)),
              .needCapitals = "$1|" + std::to_string(product.price),
              .rewards = diamonds,
              .extraRewards = product.bonus == 0 ? "" : "$1|" + std::to_string(product.bonus),
              .maxCount =
                  product.subtype == PaySubType::MonthCard || product.subtype == PaySubType::LifelongCard ? 1u : 0u}});
    }
    return rows;
}

}  // namespace

// Defined in recharge_events_answers.cpp; the two signatures must stay alike for the program to
// link.
void AddRechargeEventsAnswers(Answers& answers);

void AddShopsAnswers(Answers& answers) {
    answers.OnVeteran(StockVeteran);
    // The client asks for an exchange by updating this counter. ExchangeMoney ignores the value
    // sent and adds one itself.
    answers.OnNumerical(MiscNumerical, MiscType::ExchangeMoneyCount, ExchangeMoney);
    OfferActivities(answers, RechargeProducts());
    answers.On<C2SExchangeItemMsg>(ExchangeOrangeEquip);
    AddRechargeEventsAnswers(answers);
}

}  // namespace ombrix::sandbox
