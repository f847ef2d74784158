// The war of immortals and demons, every evening from seven for half an hour. The role fights for the immortals.
// Both camps' scores grow by themselves while the war runs, and the fights of others are told every so often. A
// search finds a rival from the people a few seconds later and the fight follows; it pays the role's score, its
// camp's and the score targets of its daily tasks. The rankings hold the people and the role by score.

#include <algorithm>

#include "engine/time/timer_group.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/battle_messages.h"
#include "game/net/messages/contest_messages.h"
#include "game/net/messages/match_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/net/messages/task_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/mailbox.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr SceneRuleType kWar = SceneRuleType::XianMoDaZhan;
constexpr u16 kWarRule = 1;
constexpr u16 kSingleRanking = 1;
constexpr u16 kWeekRanking = 2;

constexpr u32 kSearchSeconds = 4;  // from the search to the rival
constexpr u32 kFightDelay = 2;     // from the rival to the fight
constexpr u32 kReportSeconds = 20;
constexpr u16 kWinScore = 30;
constexpr u16 kLossScore = 10;
constexpr u16 kRival = 1301;  // the monster whose strength a rival fights with
constexpr size_t kTopPlayers = 3;
constexpr size_t kWeekRanked = 8;  // the evening's ranking lists everybody
constexpr u32 kWeekBonus = 300;    // what the role scored earlier this week; the people scored as much as tonight

constexpr u32 kSecondsPerDay = 24 * 3600;
constexpr u32 kVeteranScore = 40;
constexpr u32 kVeteranBuffStacks = 3;
// Subtypes of MiscNumerical: one that the hub clears whenever it opens, and the fervour's stacks.
constexpr u16 kEntered = 85;
constexpr u16 kBuffStacks = 89;

/// The war as the role sees it.
struct FactionWar {
    bool told = false;  // the opening state has been sent since the war or the login began
    u32 immortals = 1260;
    u32 demons = 1180;
    u32 score = 0;
    u32 nextReport = 0;
    u32 reports = 0;
    u32 searchSince = 0;  // 0 while not searching
    u32 matchedAt = 0;    // 0 until a rival is named
    size_t rival = 0;
    u8 streak = 0;
    bool running = false;  // the war has been seen open, and its end is still to be settled
    bool settled = false;  // the evening's rewards have gone out
};

FactionWar& WarOf(Game& game) {
    return game.role().State<FactionWar>();
}

bool IsOpen(Game& game) {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(kWar, kWarRule);
    return rule && !DataConfigFactory::GetSceneRule(kWar, kWarRule)->limitTime.empty() &&
           rule->limitTime->Contain(game.now());
}

/// The people's scores: a fixed ladder that the role climbs.
u32 PersonScore(size_t place) {
    return static_cast<u32>(150 - place * 12);
}

void SendCampScores(Game& game) {
    const FactionWar& war = WarOf(game);
    game.Send(S2CXianMoCampScoreMsg{.xScore = war.immortals, .mScore = war.demons});
}

S2CSceneRankMsg Ranking(Game& game, u16 index);

/// The evening's first places, as its ranking lists them: the role among them once it has outscored one.
void SendTopPlayers(Game& game) {
    S2CXianMoTopRankMsg top{.value = static_cast<u16>(std::min<u32>(WarOf(game).score, UINT16_MAX))};
    const Person self = PersonOf(game.role());
    const S2CSceneRankMsg ranking = Ranking(game, kSingleRanking);
    for (const StSceneRankData& entry : ranking.datas) {
        if (top.datas.size() == kTopPlayers) break;
        const auto& people = People();
        const auto person = std::ranges::find(people, entry.rankID, &Person::id);
        const bool isSelf = entry.rankID == self.id;
        if (!isSelf && person == people.end()) continue;
        const auto ladder = static_cast<size_t>(person - people.begin());
        const Person& who = isSelf ? self : *person;
        // The role fights for the immortals; the people's ranks and camps go by their place on the ladder.
        const u64 rank = isSelf ? game.role().GetNumerical(NumericalType::PlayerXianWei) : 3 - std::min<size_t>(ladder, 3);
        top.datas.push_back({.playerID = who.id, .name = who.name, .job = who.job, .sex = who.sex,
                             .fightPower = who.fightPower, .serverID = Game::kServerID,
                             .value = static_cast<u32>(entry.rankValue),
                             .xianweiLevel = static_cast<u8>(std::min<u64>(rank, UINT8_MAX)),
                             .addition = isSelf ? 0u : static_cast<u32>(ladder % 2)});
    }
    game.Send(std::move(top));
}

