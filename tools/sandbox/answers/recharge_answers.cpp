// Recharges. The pay switch stays off, so a tester credits one with a line in chat, which the server takes as a
// command:
//
//     @recharge 13200      13,200 recharge points
//     @recharge Pay648     the product `Pay648`, at its price times the recharge ratio

#include "engine/core/string_extension.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "engine/time/ombrix_time.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/social_messages.h"
#include "host/base/numbers.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/recharge.h"

namespace ombrix::sandbox {
namespace {

constexpr std::string_view kCommand = "@recharge ";

struct Recharges {
    u32 lastDay = 0;  // days since the epoch, from 1; 0 before the first recharge
};

void RaiseVip(Game& game, u32 points) {
    const StPlayer& player = game.role().player;
    const u32 exp = SaturateCast<u32>(u64{player.vipExp} + points);
    u8 level = player.vipLevel;
    while (level < std::numeric_limits<u8>::max()) {
        const DCVip* next = DataConfigFactory::GetVip(ToNumber(NumericalType::VIPLevel), level + 1);
        if (!next || next->exp > exp) break;
        ++level;
    }
    game.SetNumerical(NumericalType::VIPExp, 0, exp, TriggerType::Pay);
    if (level != player.vipLevel) game.SetNumerical(NumericalType::VIPLevel, 0, level, TriggerType::Pay);
}

/// The price of a product, in recharge points: its money times the ratio, or its money alone without a ratio.
u32 PriceOf(Game& game, PaySubType product) {
    const StDynTaskData* offer = FindOffer(game, DynTaskType::Pay, static_cast<u8>(product));
    if (!offer) return 0;
    // Kept, since the capital lives in it.
    const OmbrixDataFunc needs = OmbrixDataFunc::FromText(offer->needCapitals);
    const ConfigCapital* price = needs.GetCapital();
    if (!price) return 0;
    const u32 ratio = GameConstant::GetValue(ConstantType::ChargeRatio);
    return SaturateCast<u32>(u64{price->count.value} * std::max(ratio, 1u));
}

void OnChat(Game& game, const C2SPlayerChatMsg& line) {
    if (!line.info.starts_with(kCommand)) return;
    const std::string_view argument = StringExtension::Trim(std::string_view(line.info).substr(kCommand.size()));
    if (const std::optional<PaySubType> product = ParseEnum<PaySubType>(argument);
        product && *product != PaySubType::None) {
        CreditRecharge(game, PriceOf(game, *product), *product);
    } else if (const u32 points = StringExtension::ToUInt32(argument); points != 0) {
        CreditRecharge(game, points);
    }
}

}  // namespace

bool CreditRecharge(Game& game, u32 points, PaySubType product) {
    if (product != PaySubType::None && !HandActivity(game, DynTaskType::Pay, static_cast<u8>(product))) return false;
    const u32 today = OmbrixTime::GetDiffDays(0, game.now()) + 1;
    const bool isFirstToday = std::exchange(game.role().State<Recharges>().lastDay, today) != today;

    game.AddNumerical(NumericalType::MiscNumerical, MiscType::PayPoint, points, TriggerType::Pay);
    // Today's points start again on another day.
    const u64 todays =
        isFirstToday ? 0 : game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::DailyPayPoint);
    game.SetNumerical(NumericalType::MiscNumerical, MiscType::DailyPayPoint, todays + points, TriggerType::Pay);
    RaiseVip(game, points);

    RecordBest(game, TaskTargetType::OnePay, points);
    if (isFirstToday) CountDeed(game, TaskTargetType::RechargeDay);
    SendActivityStates(game);
    return true;
}

void AddRechargeAnswers(Answers& answers) {
    answers.On<C2SPlayerChatMsg>(OnChat);
}

}  // namespace ombrix::sandbox
