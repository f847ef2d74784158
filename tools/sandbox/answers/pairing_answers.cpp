// A tournament's pairing: every bet that can be paid is taken, and every pairing went two rounds to one.

#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr DynamicDataType kStakes{70};

void TakeBet(Game& game, const C2SBetOnMsg& request) {
    const DCDynamic* stake = DataConfigFactory::GetDynamic(kStakes, request.betType);
    if (!stake) return;
    const MoneyType money = stake->useMax ? MoneyType::Diamond : MoneyType::BindDiamond;
    const StCapitalData price{.type = CapitalType::Money, .subType = ToNumber(money), .count = stake->dataValue};
    if (!TakeAmount(game, price, TriggerType::None)) return;
    game.Send(S2CUpdateBetOnMsg{request.groupID, request.left, request.betType});
}

void SendRounds(Game& game, const C2SMatchBattleRecordMsg&) {
    S2CMatchBattleRecordMsg rounds;
    for (const bool leftWon : {true, false, true}) {
        rounds.datas.push_back({People()[0].name, Game::kServerID, People()[1].name, Game::kServerID, leftWon});
    }
    game.Send(rounds);
}

}  // namespace

void AddPairingAnswers(Answers& answers) {
    answers.On<C2SBetOnMsg>(TakeBet);
    answers.On<C2SMatchBattleRecordMsg>(SendRounds);
}

}  // namespace ombrix::sandbox
