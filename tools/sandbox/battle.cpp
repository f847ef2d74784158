/*
 * Works out turn battles on the server and sends the client two messages for each: both line-ups,
 * then the finished record of rounds. `Challenge` asks `MayChallenge`, takes the price, builds the
 * monsters and calls `Fight`, and pays and counts only a win. `Fight` and `Replay` each drive
 * their own `Battle`: `LineUp` has to run for both sides before the first `PlayRound`, since a
 * side without units counts as beaten.
 */
#include "sandbox/battle.h"

#include <ranges>

#include "engine/core/random.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/messages/battle_messages.h"
#include "game/net/messages/scene_messages.h"
#include "game/player/stage_battle.h"
#include "sandbox/game.h"
#include "sandbox/people.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

const Vec2 kBirthPlace{1296, 1296};  // On every map.
constexpr u16 kPlainAttack = 60001;
constexpr u8 kDefaultRounds = 15;
constexpr u32 kGuardHealthShare = 5;
constexpr i32 kOddsScale = 10000;
/// The leader stands in the middle of the back row, and those who follow first flank it in front.
constexpr std::array<u8, 10> kPlaces{8, 2, 4, 7, 9, 3, 6, 10, 1, 5};

u16 ChosenLook(const Role& role, NumericalType line) {
    return static_cast<u16>(role.GetNumerical(NumericalType::ShowSkin, line));
}

// The hero comes first and so takes the first of `kPlaces`. Companions follow in the order of the
// kinds below, each with a copy of the role's own attributes.
std::vector<Fighter> RoleTeam(const Role& role) {
    using enum NumericalType;
    const Attributes attributes = AttributesOf(role);
    const StBattleData hero{.type = BattleUnitType::Player,
                            .sex = role.player.sex,
                            .job = role.player.job,
                            .name = role.player.name,
                            .titleID = ChosenLook(role, TitleLevel),
                            .weaponShowID = ChosenLook(role, GodWeaponLevel),
                            .guardingShowID = ChosenLook(role, GuardingLevel),
                            .fashionShowID = ChosenLook(role, FashionLevel),
                            .wingShowID = ChosenLook(role, WingLevel)};
    std::vector<Fighter> team{{hero, attributes, role.player.setSkills}};
    for (const NumericalType kind : {PetLevel, XianLvLevel, SoulBoyLevel, TianShenLevel, XingJunLevel}) {
        // An id without a row is left out here, as `MonsterFighter` would throw on it.
        const DCMonster* companion = DataConfigFactory::GetMonster(role.GetNumerical(BattleInSetting1, kind));
        if (companion) team.push_back(MonsterFighter(companion->id, attributes));
    }
    return team;
}

/// Two sides that take turns, by the damage rules of the client's own stage battles.
class Battle {
public:
    /// Returns the side as the client is to set it up.
    std::vector<StBattleData> LineUp(std::vector<Fighter> side, bool isAttack) {
        // `side` is a copy that is filled in and handed back as records, while `_units` keeps the
        // health that the rounds wear down. Ids run on from one call to the next: after three
        // attackers the first defender is 4.
        std::vector<StBattleData> records;
        // There are ten places, so fighters past the tenth are dropped.
        side.resize(std::min(side.size(), kPlaces.size()));
        for (auto& [record, attributes, skills, healthLeft] : side) {
            record.battleID = static_cast<u8>(_units.size() + 1);
            record.positionID = kPlaces[records.size()];
            // At least 1, or a fighter without health would be down before the first round.
            record.curHp = record.maxHp = std::max(attributes.Get(AttributeType::HP), 1u);
            if (healthLeft != 0) record.curHp = std::min(healthLeft, record.maxHp);
            _units.push_back(
                {record.battleID, record.curHp, record.maxHp, record.positionID, attributes, isAttack, skills});
            records.push_back(record);
        }
        return records;
    }

