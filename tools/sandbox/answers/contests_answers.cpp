// Arena, tournaments, king contest, escort, faction war, quiz, cloud-nine climb and city war.
//
// The arena's ladder: the people of the sandbox hold its first places and robots the rest. A role enters it below
// them and is offered the five places just above its own (fewer near the top). Beating a better-placed opponent swaps
// the two places; each challenge is recorded for both history and rank, and starts a short recovery; each win counts
// for the activities that ask for arena wins. The arena's ranking is the ladder.

#include <algorithm>
#include <map>

#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "engine/time/timer_group.h"
#include "game/net/messages.h"
#include "game/view/ui/game_helper.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/mailbox.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

using M = MiscType;

constexpr u32 kRobotBit = 0x8000'0000;
constexpr u16 kFirstRobot = 1301;
constexpr u16 kStrongestRobot = 1307;
constexpr u32 kEntryRank = 20;
constexpr u32 kOffered = 5;
constexpr u32 kDailyChallenges = 5;
constexpr u32 kRecoverySeconds = 600;
constexpr size_t kRecordsKept = 20;

/// Who holds each place: a person's id, or a robot's battle group with the robot bit.
struct ArenaLadder {
    std::map<u32, u32> holders;  // by rank
    std::vector<StRecordData> fights;
    u32 chosen = 0;
};

/// The client reads the battle group from the low half. Each robot place has a robot of its own, the weakest at the
/// bottom, so that no name is seen at two places.
u32 RobotAt(u32 rank) {
    return kRobotBit | (kFirstRobot + kEntryRank - 1 - rank);
}

/// Fills the places of the people and of the robots up to the role's own.
ArenaLadder& LadderOf(Game& game) {
    ArenaLadder& ladder = game.role().State<ArenaLadder>();
    if (ladder.holders.empty()) {
        u32 rank = 1;
        for (const Person& person : People()) ladder.holders[rank++] = person.id;
        for (; rank < kEntryRank; ++rank) ladder.holders[rank] = RobotAt(rank);
        ladder.holders[kEntryRank] = Game::kPlayerID;
    }
    return ladder;
}

u32 OwnRank(Game& game) {
    for (const auto& [rank, holder] : LadderOf(game).holders) {
        if (holder == Game::kPlayerID) return rank;
    }
    return 0;
}

StDefier DefierAt(u32 rank, u32 holder) {
    StDefier defier{.playerID = holder, .value = rank};
    if (const Person* person = FindPerson(holder)) {
        defier.name = person->name;
        defier.job = person->job;
        defier.sex = person->sex;
        defier.fightPower = person->fightPower;
        defier.serverID = Game::kServerID;
    }
    return defier;
}

/// A person's name, or a robot's monster's.
std::string HolderName(u32 rank, u32 holder) {
    const std::string name = DefierAt(rank, holder).name;
    return name.empty() ? DataConfigFactory::GetMonster(static_cast<u16>(holder))->name : name;
}

/// A holder's power and level, as the ranking shows them: the role's own, a person's, or a robot's group and monster.
std::vector<u32> HolderFigures(Game& game, u32 holder) {
    if (holder == Game::kPlayerID) {
        const Person self = PersonOf(game.role());
        return {self.fightPower, self.level};
    }
    if (const Person* person = FindPerson(holder)) return {person->fightPower, person->level};
    const auto group = static_cast<u16>(holder);
    const DCBattleGroup* robot = DataConfigFactory::GetBattleGroup(group, ToNumber(BattleGroupType::Arena));
    const DCMonster* monster = DataConfigFactory::GetMonster(group);
    return {robot ? robot->fightPower : 0, monster ? monster->level : 0u};
}

/// The ladder's places, a page at a time, the best first.
void SendLadder(Game& game, const C2SRankListMsg& request) {
    if (request.type != RankListType::Arena) return;
    S2CRankListMsg page{request.area, request.type, {}};
    const u32 first = request.page * request.count;
    for (const auto& [rank, holder] : LadderOf(game).holders) {
        if (rank <= first || rank > first + request.count) continue;
        const std::string name = holder == Game::kPlayerID ? PersonOf(game.role()).name : HolderName(rank, holder);
        page.rankList.push_back({holder, Game::kServerID, rank - 1, name, {}, HolderFigures(game, holder)});
    }
    game.Send(std::move(page));
}

