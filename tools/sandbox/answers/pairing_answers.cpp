// The tournament's bracket, sign-up, pairings and bets. From Monday to Friday the tournament takes entries and shows
// last week's finished bracket. At midnight on Friday the round of sixteen is drawn; its pairings are fought on
// Saturday evening while the grounds are open, one every few minutes, and the quarter-finals are drawn as soon as the
// last of them is over. On Sunday evening the quarter-finals, the semi-finals and the final are fought the same way,
// each round drawn once the one before it is over; then the bracket holds its champion. Whoever has the more power
// wins a pairing, two rounds to one.
//
// A role that signed up in the week takes the last seat of that weekend's round of sixteen, shown as it is now, and
// its pairings are decided by its power when they are fought; a pairing once fought stays as it went. It is paid its qualifying place by the score bands when the draw is made, the grounds' rewards with
// its first pairing, and its final place's reward with the pairing that ends its run, each by mail. A bet is taken on
// a pairing still to be fought and paid by mail once it has been: the stake's winnings when the chosen side won, its
// consolation when it lost. Every change of the bracket is told to the client as it happens, and each round of a
// fought pairing can be watched again.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/mailbox.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr DynamicDataType kStakes{70};
constexpr u8 kFirstStage = 8;
constexpr u8 kFinal = 15;
constexpr u8 kChampion = 16;
constexpr size_t kEntrants = kFirstStage * 2;
constexpr u32 kSecondsPerDay = 86'400;
constexpr u32 kSaturday = 5;  // days after Monday
constexpr u32 kRoundsBegin = 20 * 3600;  // when the grounds open, Saturday and Sunday
constexpr u32 kStaySeconds = 120;
constexpr u8 kGrounds = 1;

/// When a pairing is fought: the day after Saturday, and the minute after the grounds open.
struct Bout {
    u32 day;
    u32 minute;
};
constexpr std::array<Bout, kFinal> kBouts{{
    {0, 6}, {0, 12}, {0, 18}, {0, 24}, {0, 30}, {0, 36}, {0, 42}, {0, 48},  // the round of sixteen
    {1, 5}, {1, 10}, {1, 15}, {1, 20},                                      // the quarter-finals
    {1, 30}, {1, 35},                                                       // the semi-finals
    {1, 50},                                                                // the final
}};

/// The rounds as the mails name them: 0 the round of sixteen, 1 the quarter-finals, 2 the semi-finals, 3 the final.
u32 RoundOf(u8 key) {
    return key <= kFirstStage ? 0 : key <= 12 ? 1 : key <= 14 ? 2 : 3;
}

/// The zero-based place of a player whose run ends in a pairing: its loser's, or the champion's.
u32 PlaceAfter(u8 key, bool won) {
    constexpr std::array kLosersPlace{8u, 4u, 2u, 1u};
    return won && key == kFinal ? 0 : kLosersPlace[RoundOf(key)];
}

/// Weeks counted from a Monday; the first day of 1970 was a Thursday.
i64 WeekOf(u32 time) {
    return (time / kSecondsPerDay + 3) / 7;
}

u32 MondayOf(i64 week) {
    return static_cast<u32>((week * 7 - 3) * kSecondsPerDay);
}

u32 DrawnAt(i64 week) {
    return MondayOf(week) + kSaturday * kSecondsPerDay;
}

u32 FoughtAt(i64 week, u8 key) {
    const Bout& bout = kBouts[key - 1];
    return DrawnAt(week) + bout.day * kSecondsPerDay + kRoundsBegin + bout.minute * 60;
}

bool TakesEntries(const Game& game) {
    return game.now() < DrawnAt(WeekOf(game.now()));
}

/// The week whose bracket is shown: last week's while entries are taken, this week's at the weekend.
i64 ShownWeek(const Game& game) {
    return WeekOf(game.now()) - (TakesEntries(game) ? 1 : 0);
}

/// What tells one state of the bracket from the next: its week, how many pairings it holds and how many are fought,
/// and the role's power and level while it has a seat in it.
using Shape = std::tuple<i64, size_t, size_t, u32, u16>;

/// The role's seat by the week it signed up for, and what it has been told and paid.
struct Entries {
    std::set<i64> seats;
    std::map<std::pair<i64, u8>, bool> decided;  // whether the first player won each pairing fought, by week and key
    i64 qualified = -1;
    std::set<std::pair<i64, u8>> settled;
    std::optional<Shape> told;  // the bracket last sent; none since the login
};

