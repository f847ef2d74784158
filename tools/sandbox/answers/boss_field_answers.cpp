// The titan and the guild boss, and the duties of the guild's station.
//
// Each boss stands in its field while the field is open: the titan until it falls, the guild boss back after a short
// rest each time it falls. The others in the field wear it down at a steady pace, its shield first; the role's
// battles take off what they deal. A fall pays the role by the rows that the boss's windows show: the band of its
// damage rank, the final blow's reward to the one who struck it, the drops to the boss's owner (whoever has dealt
// the most) and, at the titan, the reward for taking part. A field that closes on a boss still standing pays the
// damage ranks alone.

#include <algorithm>
#include <map>
#include <optional>

#include "engine/time/timer_group.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/battle_messages.h"
#include "game/net/messages/campaign_messages.h"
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

constexpr int kTargetTypeShift = 24;  // see TaskTargetKey
constexpr u16 kBossIndex = 1;
constexpr u32 kStrikeSeconds = 10;  // how often the others strike
constexpr u16 kFullShield = 10'000;
constexpr u64 kShieldShare = 10;  // the shield holds a tenth of the boss's health on top of it
constexpr size_t kAttackers = 5;
constexpr u16 kBossX = 1500;
constexpr u16 kBossY = 1370;
constexpr u32 kSquareUpSeconds = 3;
constexpr u32 kBattleReplaySeconds = 90;  // at most, its result's countdown included

/// How one boss is fought and paid.
struct Kind {
    SceneRuleType type;
    u32 loneFallSeconds;  ///< how long the others take to fell it by themselves
    u32 restSeconds;      ///< 0: it does not come back in the same opening
    DynamicDataType bands;
    TriggerType rankMail, blowMail, partMail;  ///< `None`: nothing for taking part
    u32 bossUnitID;
    u32 firstAttackerUnitID;
};

constexpr std::array kKinds{
    Kind{SceneRuleType::CrossBoss, 1200, 0, DynamicDataType::CrossBossRankReward, TriggerType::CrossBossDamageRank,
         TriggerType::CrossBossBossKilled, TriggerType::CrossBossJoinReward, 7300, 7301},
    Kind{SceneRuleType::TroopsBoss, 480, 120, DynamicDataType::TroopsBossRankReward, TriggerType::TroopsBossDamageRank,
         TriggerType::TroopsBossBossKilled, TriggerType::None, 7400, 7401},
};

const Kind* KindOf(SceneRuleType type) {
    const auto kind = std::ranges::find(kKinds, type, &Kind::type);
    return kind != kKinds.end() ? &*kind : nullptr;
}

/// Who has struck the boss in this life, and how hard: the role, or one of the cast.
struct Attacker {
    const Person* person = nullptr;  ///< null for the role
    u64 damage = 0;
};

/// One opening of a field, fought from its start.
struct FieldFight {
    u32 opens = 0;
    u32 closes = 0;
    bool isOver = false;  ///< the field has closed and the ranks are paid
    u64 maxHp = 0;
    u64 hp = 0;
    u64 shieldPool = 0;
    u64 shieldLeft = 0;
    u32 lastStrike = 0;
    u32 deadTime = 0;
    u32 rebirth = 0;
    u64 roleDamage = 0;
    std::vector<Attacker> others;
    bool isInField = false;
    u32 battleAt = 0;  ///< when the battle that the role has asked for begins; 0 for none
    u32 lastBattle = 0;
    /// The titan's result, held while the role may still be watching its battle and its result, whose closing closes
    /// every window.
    std::optional<S2CCrossBossResultMsg> heldResult;

    bool stands() const { return hp != 0 && deadTime == 0; }
    u16 shield() const { return shieldPool == 0 ? 0 : static_cast<u16>(shieldLeft * kFullShield / shieldPool); }
};

struct BossFields {
    std::map<SceneRuleType, FieldFight> fights;
};

FieldFight& FightOf(Game& game, SceneRuleType type) {
    return game.role().State<BossFields>().fights[type];
}

const DCSceneRule* RuleOf(const Kind& kind) {
    return DataConfigFactory::GetSceneRule(kind.type, kBossIndex);
}

const DCSceneRuleEx* TermsOf(const Kind& kind) {
    return DataConfigExtraFactory::GetSceneRuleEx(kind.type, kBossIndex);
}