    // Units act in the order they were lined up, the attackers first. `number` has to start at 1,
    // as the skill is picked by `number - 1`.
    StBattleRoundsData PlayRound(u8 number) {
        StBattleRoundsData round{.curRounds = number};
        for (const BattleData& unit : _units) {
            // Checked anew for each unit: one felled earlier in this round does not strike back,
            // and once a side is down nobody else acts.
            if (unit.curHp == 0 || IsOver()) continue;
            // The skills go round: with three of them, rounds 1 to 4 use entries 0, 1, 2 and 0.
            const u16 skillID = unit.skills.empty() ? kPlainAttack : unit.skills[(number - 1) % unit.skills.size()];
            round.datas.push_back(Attack(unit, skillID));
        }
        return round;
    }

    bool Stands(bool isAttack) const {
        return std::ranges::any_of(_units,
                                   [=](const BattleData& unit) { return unit.isAttack == isAttack && unit.curHp > 0; });
    }

    bool IsOver() const { return !Stands(true) || !Stands(false); }

    u64 HealthOf(bool isAttack) const {
        u64 health = 0;
        for (const BattleData& unit : _units) health += unit.isAttack == isAttack ? unit.curHp : 0;
        return health;
    }

private:
    /// From the last in line, so that guards fall before their master.
    StAttack Attack(const BattleData& attacker, u16 skillID) {
        const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
        // A skill without a row, or with a `maxTarget` of 0, still hits one target.
        const size_t targetCount = skill ? std::max<size_t>(skill->maxTarget, 1) : 1;
        StAttack attack{.battleID = attacker.battleUnitID, .skillID = skillID};
        // `_units` holds both sides, so the walk skips the attacker's own. If fewer foes stand
        // than the skill can hit, the attack lists just those.
        for (BattleData& target : _units | std::views::reverse) {
            if (target.isAttack == attacker.isAttack || target.curHp == 0) continue;
            attack.datas.push_back(Hit(attacker, target));
            if (attack.datas.size() == targetCount) break;
        }
        return attack;
    }

    static StAttackData Hit(const BattleData& attacker, BattleData& target) {
        // Odds count in ten-thousandths: 2500 makes about one hit in four critical. Rolled first,
        // since the damage depends on it.
        const bool isCritical = OmbrixRandom::Range(0, kOddsScale) < CriticalOdds(attacker, target);
        const u32 damage = HitDamage(attacker, target, isCritical);
        // Capped, as the health is unsigned and would wrap around. A hit of 50 on 30 health leaves
        // 0, while the record still shows the damage as 50.
        target.curHp -= std::min<u64>(damage, target.curHp);
        return {.targetID = target.battleUnitID,
                .damage = damage,
                .curHp = target.curHp,
                .type = isCritical ? AttachEffectType::Crit : AttachEffectType::None};
    }

    // Both sides in one list, in the order of their turns. Nothing may be added during a round,
    // because `PlayRound` and `Attack` hold references into it.
    std::vector<BattleData> _units;
};

std::vector<Fighter> MonstersOf(const DCSceneRuleEx& rule) {
    Attributes attributes;
    AddAttributes(attributes, rule.monsterAttrs);
    std::vector<Fighter> monsters;
    for (const MonsterData& monster : rule.monsters) {
        monsters.push_back(MonsterFighter(static_cast<u16>(monster.id), attributes));
        // Cut once, after the first monster has its copy: 1000 becomes 200 for the second and
        // stays 200 for the rest.
        if (monsters.size() == 1) attributes[AttributeType::HP] /= kGuardHealthShare;
    }
    return monsters;
}

}  // namespace

void EnterScene(Game& game, const DCSceneRule& rule) {
    const StPlayer& player = game.role().player;
    game.Send(
        S2CSceneEnterMsg{player.battleUnitID, player.job, rule.type, rule.index, kBirthPlace, DirectionType::LeftDown});
}

void EnterField(Game& game) {
    const u64 stage = game.role().GetNumerical(NumericalType::PassLevelID);
    if (const DCSceneRule* rule = DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, stage))
        EnterScene(game, *rule);
}