/// Somebody else's fight: people of the two camps take turns to win.
void ReportFight(Game& game) {
    FactionWar& war = WarOf(game);
    const auto people = People();
    const Person& attacker = people[(war.reports * 2 + 3) % people.size()];
    const Person& target = people[(war.reports * 2 + 4) % people.size()];
    const bool demons = war.reports % 2 == 1;
    const bool isEnd = war.reports % 5 == 4;
    // An ended streak is the target's, and a streak is three wins or more; otherwise the attacker's own run.
    const auto winCount = static_cast<u8>(war.reports % 4 + (isEnd ? 3 : 1));
    game.Send(S2CAddXianMoRecordDataMsg{.attackerName = attacker.name, .camp = demons, .targetName = target.name,
                                        .isEnd = isEnd, .winCount = winCount, .score = kWinScore});
    (demons ? war.demons : war.immortals) += kWinScore;
    ++war.reports;
}

/// The daily tasks that count faction score, after the score has changed.
void SendScoreTasks(Game& game) {
    S2CUpdateTaskMsg update;
    for (const DCTask* row : DataConfigFactory::GetAllTask()) {
        if (row->type != TaskType::Daily || row->subtype != TaskSubType::ImmortalEvilTask) continue;
        Progress progress = ProgressOf(game, *row);
        const bool claimed = IsClaimed(game, row->id);
        update.tasks.push_back({row->id, progress.completed || claimed, claimed, std::move(progress.targets)});
    }
    if (!update.tasks.empty()) game.Send(std::move(update));
}

void FightRival(Game& game) {
    FactionWar& war = WarOf(game);
    const Person& rival = People()[war.rival];
    const bool won = Fight(game, *DataConfigFactory::GetSceneRule(kWar, kWarRule), {PersonFighter(rival, kRival)});
    // A win's spoils are what the war's presentation lists; the result shows what has come by the replay's end.
    if (won) Grant(game, DataConfigExtraFactory::GetSceneRuleEx(kWar, kWarRule)->showDrops, TriggerType::PassCopymap);

    const u16 gained = won ? kWinScore : kLossScore;
    war.streak = won ? static_cast<u8>(war.streak + 1) : 0;
    war.score += gained;
    war.immortals += gained;
    war.searchSince = war.matchedAt = 0;
    CountDeed(game, TaskTargetType::XianMoDaZhanScore, gained);
    game.Send(S2CAddXianMoRecordDataMsg{.attackerName = game.role().player.name, .camp = false,
                                        .targetName = rival.name, .isEnd = !won, .winCount = war.streak,
                                        .score = gained});
    SendCampScores(game);
    SendTopPlayers(game);
    SendScoreTasks(game);
}

void Settle(Game& game);

void RunWar(Game& game) {
    FactionWar& war = WarOf(game);
    if (!IsOpen(game)) {
        Settle(game);
        war.told = false;
        war.searchSince = war.matchedAt = 0;
        return;
    }
    const u32 now = game.now();
    if (!war.running && std::exchange(war.settled, false)) war.score = 0;  // a new evening
    war.running = true;
    if (!std::exchange(war.told, true)) {
        SendCampScores(game);
        SendTopPlayers(game);
        ReportFight(game);
        war.nextReport = now + kReportSeconds;
    }
    if (now >= war.nextReport) {
        ReportFight(game);
        SendCampScores(game);
        war.nextReport = now + kReportSeconds;
    }
    if (war.searchSince != 0 && war.matchedAt == 0 && now >= war.searchSince + kSearchSeconds) {
        war.rival = (war.reports + 1) % People().size();
        const Person& rival = People()[war.rival];
        game.Send(S2CMatchCompletedMsg{
            .ruleType = CrossMatchType::XianMoDaZhan,
            .datas = {{.playerID = rival.id, .name = rival.name, .job = rival.job, .sex = rival.sex,
                       .fightPower = rival.fightPower, .serverID = Game::kServerID}}});
        war.matchedAt = now;
    }
    if (war.matchedAt != 0 && now >= war.matchedAt + kFightDelay) FightRival(game);
}

void StartSearch(Game& game, const C2SStartMatchMsg& request) {
    FactionWar& war = WarOf(game);
    if (request.ruleType != CrossMatchType::XianMoDaZhan || !IsOpen(game) || war.searchSince != 0) {
        return game.Send(S2CMatchStausMsg{war.searchSince != 0 ? MatchStatus::MatchStart : MatchStatus::Failed});
    }
    war.searchSince = game.now();
    game.Send(S2CMatchStausMsg{MatchStatus::MatchStart});
}

void QuitSearch(Game& game, const C2SQuitMatchMsg&) {
    FactionWar& war = WarOf(game);
    if (war.searchSince == 0 || war.matchedAt != 0) return;
    war.searchSince = 0;
    game.Send(S2CMatchStausMsg{MatchStatus::CancelMatch});
}