/// The role's bets, by week and pairing.
struct Bets {
    std::map<std::pair<i64, u8>, S2CUpdateBetOnMsg> placed;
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

/// The role in its seat: its name, level, power and look of now.
StPlayerHeadData OwnSeat(Game& game) {
    const Person self = PersonOf(game.role());
    return {self.name, Game::kServerID, self.sex, self.job, self.level, self.fightPower};
}

bool SameFighter(const StPlayerHeadData& one, const StPlayerHeadData& two) {
    return one.name == two.name && one.serverID == two.serverID;
}

/// A week's bracket as it stands at `at`: the pairings drawn so far, fought or not, and the champion once there is one.
/// Indexed by key less one.
std::vector<StMatchPlanData> BracketAt(Game& game, i64 week, u32 at) {
    std::vector<StMatchPlanData> bracket;
    if (at < DrawnAt(week)) return bracket;
    Entries& entries = game.role().State<Entries>();
    const auto seat = [&](size_t index) {
        return index + 1 == kEntrants && entries.seats.contains(week) ? OwnSeat(game) : Entrant(index);
    };
    const auto pairing = [&](u8 key, StPlayerHeadData one, StPlayerHeadData two) {
        const bool fought = at >= FoughtAt(week, key);
        const bool oneWins =
            fought && entries.decided.try_emplace({week, key}, one.fightPower >= two.fightPower).first->second;
        bracket.push_back({.groupID = key, .onePlayer = std::move(one), .twoPlayer = std::move(two),
                           .hasBattle = fought, .oneWin = oneWins});
    };
    const auto winner = [&](u8 key) -> const StPlayerHeadData& {
        const StMatchPlanData& match = bracket[key - 1];
        return match.oneWin ? match.onePlayer : match.twoPlayer;
    };
    for (u8 key = 1; key <= kFirstStage; ++key) pairing(key, seat((key - 1) * 2), seat((key - 1) * 2 + 1));
    // Each later round is drawn once the one before it is over; a pairing meets the winners of two before it.
    for (u8 key = kFirstStage + 1; key <= kFinal; ++key) {
        const bool roundBegins = RoundOf(key) != RoundOf(key - 1);
        if (roundBegins && !std::ranges::all_of(bracket, &StMatchPlanData::hasBattle)) break;
        const auto first = static_cast<u8>((key - kFirstStage - 1) * 2 + 1);
        pairing(key, winner(first), winner(first + 1));
    }
    if (bracket.size() == kFinal && bracket.back().hasBattle) {
        bracket.push_back({.groupID = kChampion, .onePlayer = winner(kFinal)});
    }
    for (StMatchPlanData& match : bracket) {
        const auto& bets = game.role().State<Bets>().placed;
        if (const auto bet = bets.find({week, match.groupID}); bet != bets.end()) {
            match.oneCamp = bet->second.oneCamp;
            match.betType = bet->second.betType;
        }
    }
    return bracket;
}

std::vector<StMatchPlanData> ShownBracket(Game& game) {
    return BracketAt(game, ShownWeek(game), game.now());
}

/// The role's own seat in this weekend's bracket, while it has not lost and the final is still to come.
bool InTheRace(Game& game) {
    const i64 week = WeekOf(game.now());
    if (TakesEntries(game) || !game.role().State<Entries>().seats.contains(week)) return false;
    const StPlayerHeadData own = OwnSeat(game);
    for (const StMatchPlanData& match : BracketAt(game, week, game.now())) {
        const bool isOne = SameFighter(match.onePlayer, own), isTwo = SameFighter(match.twoPlayer, own);
        if (match.groupID == kChampion || !(isOne || isTwo) || !match.hasBattle) continue;
        if (match.oneWin != isOne || match.groupID == kFinal) return false;
    }
    return true;
}

Shape ShapeOf(Game& game, const std::vector<StMatchPlanData>& bracket) {
    const auto fought = static_cast<size_t>(std::ranges::count(bracket, true, &StMatchPlanData::hasBattle));
    const StPlayerHeadData own = game.role().State<Entries>().seats.contains(ShownWeek(game)) ? OwnSeat(game)
                                                                                              : StPlayerHeadData{};
    return {ShownWeek(game), bracket.size(), fought, own.fightPower, own.level};
}

void SendBracket(Game& game) {
    std::vector<StMatchPlanData> bracket = ShownBracket(game);
    game.role().State<Entries>().told = ShapeOf(game, bracket);
    game.Send(S2CMatchPlanDataMsg{.ruleType = SceneRuleType::XianDaoHui, .inTheRace = InTheRace(game),
                                  .datas = std::move(bracket)});
}

/// The reward row of a band of zero-based places, as the reward window lists them.
const DCDynamicEx* BandOf(DynamicDataType type, u32 place) {
    for (u16 subtype = 1;; ++subtype) {
        const DCDynamic* band = DataConfigFactory::GetDynamic(type, subtype);
        const DCDynamicEx* reward = DataConfigExtraFactory::GetDynamicEx(ToNumber(type), subtype);
        if (!band || !reward) return nullptr;
        if (band->minValue <= place && place <= band->maxValue) return reward;
    }
}

void Attach(std::vector<StCapitalData>& list, const OmbrixDataFunc& gains) {
    for (StCapitalData& gain : AmountsOf(gains)) list.push_back(std::move(gain));
}

/// The qualifying reward of the role's seat, once the draw is made.
void PayQualifying(Game& game, i64 week) {
    Entries& entries = game.role().State<Entries>();
    if (entries.qualified >= week) return;
    entries.qualified = week;
    const u32 place = kEntrants;  // the last seat
    StMailData mail{.trigger = TriggerType::XianDaoHuiScoreReward, .value = place};
    if (const DCDynamicEx* band = BandOf(DynamicDataType::XianDaoHuiScoreReward, place - 1)) {
        Attach(mail.attachList, band->firstCapitals);
    }
    DeliverMail(game, 0, std::move(mail));
}

/// The role's pairing, won or lost: the grounds' rewards come with its first, its place's with the one that ends its
/// run.
void PayBout(Game& game, const StMatchPlanData& match, bool isOne) {
    const bool won = match.oneWin == isOne;
    StMailData mail{.trigger = won ? TriggerType::XianDaoHuiSucceed : TriggerType::XianDaoHuiFail,
                    .value = RoundOf(match.groupID)};
    const DCSceneRuleEx* grounds = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::XianDaoHui, kGrounds);
    if (match.groupID <= kFirstStage && grounds) Attach(mail.attachList, grounds->showDrops);
    if (!won || match.groupID == kFinal) {
        if (const DCDynamicEx* place = BandOf(DynamicDataType::XianDaoHuiReward, PlaceAfter(match.groupID, won))) {
            Attach(mail.attachList, place->firstCapitals);
        }
    }
    DeliverMail(game, 0, std::move(mail));
}