void SendOpponents(Game& game) {
    const u32 own = OwnRank(game);
    S2CSyncDefiers list{.type = SceneRuleType::Arena};
    for (u32 rank = own > kOffered ? own - kOffered : 1; rank < own; ++rank) {
        list.datas.push_back(DefierAt(rank, LadderOf(game).holders[rank]));
    }
    game.Send(std::move(list));
}

void SendOwnRank(Game& game, const C2SRankListIndexMsg& request) {
    if (request.type != RankListType::Arena) return;
    const Person self = PersonOf(game.role());
    const u32 rank = OwnRank(game);
    game.Send(S2CRankListIndexMsg{request.area, request.type, static_cast<i32>(rank) - 1,
                                  {self.id, Game::kServerID, rank - 1, self.name, {}, HolderFigures(game, self.id)}});
}

/// A robot fights with its monster's strength; a person with that of the strongest robot, raised by their power.
Fighter OpponentAt(u32 holder) {
    const Person* person = FindPerson(holder);
    if (!person) {
        const auto monster = static_cast<u16>(holder);
        Attributes attributes;
        AddAttributes(attributes, DataConfigExtraFactory::GetMonsterEx(monster)->attributes);
        return MonsterFighter(monster, attributes);
    }
    Fighter fighter = PersonFighter(*person, kStrongestRobot);
    for (auto& [type, value] : fighter.attributes) value += value * (person->fightPower / 100'000);
    return fighter;
}

void ChallengeOnLadder(Game& game, const DCSceneRule& rule) {
    const u64 left = game.role().GetNumerical(NumericalType::MiscNumerical, M::ArenaCount);
    ArenaLadder& ladder = LadderOf(game);
    const auto target = std::ranges::find(ladder.holders, ladder.chosen, &std::pair<const u32, u32>::second);
    if (left == 0 || target == ladder.holders.end()) return;

    const u32 oldRank = OwnRank(game);
    const u32 theirRank = target->first;
    const std::string name = HolderName(theirRank, ladder.chosen);
    const bool won = Fight(game, rule, {OpponentAt(ladder.chosen)});
    if (won && theirRank < oldRank) std::swap(ladder.holders[theirRank], ladder.holders[oldRank]);
    if (won) CountDeed(game, TaskTargetType::Arena);
    const u32 newRank = OwnRank(game);

    game.SetNumerical(NumericalType::MiscNumerical, M::ArenaCount, left - 1);
    game.SetNumerical(NumericalType::MiscNumerical, M::ArenaRankTime, game.now() + kRecoverySeconds);
    game.SetNumerical(NumericalType::MiscNumerical, M::ArenaRank, newRank);

    const PKResult result = won ? PKResult::AttackWin : PKResult::AttackLose;
    StRecordData fight{.names = {name}, .values = {game.now(), ToNumber(result), oldRank, newRank}};
    ladder.fights.push_back(fight);
    if (ladder.fights.size() > kRecordsKept) ladder.fights.erase(ladder.fights.begin());
    game.Send(S2CAddRecordMsg{.type = RecordType::Arena, .record = std::move(fight)});
    // The activities that count arena wins, as the gathering of the Kun does.
    if (won) SendActivityStates(game);
}

// The king contest: the veteran holds 7 stars; three people are offered, and a win earns a star. Below the cap a
// match comes back every two hours.

constexpr u32 kVeteranStars = 7;
constexpr u32 kVeteranWins = 4;
constexpr u32 kVeteranMatches = 3;
constexpr size_t kFirstKingOpponent = 3;
constexpr size_t kKingOpponents = 3;
constexpr size_t kRanked = 8;
constexpr u32 kMatchRecoverySeconds = 2 * 3600;
constexpr u64 kDoubleStarStreak = 6;
constexpr u16 kKingGradeRewards = 134;

/// Whether the contest's hours were open when the sandbox last looked.
struct KingWeek {
    bool open = false;
    u32 lastLook = 0;
};

u64 Misc(Game& game, MiscType type) {
    return game.role().GetNumerical(NumericalType::MiscNumerical, type);
}

void SendKingOpponents(Game& game) {
    S2CSyncDefiers list{.type = SceneRuleType::WangZheZhengBa};
    for (size_t index = 0; index < kKingOpponents; ++index) {
        const Person& person = People()[kFirstKingOpponent + index];
        list.datas.push_back({.playerID = person.id, .name = person.name, .job = person.job, .sex = person.sex,
                              .fightPower = person.fightPower, .serverID = Game::kServerID,
                              .value = static_cast<u32>(kVeteranStars + index * 2)});
    }
    game.Send(std::move(list));
}

/// The season now (index 1) and the last one (2): the people by stars, the role in its place.
void SendKingRanking(Game& game, const C2SSceneRankMsg& request) {
    if (request.ruleType != SceneRuleType::WangZheZhengBa) return;
    S2CSceneRankMsg ranking{.ruleType = request.ruleType, .index = request.ruleIndex};
    const u32 lastSeason = request.ruleIndex == 2 ? 6 : 0;
    for (const Person& person : People().first(kRanked)) {
        const auto place = static_cast<u16>(ranking.datas.size() + 1);
        ranking.datas.push_back({person.id, place, Game::kServerID, person.name, person.job, person.sex,
                                 u64{60} - place * 6 + lastSeason, static_cast<u32>(40 - place * 3)});
    }
    const Person self = PersonOf(game.role());
    ranking.selfData = {self.id, 0, Game::kServerID, self.name, self.job, self.sex, Misc(game, M::WangZheZhengBaStar),
                        static_cast<u32>(Misc(game, M::WangZheZhengBaWinCount))};
    game.Send(std::move(ranking));
}

/// A challenge used comes back once the recovery countdown that the arena shows has run, one at a time, up to the
/// day's allowance.
void RecoverArenaChallenge(Game& game) {
    const u64 due = Misc(game, M::ArenaRankTime);
    if (due == 0 || game.now() < due) return;
    const u64 left = Misc(game, M::ArenaCount);
    if (left < kDailyChallenges) game.SetNumerical(NumericalType::MiscNumerical, M::ArenaCount, left + 1);
    const bool more = left + 1 < kDailyChallenges;
    game.SetNumerical(NumericalType::MiscNumerical, M::ArenaRankTime, more ? game.now() + kRecoverySeconds : 0);
}

/// A new day brings the day's allowance, and keeps the challenges bought beyond it.
void StartArenaDay(Game& game) {
    game.ResetNumerical(NumericalType::MiscNumerical, M::ArenaCount, std::max<u64>(Misc(game, M::ArenaCount), kDailyChallenges));
    game.ResetNumerical(NumericalType::MiscNumerical, M::ArenaRankTime);
}

/// Starts the wait for the next match to come back, unless one is under way or the matches are at the cap.
void AwaitKingMatch(Game& game) {
    const bool full = Misc(game, M::WangZheZhengBaCount) >= GameConstant::GetValue(ConstantType::WangZheZhengBaMaxCount);
    if (full) return game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaBuyTime, 0);
    if (Misc(game, M::WangZheZhengBaBuyTime) == 0) {
        game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaBuyTime, game.now() + kMatchRecoverySeconds);
    }
}

