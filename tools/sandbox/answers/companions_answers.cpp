// Spirit children, sky gods, immortal companions, star lords and the companion attribute panel.

#include "game/data/data_config_extra_factory.h"
#include "sandbox/answers.h"
#include "sandbox/game.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

/// A companion's token for its shards, one at a time. The other kinds of exchange are answered elsewhere.
void ExchangeForToken(Game& game, const C2SExchangeItemMsg& request) {
    using enum ExchangeType;
    if (request.type != SoulBoy && request.type != TianShen && request.type != XingJun) return;
    const DCExchangeEx* recipe = DataConfigExtraFactory::GetExchangeEx(request.id, ToNumber(request.type));
    if (!recipe || request.count == 0 || !Pay(game, recipe->materials, TriggerType::ExchangeItem, request.count)) {
        return;
    }
    GrantItem(game, request.id, request.count, TriggerType::ExchangeItem);
    game.Send(S2CTriggerNotifyMsg{TriggerType::ExchangeItem, true});
}

}  // namespace

void AddCompanionsAnswers(Answers& answers) {
    answers.On<C2SExchangeItemMsg>(ExchangeForToken);
}

}  // namespace ombrix::sandbox