void PayBet(Game& game, const StMatchPlanData& match, const S2CUpdateBetOnMsg& bet) {
    const DCDynamicEx* stake = DataConfigExtraFactory::GetDynamicEx(ToNumber(kStakes), bet.betType);
    const bool won = bet.oneCamp == match.oneWin;
    StMailData mail{.trigger = TriggerType::BetOn, .value = won ? 1u : 0u};
    if (stake) Attach(mail.attachList, won ? stake->firstCapitals : stake->secondCapitals);
    DeliverMail(game, 0, std::move(mail));
}

/// Pays what the pairings fought since the last look have earned, this weekend's and the last.
void Settle(Game& game) {
    Entries& entries = game.role().State<Entries>();
    const auto& bets = game.role().State<Bets>().placed;
    for (const i64 week : {WeekOf(game.now()) - 1, WeekOf(game.now())}) {
        const bool seated = entries.seats.contains(week);
        if (seated && game.now() >= DrawnAt(week)) PayQualifying(game, week);
        for (const StMatchPlanData& match : BracketAt(game, week, game.now())) {
            if (!match.hasBattle || match.groupID == kChampion || !entries.settled.insert({week, match.groupID}).second) {
                continue;
            }
            if (const auto bet = bets.find({week, match.groupID}); bet != bets.end()) PayBet(game, match, bet->second);
            if (!seated) continue;
            const StPlayerHeadData own = OwnSeat(game);
            const bool isOne = SameFighter(match.onePlayer, own);
            if (isOne || SameFighter(match.twoPlayer, own)) PayBout(game, match, isOne);
        }
    }
}

/// A sign-up lasts until the week is out; the client hears of every change of the bracket.
void FollowTheWeek(Game& game) {
    const i64 week = WeekOf(game.now());
    if (!game.role().State<Entries>().seats.contains(week) &&
        game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp) != 0) {
        game.SetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, 0);
    }
    Settle(game);
    if (game.role().State<Entries>().told != ShapeOf(game, ShownBracket(game))) SendBracket(game);
}

/// Only an entrant may wait on the grounds, for a while; then it is sent back.
void EnterGrounds(Game& game, const DCSceneRule& rule) {
    if (!InTheRace(game)) return;
    game.Send(S2CXianDaoHuiNextTimeMsg{game.now() + kStaySeconds});
    EnterScene(game, rule);
}