void RecoverKingMatch(Game& game) {
    const u64 due = Misc(game, M::WangZheZhengBaBuyTime);
    if (due == 0 || game.now() < due) return;
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaCount, Misc(game, M::WangZheZhengBaCount) + 1);
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaBuyTime, 0);
    AwaitKingMatch(game);
}

/// Sold at the price of the constant that the tab shows, as long as the day's purchases last.
void BuyKingMatch(Game& game, const C2SUpdateNumericalMsg&) {
    const OmbrixDataFunc prices = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::WangZheZhengBaBuyMoney));
    const ConfigCapital* price = prices.GetCapital();
    if (!price || Misc(game, M::WangZheZhengBaBuyCount) >= GameConstant::GetValue(ConstantType::WangZheZhengBaBuyCount) ||
        !TakeAmount(game, AmountOf(*price), TriggerType::Buy)) {
        return;
    }
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaBuyCount, Misc(game, M::WangZheZhengBaBuyCount) + 1);
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaCount, Misc(game, M::WangZheZhengBaCount) + 1);
    AwaitKingMatch(game);
}

/// A win pays what the contest's page lists and earns a star, two from the sixth win in a row on, as the result
/// shows; a loss costs a star and ends the run.
void FightKingMatch(Game& game, const DCSceneRule& rule) {
    const u64 left = Misc(game, M::WangZheZhengBaCount);
    if (left == 0) return;
    // The search ends on the last opponent offered, who is the one fought.
    const bool won = Fight(game, rule, {PersonFighter(People()[kFirstKingOpponent + kKingOpponents - 1], kFirstRobot)});
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaCount, left - 1);
    AwaitKingMatch(game);
    const u64 stars = Misc(game, M::WangZheZhengBaStar);
    const u64 streak = won ? Misc(game, M::WangZheZhengBaKeepWin) + 1 : 0;
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaKeepWin, streak);
    const u64 gained = streak >= kDoubleStarStreak ? 2 : 1;
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaStar, won ? stars + gained : stars - std::min<u64>(stars, 1));
    if (!won) return;
    game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaWinCount, Misc(game, M::WangZheZhengBaWinCount) + 1);
    // The result lists what has arrived by the end of the replay.
    Grant(game, DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index)->showDrops, TriggerType::PassCopymap);
}

