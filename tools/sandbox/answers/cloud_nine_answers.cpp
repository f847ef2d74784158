// The Nine Heavens in the afternoon: every floor below the top has a guardian. Beating it pays the floor's spoils and
// takes the climber a floor up once the battle is over, and losing a floor down (never below the first). The first
// win on a floor earns ten points a floor. A climber who leaves comes back to the floor reached. When the half hour
// ends, whoever took part learns who stands at the top and gets the ranking reward by mail, and on Sundays the band of
// the week's ranking too.

#include <algorithm>

#include "engine/core/format.h"
#include "engine/time/timer_group.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/battle_messages.h"
#include "game/net/messages/contest_messages.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/scene_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/mailbox.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr SceneRuleType kClimb = SceneRuleType::CloudNine;
constexpr u16 kFirstFloor = 1;
constexpr u16 kTopFloor = 9;
constexpr u32 kPointsPerFloor = 10;
constexpr u32 kGuardianUnit = 7300;  // plus the floor
constexpr u32 kRankMail = 1740;
constexpr size_t kClimbers = 5;
constexpr u32 kSecondsPerDay = 86'400;

// The rankings that the client asks for, by index.
constexpr u16 kLive = 1;
constexpr u16 kLastClimb = 2;
constexpr u16 kWeek = 3;
/// The veteran's place in the last climb, 1-based.
constexpr u16 kVeteranLastPlace = 4;

/// What the role has done in today's climb.
struct Climb {
    u16 floor = 0;    // 0 while the role is elsewhere
    u16 reached = 0;  // the floor to come back to
    u16 beaten = 0;   // the highest floor whose guardian has scored
    u32 score = 0;
    std::optional<bool> fought;  // the outcome of the battle on show, applied once it has ended
    bool tookPart = false;
    bool told = false;
};

Climb& ClimbOf(Game& game) {
    return game.role().State<Climb>();
}

bool IsOpen(Game& game) {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(kClimb, kFirstFloor);
    return rule && rule->limitTime->Contain(game.now());
}

/// The others' scores in the running climb: the strongest have climbed furthest.
u32 ClimberScore(size_t climber) {
    return static_cast<u32>(80 - climber * 15);
}