/// On a pairing of this weekend that has both its players and is still to be fought, once.
void TakeBet(Game& game, const C2SBetOnMsg& request) {
    const DCDynamic* stake = DataConfigFactory::GetDynamic(kStakes, request.betType);
    const std::vector<StMatchPlanData> bracket = ShownBracket(game);
    const auto match = std::ranges::find(bracket, request.groupID, &StMatchPlanData::groupID);
    const std::pair key{ShownWeek(game), request.groupID};
    auto& placed = game.role().State<Bets>().placed;
    if (!stake || TakesEntries(game) || match == bracket.end() || match->hasBattle || match->groupID == kChampion ||
        match->onePlayer.fightPower == 0 || match->twoPlayer.fightPower == 0 || placed.contains(key)) {
        return;
    }
    const MoneyType money = stake->useMax ? MoneyType::Diamond : MoneyType::BindDiamond;
    const StCapitalData price{.type = CapitalType::Money, .subType = ToNumber(money), .count = stake->dataValue};
    if (!TakeAmount(game, price, TriggerType::None)) return;
    const S2CUpdateBetOnMsg bet{request.groupID, request.left, request.betType};
    placed[key] = bet;
    game.Send(bet);
}

/// The rounds of a fought pairing, whether the winner won each: the first and the last.
constexpr std::array kWinnersRounds{true, false, true};
/// The monster whose strength both players of a pairing played again have.
constexpr u16 kReplayStrength = 1307;

Fighter FighterOf(const StPlayerHeadData& player) {
    const Person person{.name = player.name, .job = player.job, .sex = player.sex, .level = player.level,
                        .fightPower = player.fightPower};
    return PersonFighter(person, kReplayStrength);
}

/// A round of a fought pairing, played again for the role to watch; the round's winner stands at the end.
void ReplayRound(Game& game, const C2SSceneRuleEnterMsg& request) {
    if (request.ruleType != SceneRuleType::BattleRecord) return;
    const auto key = static_cast<u8>(request.index >> 8);
    const size_t round = request.index & 0xff;
    const std::vector<StMatchPlanData> bracket = ShownBracket(game);
    const auto pairing = std::ranges::find(bracket, key, &StMatchPlanData::groupID);
    if (pairing == bracket.end() || !pairing->hasBattle || key == kChampion || round >= kWinnersRounds.size()) return;
    Replay(game, request.ruleType, request.index, FighterOf(pairing->onePlayer), FighterOf(pairing->twoPlayer),
           kWinnersRounds[round] == pairing->oneWin);
}

/// The rounds of a fought pairing; none for one still to fight.
void SendRounds(Game& game, const C2SMatchBattleRecordMsg& request) {
    S2CMatchBattleRecordMsg rounds;
    const std::vector<StMatchPlanData> bracket = ShownBracket(game);
    const auto pairing = std::ranges::find(bracket, request.groupID, &StMatchPlanData::groupID);
    if (pairing != bracket.end() && pairing->hasBattle) {
        const StPlayerHeadData& one = pairing->onePlayer;
        const StPlayerHeadData& two = pairing->twoPlayer;
        for (const bool firstWon : kWinnersRounds) {
            rounds.datas.push_back({one.name, one.serverID, two.name, two.serverID, firstWon == pairing->oneWin});
        }
    }
    game.Send(rounds);
}

void SignUp(Game& game, const C2SUpdateNumericalMsg&) {
    if (!TakesEntries(game)) return;
    game.role().State<Entries>().seats.insert(WeekOf(game.now()));
    game.SetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, 1);
}

}  // namespace

void AddPairingAnswers(Answers& answers) {
    answers.On<C2SMatchPlanDataMsg>([](Game& game, const C2SMatchPlanDataMsg& request) {
        if (request.ruleType == SceneRuleType::XianDaoHui) SendBracket(game);
    });
    // An entrant learns after each login whether it is still in the race.
    answers.OnEnter([](Game& game) { game.role().State<Entries>().told.reset(); });
    answers.OnUpdate(FollowTheWeek);
    answers.OnSceneRule(SceneRuleType::XianDaoHui, EnterGrounds);
    answers.On<C2SBetOnMsg>(TakeBet);
    answers.On<C2SMatchBattleRecordMsg>(SendRounds);
    answers.On<C2SSceneRuleEnterMsg>(ReplayRound);
    answers.OnNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, SignUp);
}

}  // namespace ombrix::sandbox