/// The week's contest closes on Sunday night: the grade reached is paid by mail, from the grade rewards that last
/// season's window lists.
void CloseKingWeek(Game& game) {
    TimerGroup hours;
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::WangZheZhengBa, 1);
    if (!rule || !hours.Parse(rule->limitTime)) return;
    KingWeek& week = game.role().State<KingWeek>();
    const u32 now = game.now();
    if (week.lastLook != 0 && week.open && !hours.Contain(now)) {
        const u64 stars = Misc(game, M::WangZheZhengBaStar);
        const DCUiConfig* reward = DataConfigFactory::GetUiConfig(kKingGradeRewards, GameHelper::GetKingChampionshipStage(static_cast<u32>(stars), true));
        StMailData mail{.trigger = TriggerType::WangZheWeekReward, .value = static_cast<u32>(stars)};
        if (reward) mail.attachList = AmountsOf(OmbrixDataFunc::FromText(reward->res));
        DeliverMail(game, 0, std::move(mail));
    }
    week.open = hours.Contain(now);
    week.lastLook = now;
}

}  // namespace

void AddQuizAnswers(Answers& answers);
void AddFactionWarAnswers(Answers& answers);
void AddCloudNineAnswers(Answers& answers);
void AddEscortAnswers(Answers& answers);
void AddCityWarAnswers(Answers& answers);

void AddContestsAnswers(Answers& answers) {
    answers.OnBirth([](Game& game) {
        game.SetNumerical(NumericalType::MiscNumerical, M::ArenaCount, kDailyChallenges);
    });
    answers.OnNewDay(StartArenaDay);
    answers.OnUpdate(RecoverArenaChallenge);
    answers.OnVeteran([](Game& game) {
        // Two fights of the past: one lost in attack, one won in defence.
        ArenaLadder& ladder = LadderOf(game);
        const u32 now = game.now();
        ladder.fights.push_back({.names = {People()[2].name},
                                 .values = {now - 7200, ToNumber(PKResult::AttackLose), kEntryRank, kEntryRank}});
        ladder.fights.push_back({.names = {People()[4].name},
                                 .values = {now - 3600, ToNumber(PKResult::DefendWin), kEntryRank, kEntryRank}});
        game.SetNumerical(NumericalType::MiscNumerical, M::ArenaRank, kEntryRank);
        game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaStar, kVeteranStars);
        game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaWinCount, kVeteranWins);
        game.SetNumerical(NumericalType::MiscNumerical, M::WangZheZhengBaCount, kVeteranMatches);
        AwaitKingMatch(game);
    });
    answers.OnUpdate(RecoverKingMatch);
    answers.OnUpdate(CloseKingWeek);
    answers.On<C2SGetBattleObjectMsg>([](Game& game, const C2SGetBattleObjectMsg& request) {
        if (request.type == SceneRuleType::Arena) SendOpponents(game);
        if (request.type == SceneRuleType::WangZheZhengBa) SendKingOpponents(game);
    });
    answers.On<C2SSceneRankMsg>(SendKingRanking);
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::WangZheZhengBaBuyCount, BuyKingMatch);
    answers.OnSceneRule(SceneRuleType::WangZheZhengBa, FightKingMatch);
    answers.On<C2SSelectBattleObjectMsg>([](Game& game, const C2SSelectBattleObjectMsg& request) {
        if (request.type == SceneRuleType::Arena) LadderOf(game).chosen = request.objectID;
    });
    answers.On<C2SQueryRecordMsg>([](Game& game, const C2SQueryRecordMsg& request) {
        if (request.type != RecordType::Arena) return;
        game.Send(S2CQueryRecordMsg{.type = RecordType::Arena, .records = LadderOf(game).fights});
    });
    answers.On<C2SRankListIndexMsg>(SendOwnRank);
    answers.On<C2SRankListMsg>(SendLadder);
    answers.OnSceneRule(SceneRuleType::Arena, ChallengeOnLadder);
    AddQuizAnswers(answers);
    AddFactionWarAnswers(answers);
    AddCloudNineAnswers(answers);
    AddEscortAnswers(answers);
    AddCityWarAnswers(answers);
}

}  // namespace ombrix::sandbox