/// The boss's health is that of the field's rule.
u64 FullHealth(const Kind& kind) {
    Attributes attributes;
    if (const DCSceneRuleEx* terms = TermsOf(kind)) AddAttributes(attributes, terms->monsterAttrs);
    return std::max<u64>(attributes.Get(AttributeType::HP), 1);
}

/// The cast who fight beside the role: anyone at the titan, the role's guild mates at the guild boss.
std::vector<Attacker> OthersOf(Game& game, const Kind& kind) {
    std::vector<Attacker> others;
    if (kind.type == SceneRuleType::TroopsBoss) {
        for (const Person* mate : GuildMates(game)) {
            if (others.size() < kAttackers) others.push_back({mate});
        }
    } else {
        for (const Person& person : People().first(kAttackers)) others.push_back({&person});
    }
    return others;
}

void Revive(Game& game, const Kind& kind, FieldFight& fight) {
    fight.hp = fight.maxHp;
    fight.shieldLeft = fight.shieldPool;
    fight.deadTime = fight.rebirth = 0;
    fight.roleDamage = 0;
    fight.others = OthersOf(game, kind);
}

/// A new opening: the boss at full health, and nobody has struck it yet.
void Open(Game& game, const Kind& kind, FieldFight& fight, u32 opens, u32 closes) {
    const bool wasInField = fight.isInField;
    fight = {.opens = opens, .closes = closes, .lastStrike = opens, .isInField = wasInField};
    fight.maxHp = FullHealth(kind);
    fight.shieldPool = fight.maxHp / kShieldShare;
    Revive(game, kind, fight);
}

// ---- The ranking ----

struct Standing {
    const Person* person = nullptr;  ///< null for the role
    u64 damage = 0;
};

/// Everyone who has dealt damage in this life, the most first.
std::vector<Standing> StandingsOf(const FieldFight& fight) {
    std::vector<Standing> standings;
    for (const Attacker& other : fight.others) {
        if (other.damage != 0) standings.push_back({other.person, other.damage});
    }
    if (fight.roleDamage != 0) standings.push_back({nullptr, fight.roleDamage});
    std::ranges::stable_sort(standings, std::greater{}, &Standing::damage);
    return standings;
}

/// The role's place counted from 0, if it has dealt any damage.
std::optional<u32> PlaceOfRole(const FieldFight& fight) {
    const std::vector<Standing> standings = StandingsOf(fight);
    const auto own = std::ranges::find(standings, nullptr, &Standing::person);
    if (own == standings.end()) return std::nullopt;
    return static_cast<u32>(own - standings.begin());
}

StSceneRankData RankRow(Game& game, const Standing& standing, u16 place) {
    const Person person = standing.person ? *standing.person : PersonOf(game.role());
    return {person.id, place, Game::kServerID, person.name, person.job, person.sex, standing.damage};
}

void SendRanking(Game& game, const Kind& kind, const FieldFight& fight) {
    S2CSceneRankMsg ranking{.ruleType = kind.type, .index = kBossIndex};
    for (const Standing& standing : StandingsOf(fight)) {
        const auto place = static_cast<u16>(ranking.datas.size());
        ranking.datas.push_back(RankRow(game, standing, place));
        if (!standing.person) ranking.selfData = {.index = static_cast<u16>(place + 1), .rankValue = standing.damage};
    }
    game.Send(std::move(ranking));
}

// ---- What the client is told ----

StBossData RecordOf(Game& game, const Kind& kind, const FieldFight& fight) {
    StBossData boss{.monsterID = RuleOf(kind)->showMonster,
                    .battleUnitID = kind.bossUnitID,
                    .index = kBossIndex,
                    .hp = fight.hp,
                    .maxHp = fight.maxHp,
                    .deadTime = fight.deadTime,
                    .rebirth = fight.rebirth,
                    .shield = fight.shield()};
    const std::vector<Standing> standings = StandingsOf(fight);
    boss.attackerCount = static_cast<u8>(standings.size());
    if (!standings.empty()) {
        // The boss belongs to whoever has dealt the most.
        const Person owner = standings.front().person ? *standings.front().person : PersonOf(game.role());
        boss.owerID = owner.id;
        boss.owerDatas = {{owner.name, Game::kServerID, owner.sex, owner.job, owner.level, owner.fightPower}};
    }
    return boss;
}