Fighter MonsterFighter(u16 monsterID, Attributes attributes) {
    const DCMonster* row = DataConfigFactory::GetMonster(monsterID);
    if (!row) throw std::invalid_argument("sandbox: no monster " + std::to_string(monsterID));
    const std::vector<u32>& skills = DataConfigExtraFactory::GetMonsterEx(monsterID)->skillList;
    return {{.type = BattleUnitType::Monster, .name = row->name, .templateID = monsterID},
            std::move(attributes),
            {skills.begin(), skills.end()}};
}

// Starts from no attributes and adds the monster's own. Then the whole record is replaced, so the
// monster's type, name and `templateID` go, while its skills stay.
Fighter PersonFighter(const Person& person, u16 monsterID) {
    Fighter fighter = MonsterFighter(monsterID, {});
    AddAttributes(fighter.attributes, DataConfigExtraFactory::GetMonsterEx(monsterID)->attributes);
    fighter.record = {.type = BattleUnitType::Player, .sex = person.sex, .job = person.job, .name = person.name};
    return fighter;
}

bool Fight(Game& game, const DCSceneRule& rule, std::vector<Fighter> opponents, u64* damageDealt, bool isForDamage) {
    Battle battle;
    // Braced initialisers run in order, so the role's side is lined up first: it gets the lower
    // ids and the first turn.
    game.Send(S2CEnterBattleMsg{.ruleType = rule.type,
                                .ruleIndex = rule.index,
                                .attackerDatas = battle.LineUp(RoleTeam(game.role()), true),
                                .defenderDatas = battle.LineUp(std::move(opponents), false)});
    const u64 health = battle.HealthOf(false);

    S2CSyncRoundDataMsg record;
    const u8 limit = rule.passLimitRound != 0 ? rule.passLimitRound : kDefaultRounds;
    while (record.datas.size() < limit && !battle.IsOver()) {
        record.datas.push_back(battle.PlayRound(static_cast<u8>(record.datas.size() + 1)));
    }
    // Running out of rounds with foes still standing is a loss, unless the fight is for damage and
    // someone on the role's side stands.
    const bool won = !battle.Stands(false) || (isForDamage && battle.Stands(true));
    // Taken from the health lost, not from the hits, so a blow of 50 on the last 30 health counts
    // 30.
    if (damageDealt) *damageDealt = health - battle.HealthOf(false);
    record.resultType = won ? BattleResultType::Win : BattleResultType::Failure;
    game.Send(std::move(record));
    return won;
}

void Replay(Game& game, SceneRuleType type, u16 index, Fighter left, Fighter right, bool leftWins) {
    constexpr u64 kLosersShare = 4;  // of the full health, as the loser comes in
    Fighter& loser = leftWins ? right : left;
    // 1000 health comes in as 250. The floor of 1 matters for health below 4, where the share is 0
    // and `LineUp` would read that as unworn.
    loser.healthLeft = std::max<u64>(loser.attributes.Get(AttributeType::HP) / kLosersShare, 1);
    Battle battle;
    game.Send(S2CEnterBattleMsg{.ruleType = type,
                                .ruleIndex = index,
                                .attackerDatas = battle.LineUp({std::move(left)}, true),
                                .defenderDatas = battle.LineUp({std::move(right)}, false)});
    S2CSyncRoundDataMsg record;
    while (record.datas.size() < kDefaultRounds && !battle.IsOver()) {
        record.datas.push_back(battle.PlayRound(static_cast<u8>(record.datas.size() + 1)));
    }
    // Taken from `leftWins`, not from the rounds, whose critical hits are random.
    record.resultType = leftWins ? BattleResultType::Win : BattleResultType::Failure;
    game.Send(std::move(record));
}

namespace {

/// What a win pays: the rows that the rule's window lists for a clear. The treasure map's list is what every clear
/// brings, fought or swept, and the star realm's what each challenge brings; the guild dungeons' page shows the drops
/// of them all; elsewhere the drops shown.
OmbrixDataFunc ClearIncomes(const DCSceneRule& rule, const DCSceneRuleEx& terms) {
    switch (rule.type) {
        case SceneRuleType::TreasureMap: return terms.rapidIncomes.empty() ? terms.showDrops : terms.rapidIncomes;
        case SceneRuleType::XingXiuHuanJing: return terms.hourIncomes;
        case SceneRuleType::TroopsCopymap:
            return OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::TroopsCopymapDrops));
        default: return terms.showDrops;
    }
}

