// The guild war, caught in mid-fight: the south gate nearly down, the cloud dragon nearly slain, and the divine
// cauldron held by another guild. The gate is fought for damage as it stands, and the other guilds wear it down a
// little every minute of the war; in the war scene each attack takes a set share of a foe's health, and the posts of the first floor pay war score and come back after a while. When the
// war's hours end, the role's guild is told how it did and the rewards come by mail.

#include <algorithm>
#include <optional>

#include "engine/time/timer_group.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/net/messages/battle_messages.h"
#include "game/net/messages/contest_messages.h"
#include "game/net/messages/scene_messages.h"
#include "sandbox/battle.h"
#include "sandbox/game.h"
#include "sandbox/growth.h"
#include "sandbox/guilds.h"
#include "sandbox/mailbox.h"
#include "sandbox/people.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr SceneRuleType kWar = SceneRuleType::TroopsBattle;
enum Floor : u16 { kGate = 0, kPosts = 1, kDragonHall = 2, kPalace = 3 };

constexpr u32 kPercent = 100;
constexpr u32 kBlowShare = 8;  // per cent of a foe's health that one attack takes
constexpr u32 kPostRespawn = 60;
constexpr u32 kGateWearSeconds = 60;
constexpr u32 kGateWearShare = 1;  // per cent of the gate's health that the other guilds take each time
constexpr u32 kDragonUnitID = 7102;
constexpr u32 kCauldronUnitID = 7103;
constexpr u32 kFirstWarMail = 1550;
constexpr u32 kHolderTroopsID = 501;
constexpr u32 kFirstMateUnitID = 7201;
constexpr u32 kMates = 2;

/// One foe of the war, as its boss record tells it.
struct Foe {
    u16 floor = 0;
    u64 maxHp = 0;
    u64 hp = 0;
    u16 shield = 0;
};