void AddBossUnit(Game& game, const Kind& kind, const FieldFight& fight) {
    if (!fight.stands()) return;
    game.Send(S2CAddMonsterMsg{{.id = kind.bossUnitID,
                                .battleUnitID = kind.bossUnitID,
                                .templateID = RuleOf(kind)->showMonster,
                                .hp = fight.hp,
                                .x = kBossX,
                                .y = kBossY,
                                .dir = DirectionType::LeftDown,
                                .maxHp = fight.maxHp}});
}

/// The others who fight it stand round the boss.
void AddAttackerUnits(Game& game, const Kind& kind, const FieldFight& fight) {
    u32 unit = kind.firstAttackerUnitID;
    for (const Attacker& other : fight.others) {
        const Person& person = *other.person;
        const auto slot = static_cast<float>(unit - kind.firstAttackerUnitID);
        game.Send(S2CAddPlayerMsg{{.id = person.id,
                                   .battleUnitID = unit++,
                                   .serverID = Game::kServerID,
                                   .name = person.name,
                                   .job = person.job,
                                   .sex = person.sex,
                                   .fightPower = person.fightPower,
                                   // At the guild boss the others are the role's guild mates.
                                   .troopsID = kind.type == SceneRuleType::TroopsBoss ? game.role().player.troopsID : 0,
                                   .troopsName = person.troopsName,
                                   .pos = {1010 + slot * 55, 1230 + (unit % 2) * 130},
                                   .dir = DirectionType::RightUp,
                                   .curHp = 10000}});
    }
}

void SendHealth(Game& game, const Kind& kind, const FieldFight& fight, bool relives = false) {
    game.Send(
        S2CUpdateBossDataMsg{kind.type, kBossIndex, RuleOf(kind)->showMonster, fight.hp, fight.shield(), relives});
}

// ---- Payment ----

void Mail(Game& game, TriggerType trigger, u32 value, std::vector<StCapitalData> attachments) {
    if (!attachments.empty())
        DeliverMail(game, 0, {.trigger = trigger, .value = value, .attachList = std::move(attachments)});
}

/// What the role has earned in this life of the boss. Its rank comes by mail before the titan's result, which reads
/// it from there; the result lists the rest.
void PayRole(Game& game, const Kind& kind, FieldFight& fight, bool isKilled, bool isRoleBlow) {
    const std::optional<u32> place = PlaceOfRole(fight);
    const DCSceneRuleEx* terms = TermsOf(kind);
    if (!place || !terms) return;
    if (const DCDynamicEx* band = DynamicRow(kind.bands, *place)) {
        Mail(game, kind.rankMail, *place + 1, AmountsOf(band->firstCapitals));
    }
    if (!isKilled) return;

    std::vector<StCapitalData> spoils;
    if (kind.partMail != TriggerType::None) {
        const std::vector<StCapitalData> part = AmountsOf(terms->hourIncomes);
        spoils.insert(spoils.end(), part.begin(), part.end());
        Mail(game, kind.partMail, 0, part);
    }
    if (isRoleBlow) {
        const std::vector<StCapitalData> blow = AmountsOf(terms->firstPassIncomes);
        spoils.insert(spoils.end(), blow.begin(), blow.end());
        Mail(game, kind.blowMail, 0, blow);
    }
    if (*place == 0) {
        // The owner's drops.
        const std::vector<StCapitalData> drops = AmountsOf(terms->showDrops);
        for (const StCapitalData& drop : drops) GiveAmount(game, drop, TriggerType::Drop);
        spoils.insert(spoils.end(), drops.begin(), drops.end());
    }
    if (kind.type == SceneRuleType::CrossBoss) {
        const Standing top = StandingsOf(fight).front();
        const Person owner = top.person ? *top.person : PersonOf(game.role());
        const std::string guild = top.person ? owner.troopsName : GuildName(game);
        S2CCrossBossResultMsg result{guild, owner.name, owner.sex, owner.job, std::move(spoils)};
        if (fight.lastBattle != 0 && game.now() < fight.lastBattle + kBattleReplaySeconds) {
            fight.heldResult = std::move(result);
        } else {
            game.Send(std::move(result));
        }
    }
}