/// The evening's (index 1) or the week's (index 2) best, the role among them once it has scored.
S2CSceneRankMsg Ranking(Game& game, u16 index) {
    const bool week = index == kWeekRanking;
    const u32 own = WarOf(game).score + (week ? kWeekBonus : 0);
    const Person self = PersonOf(game.role());
    S2CSceneRankMsg ranking{.ruleType = kWar, .index = index};
    const size_t listed = index == kSingleRanking ? People().size() + 1 : kWeekRanked;
    bool placed = own == 0;
    for (size_t i = 0; ranking.datas.size() < listed && i < People().size(); ++i) {
        const u32 score = PersonScore(i) * (week ? 2 : 1);
        if (!placed && own > score) {
            placed = true;
            ranking.selfData = {self.id, static_cast<u16>(ranking.datas.size() + 1), Game::kServerID, self.name,
                                self.job, self.sex, own, 0};
            ranking.datas.push_back(ranking.selfData);
            if (ranking.datas.size() == listed) break;
        }
        const Person& person = People()[i];
        ranking.datas.push_back({person.id, static_cast<u16>(ranking.datas.size() + 1), Game::kServerID, person.name,
                                 person.job, person.sex, score, 0});
    }
    if (!placed) {
        // Last, when there is room; unranked otherwise.
        const bool room = own != 0 && ranking.datas.size() < listed;
        ranking.selfData = {self.id, static_cast<u16>(room ? ranking.datas.size() + 1 : 0), Game::kServerID,
                            self.name, self.job, self.sex, own, 0};
        if (room) ranking.datas.push_back(ranking.selfData);
    }
    return ranking;
}

void SendRanking(Game& game, const C2SSceneRankMsg& request) {
    if (request.ruleType == kWar) game.Send(Ranking(game, request.ruleIndex));
}

/// The reward of the role's place in a ranking, from the band that the reward preview shows for it.
void MailPlace(Game& game, u16 index, DynamicDataType bands, TriggerType trigger) {
    const u16 place = Ranking(game, index).selfData.index;
    const DCDynamicEx* band = place != 0 ? DynamicRow(bands, place - 1u) : nullptr;
    if (band) DeliverMail(game, 0, {.trigger = trigger, .value = place, .attachList = AmountsOf(band->firstCapitals)});
}

/// When the half hour is over, a role that has scored gets the rewards that the reward preview lists: its place of
/// the evening, its camp's result and its goals not claimed; after Sunday's war, its place of the week too.
void Settle(Game& game) {
    FactionWar& war = WarOf(game);
    if (!war.running || IsOpen(game)) return;
    war.running = false;
    if (war.score == 0 || std::exchange(war.settled, true)) return;
    MailPlace(game, kSingleRanking, DynamicDataType::XianMoDaZhanRank, TriggerType::XianMoDaZhanRank);
    if ((game.now() / kSecondsPerDay + 4) % 7 == 0) {  // the epoch began on a Thursday
        MailPlace(game, kWeekRanking, DynamicDataType::XianMoDaZhanWeekRank, TriggerType::XianMoDaZhanWeekRank);
    }
    // The camp rows: the first for the winners, the second for the others.
    const bool won = war.immortals > war.demons;
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(kWar, kWarRule);
    DeliverMail(game, 0,
                {.trigger = TriggerType::XianMoDaZhanCampReward,
                 .value = won ? 1u : 0u,
                 .attachList = AmountsOf(won ? rule->firstPassIncomes : rule->hourIncomes)});
    MailUnclaimedGoals(game, TaskSubType::ImmortalEvilTask, TriggerType::XianMoDaZhanTaskReward);
}

}  // namespace

void AddFactionWarAnswers(Answers& answers) {
    answers.OnVeteran([](Game& game) {
        WarOf(game).score = kVeteranScore;
        CountDeed(game, TaskTargetType::XianMoDaZhanScore, kVeteranScore);
        game.SetNumerical(NumericalType::MiscNumerical, kBuffStacks, kVeteranBuffStacks);
    });
    // A new login is told the war's state again, and has left any search.
    answers.OnEnter([](Game& game) {
        FactionWar& war = WarOf(game);
        war.told = false;
        war.searchSince = war.matchedAt = 0;
    });
    answers.OnUpdate(RunWar);
    // The hub says so whenever it opens, and shows the camps' scores as they stand.
    answers.OnNumerical(NumericalType::MiscNumerical, kEntered, [](Game& game, const C2SUpdateNumericalMsg&) {
        game.SetNumerical(NumericalType::MiscNumerical, kEntered, 0);
        if (IsOpen(game)) SendCampScores(game);
    });
    answers.On<C2SStartMatchMsg>(StartSearch);
    answers.On<C2SQuitMatchMsg>(QuitSearch);
    answers.On<C2SSceneRankMsg>(SendRanking);
}

}  // namespace ombrix::sandbox
