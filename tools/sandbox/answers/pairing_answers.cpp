// The tournament's bracket, sign-up and pairings. From Monday to Friday the tournament takes entries and shows last
// week's finished bracket; at the weekend the round of sixteen is under way: the first four pairings have fought, the
// others take bets. Every bet that can be paid is taken, and every pairing went two rounds to one.

#include <map>

#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr DynamicDataType kStakes{70};
constexpr u8 kFirstStage = 8;
constexpr u8 kFoughtFirst = 4;
constexpr u8 kChampion = 16;
constexpr u32 kSecondsPerDay = 86'400;

/// The role's bets, by pairing.
struct Bets {
    std::map<u8, S2CUpdateBetOnMsg> placed;
};

StPlayerHeadData Entrant(size_t index) {
    static const char* const kGuests[] = {"Wanderer Qiu", "Hermit Lan", "Blade Su", "Sage Mo"};
    const std::span<const Person> people = People();
    if (index < people.size()) {
        const Person& person = people[index];
        return {person.name, Game::kServerID, person.sex, person.job, person.level, person.fightPower};
    }
    const size_t guest = index - people.size();
    return {kGuests[guest % std::size(kGuests)], Game::kServerID + 1, static_cast<SexType>(guest % 2),
            static_cast<JobType>(guest % 3 + 1), 100, static_cast<u32>(300'000 - guest * 20'000)};
}

bool TakesEntries(const Game& game) {
    const u32 weekday = (game.now() / kSecondsPerDay + 4) % 7;  // 0 is Sunday
    return weekday >= 1 && weekday <= 5;
}

/// The first player wins the odd pairings.
StMatchPlanData Pairing(u8 key, StPlayerHeadData one, StPlayerHeadData two, bool fought) {
    return {.groupID = key, .onePlayer = std::move(one), .twoPlayer = std::move(two), .hasBattle = fought,
            .oneWin = key % 2 == 1};
}

std::vector<StMatchPlanData> Bracket(Game& game) {
    std::vector<StMatchPlanData> bracket;
    const bool finished = TakesEntries(game);
    for (u8 key = 1; key <= kFirstStage; ++key) {
        bracket.push_back(Pairing(key, Entrant((key - 1) * 2), Entrant((key - 1) * 2 + 1),
                                  finished || key <= kFoughtFirst));
    }
    if (finished) {
        // Each later pairing meets the winners of two before it, down to the champion.
        for (u8 key = kFirstStage + 1; key < kChampion; ++key) {
            const u8 first = static_cast<u8>((key - kFirstStage - 1) * 2);
            const auto winner = [&](u8 index) {
                const StMatchPlanData& match = bracket[index];
                return match.oneWin ? match.onePlayer : match.twoPlayer;
            };
            bracket.push_back(Pairing(key, winner(first), winner(first + 1), true));
        }
        const StMatchPlanData& final = bracket.back();
        bracket.push_back({.groupID = kChampion, .onePlayer = final.oneWin ? final.onePlayer : final.twoPlayer});
    }
    const std::map<u8, S2CUpdateBetOnMsg>& bets = game.role().State<Bets>().placed;
    for (StMatchPlanData& match : bracket) {
        if (const auto bet = bets.find(match.groupID); bet != bets.end()) {
            match.oneCamp = bet->second.oneCamp;
            match.betType = bet->second.betType;
        }
    }
    return bracket;
}

void SendBracket(Game& game, const C2SMatchPlanDataMsg& request) {
    if (request.ruleType != SceneRuleType::XianDaoHui) return;
    game.Send(S2CMatchPlanDataMsg{.ruleType = SceneRuleType::XianDaoHui, .datas = Bracket(game)});
}

void TakeBet(Game& game, const C2SBetOnMsg& request) {
    const DCDynamic* stake = DataConfigFactory::GetDynamic(kStakes, request.betType);
    if (!stake || game.role().State<Bets>().placed.contains(request.groupID)) return;
    const MoneyType money = stake->useMax ? MoneyType::Diamond : MoneyType::BindDiamond;
    const StCapitalData price{.type = CapitalType::Money, .subType = ToNumber(money), .count = stake->dataValue};
    if (!TakeAmount(game, price, TriggerType::None)) return;
    const S2CUpdateBetOnMsg bet{request.groupID, request.left, request.betType};
    game.role().State<Bets>().placed[request.groupID] = bet;
    game.Send(bet);
}

void SendRounds(Game& game, const C2SMatchBattleRecordMsg&) {
    S2CMatchBattleRecordMsg rounds;
    for (const bool leftWon : {true, false, true}) {
        rounds.datas.push_back({People()[0].name, Game::kServerID, People()[1].name, Game::kServerID, leftWon});
    }
    game.Send(rounds);
}

void SignUp(Game& game, const C2SUpdateNumericalMsg&) {
    if (TakesEntries(game)) game.SetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, 1);
}

}  // namespace

void AddPairingAnswers(Answers& answers) {
    answers.On<C2SMatchPlanDataMsg>(SendBracket);
    answers.On<C2SBetOnMsg>(TakeBet);
    answers.On<C2SMatchBattleRecordMsg>(SendRounds);
    answers.OnNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, SignUp);
}

}  // namespace ombrix::sandbox