void Fall(Game& game, const Kind& kind, FieldFight& fight, u32 when, bool isRoleBlow) {
    fight.deadTime = when;
    fight.rebirth = kind.restSeconds != 0 ? when + kind.restSeconds : 0;
    game.Send(S2CBossDeadMsg{kind.type, kBossIndex, fight.deadTime, fight.rebirth});
    if (fight.isInField) game.Send(S2CRemoveBattleUnitMsg{kind.bossUnitID});
    PayRole(game, kind, fight, /*isKilled=*/true, isRoleBlow);
}

/// Damage to the boss, its shield first. True when it falls.
bool Wound(FieldFight& fight, u64 damage) {
    const u64 onShield = std::min(damage, fight.shieldLeft);
    fight.shieldLeft -= onShield;
    fight.hp -= std::min(damage - onShield, fight.hp);
    return fight.hp == 0;
}

/// One round of the others' blows: together they would fell the boss in its lone fall time, the first of them
/// striking hardest.
void OthersStrike(Game& game, const Kind& kind, FieldFight& fight, u32 when) {
    if (fight.others.empty()) return;
    const u64 share = (fight.maxHp + fight.shieldPool) * kStrikeSeconds / kind.loneFallSeconds;
    const u64 weights = fight.others.size() * (fight.others.size() + 1) / 2;
    for (size_t i = 0; i < fight.others.size() && fight.stands(); ++i) {
        const u64 blow = std::max<u64>(share * (fight.others.size() - i) / weights, 1);
        fight.others[i].damage += std::min(blow, fight.hp + fight.shieldLeft);
        if (Wound(fight, blow)) Fall(game, kind, fight, when, /*isRoleBlow=*/false);
    }
    if (fight.stands() && fight.isInField) {
        SendHealth(game, kind, fight);
        SendRanking(game, kind, fight);
    }
}

void FightBoss(Game& game, const Kind& kind, FieldFight& fight);

void ReleaseResult(Game& game, FieldFight& fight) {
    if (fight.heldResult) game.Send(*std::exchange(fight.heldResult, std::nullopt));
}

/// Brings the boss's field up to now: a new opening, the others' blows, a return, or the close.
void Advance(Game& game, const Kind& kind) {
    const DCSceneRuleEx* terms = TermsOf(kind);
    if (!terms || !terms->limitTime || !RuleOf(kind)) return;
    FieldFight& fight = FightOf(game, kind.type);
    const u32 now = game.now();
    u32 opens = 0;
    u32 closes = 0;
    if (terms->limitTime->Contain(now) && terms->limitTime->GetNearSpanTime(now, opens, closes) &&
        opens != fight.opens) {
        Open(game, kind, fight, opens, closes);
        // The boss's arrival is news to every window that shows whether it is up, the main screen's among them.
        game.Send(S2CBossDataMsg{kind.type, {RecordOf(game, kind, fight)}});
    }
    if (fight.opens == 0 || fight.isOver) return;

    const u32 until = std::min(now, fight.closes);
    while (fight.lastStrike + kStrikeSeconds <= until) {
        fight.lastStrike += kStrikeSeconds;
        if (fight.stands()) {
            OthersStrike(game, kind, fight, fight.lastStrike);
        } else if (fight.rebirth != 0 && fight.lastStrike >= fight.rebirth) {
            Revive(game, kind, fight);
            SendHealth(game, kind, fight, /*relives=*/true);
            if (fight.isInField) AddBossUnit(game, kind, fight);
            // The whole record too, for the windows that show whether the boss is up.
            game.Send(S2CBossDataMsg{kind.type, {RecordOf(game, kind, fight)}});
        }
    }
    if (fight.heldResult && now >= fight.lastBattle + kBattleReplaySeconds) ReleaseResult(game, fight);
    if (fight.battleAt != 0 && now >= fight.battleAt) {
        fight.battleAt = 0;
        FightBoss(game, kind, fight);
    }
    if (now >= fight.closes) {
        fight.isOver = true;
        if (fight.stands()) {
            PayRole(game, kind, fight, /*isKilled=*/false, /*isRoleBlow=*/false);
            if (fight.isInField) game.Send(S2CRemoveBattleUnitMsg{kind.bossUnitID});
        }
    }
}

bool IsOpen(Game& game, const Kind& kind) {
    Advance(game, kind);
    const FieldFight& fight = FightOf(game, kind.type);
    return fight.opens != 0 && !fight.isOver;
}

