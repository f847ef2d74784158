// The tournament's bracket, sign-up and pairings. From Monday to Friday the tournament takes entries and shows last
// week's finished bracket; at the weekend the round of sixteen is under way: the first four pairings have fought, the
// others take bets. Once Sunday evening's rounds are over the bracket is finished, with its champion. Every bet that
// can be paid is taken, and every pairing went two rounds to one.
//
// A role that signed up in the week is drawn into that weekend's round of sixteen, in the last pairing, which is not
// fought yet: it is in the race, is told so when the draw is made and at each login, and may wait on the tournament's
// grounds for a while. A new week takes new entries.

#include <algorithm>
#include <map>

#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "sandbox/battle.h"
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

constexpr size_t kEntrants = kFirstStage * 2;
constexpr u32 kStaySeconds = 120;
constexpr u32 kLastRoundEnds = 21 * 3600;  // seconds into Sunday

/// The role's bets, by pairing.
struct Bets {
    std::map<u8, S2CUpdateBetOnMsg> placed;
};

/// The week of the role's sign-up, and the last week whose draw it has been told of.
struct Entry {
    i64 week = -1;
    i64 told = -1;
};

/// Weeks counted from a Monday; the first of 1970 was a Thursday.
i64 WeekOf(const Game& game) {
    return (game.now() / kSecondsPerDay + 3) / 7;
}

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

/// Sunday evening, after the last round.
bool IsOver(const Game& game) {
    const u32 weekday = (game.now() / kSecondsPerDay + 4) % 7;
    return weekday == 0 && game.now() % kSecondsPerDay >= kLastRoundEnds;
}

/// Drawn into this weekend's round of sixteen, in its last pairing.
bool IsDrawn(Game& game) {
    return !TakesEntries(game) && game.role().State<Entry>().week == WeekOf(game);
}

/// Still to fight: the last pairing is fought after the weekend's bets.
bool InTheRace(Game& game) {
    return IsDrawn(game) && !IsOver(game);
}

/// Who takes a place of the round of sixteen: the role takes the last one that it has entered for.
StPlayerHeadData Seat(Game& game, size_t index) {
    if (index + 1 < kEntrants || !IsDrawn(game)) return Entrant(index);
    const Person self = PersonOf(game.role());
    return {self.name, Game::kServerID, self.sex, self.job, self.level, self.fightPower};
}

/// The first player wins the odd pairings.
StMatchPlanData Pairing(u8 key, StPlayerHeadData one, StPlayerHeadData two, bool fought) {
    return {.groupID = key, .onePlayer = std::move(one), .twoPlayer = std::move(two), .hasBattle = fought,
            .oneWin = key % 2 == 1};
}

std::vector<StMatchPlanData> Bracket(Game& game) {
    std::vector<StMatchPlanData> bracket;
    const bool finished = TakesEntries(game) || IsOver(game);
    for (u8 key = 1; key <= kFirstStage; ++key) {
        bracket.push_back(Pairing(key, Seat(game, (key - 1) * 2), Seat(game, (key - 1) * 2 + 1),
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

void SendBracket(Game& game) {
    game.Send(S2CMatchPlanDataMsg{.ruleType = SceneRuleType::XianDaoHui, .inTheRace = InTheRace(game), .datas = Bracket(game)});
}

/// An entrant learns of the draw once it is made, and again at each login; a sign-up lasts until the week is out.
void FollowTheWeek(Game& game) {
    Entry& entry = game.role().State<Entry>();
    if (entry.week >= 0 && entry.week < WeekOf(game)) {
        entry.week = -1;
        game.SetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, 0);
    }
    if (!InTheRace(game) || entry.told == entry.week) return;
    entry.told = entry.week;
    SendBracket(game);
}

/// Only an entrant may wait on the grounds, for a while; then it is sent back.
void EnterGrounds(Game& game, const DCSceneRule& rule) {
    if (!InTheRace(game)) return;
    game.Send(S2CXianDaoHuiNextTimeMsg{game.now() + kStaySeconds});
    EnterScene(game, rule);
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

/// The rounds of a fought pairing, the winner's first and last; none for one still to fight.
void SendRounds(Game& game, const C2SMatchBattleRecordMsg& request) {
    S2CMatchBattleRecordMsg rounds;
    const std::vector<StMatchPlanData> bracket = Bracket(game);
    const auto pairing = std::ranges::find(bracket, request.groupID, &StMatchPlanData::groupID);
    if (pairing != bracket.end() && pairing->hasBattle) {
        const StPlayerHeadData& one = pairing->onePlayer;
        const StPlayerHeadData& two = pairing->twoPlayer;
        for (const bool firstWon : {true, false, true}) {
            rounds.datas.push_back({one.name, one.serverID, two.name, two.serverID, firstWon == pairing->oneWin});
        }
    }
    game.Send(rounds);
}

void SignUp(Game& game, const C2SUpdateNumericalMsg&) {
    if (!TakesEntries(game)) return;
    game.role().State<Entry>().week = WeekOf(game);
    game.SetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, 1);
}

}  // namespace

void AddPairingAnswers(Answers& answers) {
    answers.On<C2SMatchPlanDataMsg>([](Game& game, const C2SMatchPlanDataMsg& request) {
        if (request.ruleType == SceneRuleType::XianDaoHui) SendBracket(game);
    });
    answers.OnEnter([](Game& game) { game.role().State<Entry>().told = -1; });
    answers.OnUpdate(FollowTheWeek);
    answers.OnSceneRule(SceneRuleType::XianDaoHui, EnterGrounds);
    answers.On<C2SBetOnMsg>(TakeBet);
    answers.On<C2SMatchBattleRecordMsg>(SendRounds);
    answers.OnNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, SignUp);
}

}  // namespace ombrix::sandbox