/// The war as the role finds it, and what the role has done in it.
struct War {
    Foe gate{kGate, 1'000'000, 50'000, 2500};
    Foe dragon{kDragonHall, 2'000'000, 60'000, 0};
    Foe cauldron{kPalace, 5'000'000, 3'200'000, 0};
    u16 floor = 0;  // 0 while the role is elsewhere
    u64 gateDamage = 0;
    u32 gateWornAt = 0;  // when the other guilds last struck the gate; 0 before the war was first seen open
    u64 dragonDamage = 0;
    u32 claims = 0;
    bool cauldronTaken = false;
    bool ended = false;
};

War& WarOf(Game& game) {
    return game.role().State<War>();
}

u16 MonsterOf(const Foe& foe) {
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(kWar, foe.floor);
    return rule ? rule->showMonster : 0;
}

u32 UnitOf(const Foe& foe) {
    return foe.floor == kDragonHall ? kDragonUnitID : kCauldronUnitID;
}

StBossData BossOf(const Foe& foe, bool isCauldronTaken) {
    StBossData boss{.monsterID = MonsterOf(foe),
                    .battleUnitID = foe.floor == kGate ? 0 : UnitOf(foe),
                    .index = foe.floor,
                    .hp = foe.hp,
                    .maxHp = foe.maxHp,
                    .shield = foe.shield};
    if (foe.floor == kPalace && !isCauldronTaken) {
        // Another guild holds the cauldron: its two leaders stand by it.
        boss.owerID = kHolderTroopsID;
        for (const Person& person : People().first(2))
            boss.owerDatas.push_back({.name = person.troopsName, .serverID = Game::kServerID});
    }
    return boss;
}

Foe* FoeAt(War& war, u16 floor) {
    switch (floor) {
        case kGate: return &war.gate;
        case kDragonHall: return &war.dragon;
        case kPalace: return &war.cauldron;
        default: return nullptr;
    }
}

/// A set share of the foe's health; true when that fells it.
bool Strike(Foe& foe) {
    foe.hp -= std::min(foe.hp, foe.maxHp * kBlowShare / kPercent);
    return foe.hp == 0;
}

bool IsWarOpen(Game& game) {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(kWar, kPosts);
    return rule && rule->limitTime->Contain(game.now());
}

void SendBoss(Game& game, const C2SBossDataMsg& request) {
    if (request.ruleType != kWar) return;
    War& war = WarOf(game);
    if (const Foe* foe = FoeAt(war, request.index)) {
        game.Send(S2CBossDataMsg{kWar, {BossOf(*foe, war.cauldronTaken)}});
    }
}

// The rankings. The gate's counts its places from 0; those of the floors are guilds' and count from 1.

struct Standing {
    std::string name;
    u64 value = 0;
    u32 count = 0;
    bool isOwn = false;
};

S2CSceneRankMsg RankingOf(u16 index, std::vector<Standing> standings, bool countsFromZero) {
    std::ranges::stable_sort(standings, std::greater{}, &Standing::value);
    S2CSceneRankMsg ranking{.ruleType = kWar, .index = index};
    for (const Standing& standing : standings) {
        const auto place = static_cast<u16>(ranking.datas.size());
        const StSceneRankData row{.rankID = place + 1u,
                                  .index = static_cast<u16>(countsFromZero ? place : place + 1),
                                  .serverID = Game::kServerID,
                                  .name = standing.name,
                                  .rankValue = standing.value,
                                  .attach = standing.count};
        if (standing.isOwn) ranking.selfData = {.index = static_cast<u16>(place + 1), .rankValue = standing.value};
        ranking.datas.push_back(row);
    }
    return ranking;
}

/// The standings of a floor: the gate's by the players' damage, the others by the guilds' score or dragon damage.
std::vector<Standing> StandingsAt(Game& game, u16 floor) {
    War& war = WarOf(game);
    std::vector<Standing> standings;
    if (floor == kGate) {
        u64 damage = 180'000;
        for (const Person& person : People().first(4)) {
            standings.push_back({person.name, damage});
            damage = damage * 2 / 3;
        }
        if (war.gateDamage != 0) standings.push_back({game.role().player.name, war.gateDamage, 0, true});
        return standings;
    }
    const u64 score = game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore);
    const std::string ownGuild = GuildName(game);
    const bool isDragon = floor == kDragonHall;
    const std::vector<std::pair<std::string, u64>> rivals{
        {"Storm", isDragon ? 520'000 : 480}, {"Ember", isDragon ? 310'000 : 350}, {"Crane", isDragon ? 90'000 : 120}};
    for (const auto& [name, value] : rivals) standings.push_back({name, value, 6});
    if (!ownGuild.empty()) {
        standings.push_back({ownGuild, isDragon ? war.dragonDamage : score + 200, 5 + war.claims, true});
    }
    return standings;
}

/// The ranking of a floor as the client is told it.
S2CSceneRankMsg RankingAt(Game& game, u16 floor) {
    if (floor == kGate) return RankingOf(kGate, StandingsAt(game, kGate), /*countsFromZero=*/true);
    S2CSceneRankMsg ranking = RankingOf(floor, StandingsAt(game, floor), /*countsFromZero=*/false);
    // On the first floor the role's own line is its own claims and score.
    if (floor != kDragonHall) {
        const u64 score = game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore);
        ranking.selfData = {.index = ranking.selfData.index, .rankValue = score, .attach = WarOf(game).claims};
    }
    return ranking;
}

/// The place of the role's guild counted from 0, if it is ranked.
std::optional<u32> OwnPlaceAt(Game& game, u16 floor) {
    std::vector<Standing> standings = StandingsAt(game, floor);
    std::ranges::stable_sort(standings, std::greater{}, &Standing::value);
    const auto own = std::ranges::find(standings, true, &Standing::isOwn);
    if (own == standings.end()) return std::nullopt;
    return static_cast<u32>(own - standings.begin());
}

void SendRanking(Game& game, const C2SSceneRankMsg& request) {
    if (request.ruleType == kWar) game.Send(RankingAt(game, request.ruleIndex));
}

void SendLastWinner(Game& game, const C2SUpdateNumericalMsg&) {
    const Person& leader = People().front();
    game.Send(S2CLastTroopsBattleWinerMsg{leader.troopsName, Game::kServerID, leader.name});
}

void AddFoeUnit(Game& game, const Foe& foe) {
    if (foe.hp == 0) return;
    game.Send(S2CAddMonsterMsg{{.id = UnitOf(foe),
                                .battleUnitID = UnitOf(foe),
                                .templateID = MonsterOf(foe),
                                .hp = foe.hp,
                                .x = 1480,
                                .y = 1330,
                                .dir = DirectionType::LeftDown,
                                .maxHp = foe.maxHp}});
}

/// Two of the role's guild mates who are online fight on every floor beside it.
void AddGuildMates(Game& game) {
    const std::string guild = GuildName(game);
    u32 unit = kFirstMateUnitID;
    for (const Person& person : People()) {
        if (guild.empty() || person.troopsName != guild || !person.online() || unit == kFirstMateUnitID + kMates)
            continue;
        game.Send(S2CAddPlayerMsg{{.id = person.id,
                                   .battleUnitID = unit,
                                   .serverID = Game::kServerID,
                                   .name = person.name,
                                   .job = person.job,
                                   .sex = person.sex,
                                   .fightPower = person.fightPower,
                                   .troopsID = game.role().player.troopsID,
                                   .troopsName = guild,
                                   .pos = {static_cast<float>(1420 + (unit - kFirstMateUnitID) * 120), 1500},
                                   .dir = DirectionType::RightUp,
                                   .curHp = 10000}});
        ++unit;
    }
}

/// The gate is a battle where the role stands; the floors are places.
void EnterWar(Game& game, const DCSceneRule& rule) {
    War& war = WarOf(game);
    if (game.role().player.troopsID == 0 || !IsWarOpen(game)) return;
    const DCSceneRuleEx& terms = *DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
    if (!CanPay(game.role(), terms.needNumerical)) return;

    if (rule.index == kGate) {
        if (war.gate.hp == 0) return;
        // The gate is fought for damage, as it stands: what the battle takes off it is what it loses and what the
        // role is ranked by.
        Attributes guards;
        AddAttributes(guards, terms.monsterAttrs);
        guards[AttributeType::HP] = static_cast<u32>(war.gate.maxHp);
        Fighter gate = MonsterFighter(rule.showMonster, guards);
        gate.healthLeft = war.gate.hp;
        u64 damage = 0;
        Fight(game, rule, {std::move(gate)}, &damage, /*isForDamage=*/true);
        damage = std::min(damage, war.gate.hp);
        war.gate.hp -= damage;
        war.gateDamage += damage;
        return;
    }
    war.floor = rule.index;
    EnterScene(game, rule);
    AddGuildMates(game);
    if (const Foe* foe = FoeAt(war, rule.index)) AddFoeUnit(game, *foe);
}

void Attack(Game& game, const C2SBattleAttackMsg& request) {
    War& war = WarOf(game);
    Foe* foe = FoeAt(war, war.floor);
    if (!foe || war.floor == kGate || request.targetID != UnitOf(*foe) || foe->hp == 0) return;
    const DCSceneRule* rule = DataConfigFactory::GetSceneRule(kWar, war.floor);
    const DCSceneRuleEx* terms = DataConfigExtraFactory::GetSceneRuleEx(kWar, war.floor);
    if (!rule || !terms) return;

    Attributes guards;
    AddAttributes(guards, terms->monsterAttrs);
    Fight(game, *rule, {MonsterFighter(rule->showMonster, guards)});
    const u64 before = foe->hp;
    const bool fell = Strike(*foe);
    if (foe == &war.dragon) war.dragonDamage += before - foe->hp;
    if (foe == &war.cauldron && fell) war.cauldronTaken = true;
    game.Send(S2CUpdateBossDataMsg{kWar, war.floor, MonsterOf(*foe), foe->hp, foe->shield});
    if (fell) game.Send(S2CRemoveBattleUnitMsg{UnitOf(*foe)});
}

/// Reaching a post claims it: its score, and its guards come back a minute later.
void ClaimPost(Game& game, const C2SUpdateNumericalMsg& request) {
    const u32 post = request.subtype;
    if (WarOf(game).floor != kPosts || post < 1 || post > 4) return;
    if (game.now() < game.role().GetNumerical(NumericalType::TroopsBattleMonsterTime, post)) return;
    const auto type = static_cast<DynamicDataType>(ToNumber(DynamicDataType::TroopsBattleMonsters1) + post - 1);
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(ToNumber(type), 1);
    if (!row) return;

    const u64 before = game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore);
    Grant(game, row->firstCapitals, TriggerType::TroopsBattleScore);
    const u64 gain = game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore) - before;
    game.SetNumerical(NumericalType::TroopsBattleMonsterTime, post, game.now() + kPostRespawn);
    CountDeed(game, TaskTargetType::TroopsBattleScore, static_cast<u32>(gain));
    ++WarOf(game).claims;
    // The floor's ranking follows the score, the role's own line with it.
    game.Send(RankingAt(game, kPosts));
}