void AddGuardian(Game& game, const DCSceneRule& floor) {
    if (floor.showMonster == 0) return;
    const u64 hp = u64{20'000} * floor.index;
    game.Send(S2CAddMonsterMsg{{.id = kGuardianUnit + floor.index,
                                .battleUnitID = kGuardianUnit + floor.index,
                                .templateID = floor.showMonster,
                                .hp = hp,
                                .x = 1500,
                                .y = 1180,
                                .dir = DirectionType::LeftDown,
                                .maxHp = hp}});
}

void GoToFloor(Game& game, u16 index) {
    const DCSceneRule* floor = DataConfigFactory::GetSceneRule(kClimb, index);
    if (!floor) return;
    ClimbOf(game).floor = ClimbOf(game).reached = index;
    EnterScene(game, *floor);
    AddGuardian(game, *floor);
    // The best of the others holds the title of the heavens.
    game.Send(S2CXianDaoZhiZunMsg{.playerID = People().front().id});
}

void Enter(Game& game, const DCSceneRule& rule) {
    if (rule.index != kFirstFloor || !IsOpen(game)) return;
    // A climb that has been told of its end was an earlier day's.
    if (ClimbOf(game).told) ClimbOf(game) = {};
    ClimbOf(game).tookPart = true;
    GoToFloor(game, std::max(ClimbOf(game).reached, kFirstFloor));
}

void Attack(Game& game, const C2SBattleAttackMsg& request) {
    Climb& climb = ClimbOf(game);
    const DCSceneRule* floor = DataConfigFactory::GetSceneRule(kClimb, climb.floor);
    const DCSceneRuleEx* terms = DataConfigExtraFactory::GetSceneRuleEx(kClimb, climb.floor);
    if (!floor || !terms || floor->showMonster == 0 || request.targetID != kGuardianUnit + climb.floor) return;

    Attributes guardian;
    AddAttributes(guardian, terms->monsterAttrs);
    const bool won = Fight(game, *floor, {MonsterFighter(floor->showMonster, guardian)});
    climb.fought = won;
    if (!won) return;
    game.Send(S2CRemoveBattleUnitMsg{kGuardianUnit + climb.floor});
    // The result lists the spoils that have come by the end of the replay.
    Grant(game, terms->showDrops, TriggerType::PassCopymap);
    if (climb.floor <= climb.beaten) return;
    climb.beaten = climb.floor;
    climb.score += kPointsPerFloor * climb.floor;
    CountDeed(game, TaskTargetType::CloudNineScore, kPointsPerFloor * climb.floor);
}

/// Up or down once the client has shown the battle.
void AfterBattle(Game& game, const C2SUpdateNumericalMsg& request) {
    Climb& climb = ClimbOf(game);
    const bool isFinish = request.type == NumericalType::ClientUseUpdate &&
                          request.subtype == ToNumber(ClientUseUpdateType::BattleFinish);
    if (!isFinish || climb.floor == 0 || !climb.fought) return;
    const bool won = *std::exchange(climb.fought, std::nullopt);
    const u16 next = won ? std::min<u16>(climb.floor + 1, kTopFloor) : std::max<u16>(climb.floor - 1, kFirstFloor);
    GoToFloor(game, next);
}

/// The others, best first, with the role among them where its score puts it.
S2CSceneRankMsg Standings(Game& game, u16 index, std::vector<std::pair<const Person*, u64>> others, u64 ownScore) {
    const Person self = PersonOf(game.role());
    std::vector<std::pair<const Person*, u64>> all = std::move(others);
    if (ownScore != 0) all.emplace_back(&self, ownScore);
    std::ranges::stable_sort(all, std::greater{}, &std::pair<const Person*, u64>::second);

    S2CSceneRankMsg ranking{.ruleType = kClimb, .index = index};
    for (const auto& [person, score] : all) {
        const auto place = static_cast<u16>(ranking.datas.size() + 1);
        const StSceneRankData row{person->id, place, Game::kServerID, person->name, person->job, person->sex, score};
        if (person == &self) ranking.selfData = row;
        ranking.datas.push_back(row);
    }
    return ranking;
}

/// The ranking of `index` as it stands: the running climb's, the last climb's or the week's.
S2CSceneRankMsg Ranking(Game& game, u16 index) {
    const auto people = People();
    std::vector<std::pair<const Person*, u64>> others;
    for (size_t climber = 0; climber < std::min(kClimbers, people.size()); ++climber) {
        const u64 score = index == kWeek ? ClimberScore(climber) * 6 : ClimberScore(climber);
        others.emplace_back(&people[climber], score);
    }
    if (index == kLive) return Standings(game, kLive, std::move(others), ClimbOf(game).score);

    // The veteran climbed last time too, and so this week.
    u64 ownScore = 0;
    if (game.isVeteran()) ownScore = ClimberScore(kVeteranLastPlace - 1) + 5;
    if (index == kWeek) ownScore = ownScore * 6 + ClimbOf(game).score;
    return Standings(game, index, std::move(others), ownScore);
}

void SendRanking(Game& game, const C2SSceneRankMsg& request) {
    const u16 index = request.ruleIndex;
    if (request.ruleType == kClimb && (index == kLive || index == kLastClimb || index == kWeek)) {
        game.Send(Ranking(game, index));
    }
}

/// After the last climb of the week, the band of the week's ranking that holds the role's place, as the ranking's
/// week tab lists it. No mail kind names the week's climb, so the mail says what it is.
void MailWeekPlace(Game& game) {
    if ((game.now() / kSecondsPerDay + 4) % 7 != 0) return;  // the epoch began on a Thursday; only on Sundays
    const u16 place = Ranking(game, kWeek).selfData.index;
    if (place == 0) return;
    auto reward = BandReward(DynamicDataType::CloudNineWeekRankRewards, place - 1u);
    if (reward.empty()) return;
    DeliverMail(game, 0,
                {.title = "Nine Heavens: the week's ranking",
                 .content = Format("You climbed to place {0} of the week. Here is your reward.", place),
                 .attachList = std::move(reward)});
}

/// When the half hour is over: who is on top, and the reward of the role's place (counted from 0 in the mail).
void EndClimb(Game& game) {
    Climb& climb = ClimbOf(game);
    if (!climb.tookPart || climb.told || IsOpen(game)) return;
    climb.told = true;
    const auto people = People();
    std::vector<std::pair<const Person*, u64>> others;
    for (size_t climber = 0; climber < std::min(kClimbers, people.size()); ++climber) {
        others.emplace_back(&people[climber], ClimberScore(climber));
    }
    const S2CSceneRankMsg standings = Standings(game, kLive, std::move(others), climb.score);
    const u16 place = standings.selfData.index;
    MailUnclaimedGoals(game, TaskSubType::CloudNine, TriggerType::CloudNineTaskReward);
    MailWeekPlace(game);

    // Whoever heads the climb's ranking stands at the top, the role too.
    const Person self = PersonOf(game.role());
    const bool onTop = place == 1;
    const Person& top = onTop ? self : People().front();
    const auto look = [&](NumericalType line) {
        return onTop ? static_cast<u16>(game.role().GetNumerical(NumericalType::ShowSkin, line)) : u16{};
    };
    game.Send(S2CCloudNineResultMsg{{.playerID = top.id,
                                     .name = top.name,
                                     .job = top.job,
                                     .sex = top.sex,
                                     .fightPower = top.fightPower,
                                     .serverID = Game::kServerID,
                                     .wingShow = look(NumericalType::WingLevel),
                                     .godWeaponShow = look(NumericalType::GodWeaponLevel),
                                     .fashionShow = look(NumericalType::FashionLevel)}});
    if (place == 0) return;
    auto reward = BandReward(DynamicDataType::CloudNineRankRewards, place - 1u);
    if (reward.empty()) return;
    DeliverMail(game, 0,
                {.mailID = kRankMail, .trigger = TriggerType::CloudNineRankReward, .value = place - 1u,
                 .attachList = std::move(reward)});
}

}  // namespace

void AddCloudNineAnswers(Answers& answers) {
    answers.OnSceneRule(kClimb, Enter);
    answers.On<C2SBattleAttackMsg>(Attack);
    answers.On<C2SUpdateNumericalMsg>(AfterBattle);
    answers.On<C2SSceneRankMsg>(SendRanking);
    answers.On<C2SSceneRuleQuitMsg>([](Game& game, const auto&) { ClimbOf(game).floor = 0; });
    answers.OnUpdate(EndClimb);
}

}  // namespace ombrix::sandbox