/// What a win pays on top of its clear once the rule has been run before: the list that the card of a team stage
/// shows for a stage entered, where before its first entry it shows the first run's.
const OmbrixDataFunc* RepeatIncomes(const DCSceneRule& rule, const DCSceneRuleEx& terms) {
    switch (rule.type) {
        case SceneRuleType::BaShiYiNan: return &terms.rapidIncomes;
        case SceneRuleType::CrossTeamCopymap:
        case SceneRuleType::TroopsCopymap: return &terms.hourIncomes;
        default: return nullptr;
    }
}

/// The star realm's first defeats are claimed from their own list, which pays them; the fight does not pay them again.
bool PaysFirstPass(const DCSceneRule& rule) {
    return rule.type != SceneRuleType::XingXiuHuanJing;
}

// With a `freeEnterCount` of 2, counts 0 and 1 are free and 2 pays. `Challenge` raises the count
// on a win only, so a lost fight uses up no free entry.
bool IsFreeEntry(Game& game, const DCSceneRule& rule) {
    return game.role().GetNumerical(NumericalType::RuleEnterCount, RuleKey(rule.type, rule.index)) <
           rule.freeEnterCount;
}

}  // namespace

bool MayChallenge(Game& game, const DCSceneRule& rule) {
    using enum NumericalType;
    const DCSceneRuleEx& terms = *DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
    const u32 key = RuleKey(rule.type, rule.index);
    // With a limit of 3 and 2 bought, counts 0 to 4 get in and 5 is refused. A limit of 0 means no
    // limit.
    const u64 entries = game.role().GetNumerical(RuleEnterCount, key);
    // A rule with fights of the day takes no more than those and the ones bought on top, as its sweeps do.
    if (rule.limitEnterCount != 0 && entries >= rule.limitEnterCount + game.role().GetNumerical(RuleBuyCount, key)) {
        return false;
    }
    return CanPay(game.role(), terms.needNumerical) &&
           (IsFreeEntry(game, rule) || CanPay(game.role(), terms.needMaterials));
}

bool Challenge(Game& game, const DCSceneRule& rule) {
    using enum NumericalType;
    const DCSceneRuleEx& terms = *DataConfigExtraFactory::GetSceneRuleEx(rule.type, rule.index);
    const u32 key = RuleKey(rule.type, rule.index);
    if (!MayChallenge(game, rule)) return false;
    // The price goes before the fight and is not given back after a loss.
    if (!IsFreeEntry(game, rule)) Pay(game, terms.needMaterials, TriggerType::EnterScene);
    if (!Fight(game, rule, MonstersOf(terms))) return false;

    // The result panel lists what has arrived by the end of the replay.
    Grant(game, ClearIncomes(rule, terms), TriggerType::PassCopymap);
    // Read before the loop below raises it, or the first win would pass for a repeat. In the star
    // realm a first win lands here too and pays neither list.
    if (game.role().GetNumerical(RuleEntered, key) == 0) {
        if (PaysFirstPass(rule)) Grant(game, terms.firstPassIncomes, TriggerType::FirstPass);
    } else if (const OmbrixDataFunc* repeat = RepeatIncomes(rule, terms)) {
        Grant(game, *repeat, TriggerType::PassCopymap);
    }
    for (const NumericalType counter : {RuleEnterCount, RuleEntered, TodayRuleEntered})
        game.AddNumerical(counter, key, 1);
    return true;
}

// The type sits above the low eight bits: type 3 with index 5 gives 773. An index has to stay
// below 256 to keep its own key, and the update message carries the key as 16 bits.
u32 RuleKey(SceneRuleType type, u32 index) {
    return ToNumber(type) << 8 | (index & 0xFF);
}

}  // namespace ombrix::sandbox