/// While the war is open the other guilds storm the gate too, and the client hears of each blow.
void WearGate(Game& game) {
    War& war = WarOf(game);
    if (war.gate.hp == 0 || !IsWarOpen(game)) return;
    if (war.gateWornAt == 0) war.gateWornAt = game.now();
    const u64 before = war.gate.hp;
    for (; game.now() >= war.gateWornAt + kGateWearSeconds && war.gate.hp != 0; war.gateWornAt += kGateWearSeconds) {
        war.gate.hp -= std::min(war.gate.hp, war.gate.maxHp * kGateWearShare / kPercent);
    }
    if (war.gate.hp != before) game.Send(S2CBossDataMsg{kWar, {BossOf(war.gate, war.cauldronTaken)}});
}

/// When the hours are over, the guild learns its place, and the rewards that the war's preview lists for the places
/// its guild holds arrive: by the guilds' score, and by the damage to the dragon where the guild dealt any.
void EndWar(Game& game) {
    War& war = WarOf(game);
    if (war.floor == 0 || war.ended || IsWarOpen(game)) return;
    war.ended = true;
    const std::optional<u32> place = OwnPlaceAt(game, kPosts);

    const u64 score = game.role().GetNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore);
    const DCDynamicEx* scoreBand =
        place && score != 0 ? DynamicRow(DynamicDataType::TroopsBattleTroopsScore, *place) : nullptr;
    if (scoreBand) {
        DeliverMail(game, 0,
                    {.mailID = kFirstWarMail + 1,
                     .trigger = TriggerType::TroopsBattleScore,
                     .value = static_cast<u32>(score),
                     .attachList = AmountsOf(scoreBand->firstCapitals)});
    }
    const std::optional<u32> dragonPlace = OwnPlaceAt(game, kDragonHall);
    const DCDynamicEx* dragonBand = dragonPlace && war.dragonDamage != 0
                                        ? DynamicRow(DynamicDataType::TroopsBattleDamageRank, *dragonPlace)
                                        : nullptr;
    if (dragonBand) {
        DeliverMail(game, 0,
                    {.mailID = kFirstWarMail,
                     .trigger = TriggerType::DragonDamageRankReward,
                     .value = *dragonPlace + 1,
                     .attachList = AmountsOf(dragonBand->firstCapitals)});
    }
    // The result reads the day's mails as it opens, so it comes after them.
    std::vector<Standing> standings = StandingsAt(game, kPosts);
    std::ranges::stable_sort(standings, std::greater{}, &Standing::value);
    game.Send(
        S2CTroopsBattleResultMsg{standings.front().name, Game::kServerID, static_cast<u8>(place ? *place + 1 : 0)});
}

}  // namespace

void AddTroopsWarAnswers(Answers& answers) {
    answers.OnVeteran([](Game& game) {
        // The eastern post has just been taken by somebody.
        game.role().SetNumerical(NumericalType::TroopsBattleMonsterTime, 2, game.now() + 40);
    });
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::LastTroopsBattleWiner, SendLastWinner);
    answers.OnNumerical(NumericalType::TroopsBattleMonsterTime, ClaimPost);
    answers.On<C2SBossDataMsg>(SendBoss);
    answers.On<C2SSceneRankMsg>(SendRanking);
    answers.OnSceneRule(kWar, EnterWar);
    answers.On<C2SBattleAttackMsg>(Attack);
    answers.On<C2SSceneRuleQuitMsg>([](Game& game, const auto&) { WarOf(game).floor = 0; });
    answers.OnUpdate(WearGate);
    answers.OnUpdate(EndWar);
}

}  // namespace ombrix::sandbox