// ---- Answers ----

void SendBoss(Game& game, const C2SBossDataMsg& request) {
    const Kind* kind = KindOf(request.ruleType);
    if (!kind || !RuleOf(*kind)) return;
    S2CBossDataMsg answer{kind->type, {}};
    if (IsOpen(game, *kind)) answer.datas.push_back(RecordOf(game, *kind, FightOf(game, kind->type)));
    game.Send(std::move(answer));
}

void SendDamageRank(Game& game, const C2SSceneRankMsg& request) {
    const Kind* kind = KindOf(request.ruleType);
    if (!kind) return;
    Advance(game, *kind);
    SendRanking(game, *kind, FightOf(game, kind->type));
}

void EnterBossField(Game& game, const DCSceneRule& rule) {
    const Kind& kind = *KindOf(rule.type);
    if (!IsOpen(game, kind)) return;
    if (kind.type == SceneRuleType::TroopsBoss && game.role().player.troopsID == 0) return;
    FieldFight& fight = FightOf(game, kind.type);
    fight.isInField = true;
    EnterScene(game, rule);
    AddAttackerUnits(game, kind, fight);
    AddBossUnit(game, kind, fight);
}

/// The battle that an attack asked for, once the boss has squared up to the role.
void FightBoss(Game& game, const Kind& kind, FieldFight& fight) {
    const DCSceneRule* rule = RuleOf(kind);
    const DCSceneRuleEx* terms = TermsOf(kind);
    if (!fight.isInField || !fight.stands() || fight.isOver || !rule || !terms) return;

    Attributes strength;
    AddAttributes(strength, terms->monsterAttrs);
    strength[AttributeType::HP] = static_cast<u32>(fight.maxHp + fight.shieldPool);
    Fighter boss = MonsterFighter(rule->showMonster, strength);
    boss.healthLeft = fight.hp + fight.shieldLeft;
    u64 damage = 0;
    fight.lastBattle = game.now();
    Fight(game, *rule, {std::move(boss)}, &damage, /*isForDamage=*/true);
    fight.roleDamage += damage;
    if (Wound(fight, damage)) return Fall(game, kind, fight, game.now(), /*isRoleBlow=*/true);
    SendHealth(game, kind, fight);
    SendRanking(game, kind, fight);
}

/// Auto fight asks again as soon as a battle's result is closed; the moment before the next battle lets the player
/// leave or stop.
void Attack(Game& game, const C2SBattleAttackMsg& request) {
    for (const Kind& kind : kKinds) {
        if (request.targetID != kind.bossUnitID) continue;
        Advance(game, kind);
        FieldFight& fight = FightOf(game, kind.type);
        if (fight.isInField && fight.stands() && !fight.isOver && fight.battleAt == 0)
            fight.battleAt = game.now() + kSquareUpSeconds;
    }
}

void FinishDuty(Game& game, const C2SUpdateNumericalMsg& request) {
    const DCTaskEx* duty = DataConfigExtraFactory::GetTaskEx(request.value);
    const auto price = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::StationTaskPrice));
    if (!duty || !Pay(game, price, TriggerType::Task)) return;
    for (const auto& [key, target] : duty->targets) {
        CountDeed(game, static_cast<TaskTargetType>(key >> kTargetTypeShift), target.value);
    }
}

}  // namespace

void AddBossFieldAnswers(Answers& answers) {
    answers.On<C2SBossDataMsg>(SendBoss);
    answers.On<C2SSceneRankMsg>(SendDamageRank);
    for (const Kind& kind : kKinds) answers.OnSceneRule(kind.type, EnterBossField);
    answers.On<C2SBattleAttackMsg>(Attack);
    // Leaving, and coming back to the game, both put the role back on its stage.
    const auto leave = [](Game& game) {
        for (const Kind& kind : kKinds) {
            FightOf(game, kind.type).isInField = false;
            FightOf(game, kind.type).battleAt = 0;
        }
    };
    answers.On<C2SSceneRuleQuitMsg>([leave](Game& game, const auto&) { leave(game); });
    answers.OnEnter(leave);
    answers.OnUpdate([](Game& game) {
        for (const Kind& kind : kKinds) Advance(game, kind);
    });
    answers.OnNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::TroopsStationTask, FinishDuty);
}

}  // namespace ombrix::sandbox
