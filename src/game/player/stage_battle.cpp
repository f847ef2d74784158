/*
 * Plays out a field-stage battle round by round. `Fight` turns the lined-up records into one list
 * of fighters, then lets the living ones act in list order, and every hit changes that shared list
 * at once, so it already counts for those who act later in the round. `result` reads the same list
 * and therefore needs `Fight` to have run. The records hold what is replayed, while the list holds
 * the state that decides the battle.
 */
#include "game/player/stage_battle.h"

#include "engine/core/random.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

/// What a fighter without skills of its own uses.
constexpr u16 kPlainAttack = 60001;

// Odds and the critical damage bonus share this scale: 10000 stands for 100%.
constexpr i32 kOddsScale = 10000;
constexpr float kMinCriticalChance = 0.05f;
constexpr float kMaxCriticalChance = 0.9f;
/// The lead in critical rating that is worth a chance of 100%.
constexpr float kCriticalRatingScale = 5000;

u32 GetAttr(const BattleData& fighter, AttributeType type) {
    return fighter.attrs.Get(type);
}

/// Attributes are compared as signed 32-bit numbers.
i32 Difference(u32 a, u32 b) {
    // The unsigned subtraction wraps and the cast turns it into a signed lead: 100 against 300
    // gives -200, not a huge number.
    return static_cast<i32>(a - b);
}

// Skills stay empty here. `OnAttakSort` gives some to the player alone, so the others use the
// plain attack.
BattleData ToFighter(const StBattleData& record, const AttrMap& attrs, bool isAttack) {
    BattleData fighter;
    fighter.battleUnitID = record.battleID;
    fighter.curHp = fighter.maxHp = record.maxHp;
    fighter.positionID = record.positionID;
    fighter.attrs = attrs;
    fighter.isAttack = isAttack;
    return fighter;
}

/// Each skill has one round, in order; after that the first is used throughout.
u16 SkillOfRound(const BattleData& fighter, u8 round) {
    if (fighter.skills.empty()) return kPlainAttack;
    // Rounds count from 1. With three skills, rounds 1 to 3 take indices 0 to 2, and round 4
    // onwards takes index 0 again.
    return round <= fighter.skills.size() ? fighter.skills[round - 1] : fighter.skills.front();
}

StAttackData Strike(const BattleData& attacker, BattleData& target) {
    // The draw is critical when it falls below the odds: at the minimum of about 500 out of 10000
    // that is roughly one hit in twenty.
    const bool isCritical = OmbrixRandom::Range(0, kOddsScale) < CriticalOdds(attacker, target);

    StAttackData hit;
    hit.targetID = target.battleUnitID;
    hit.type = isCritical ? AttachEffectType::Crit : AttachEffectType::None;
    hit.damage = HitDamage(attacker, target, isCritical);
    // The loss is capped at the health that is left, as unsigned health would wrap below 0. The
    // record keeps the full damage: a hit of 100 on a target with 30 left reports 100 and leaves
    // 0.
    target.curHp -= std::min<u64>(hit.damage, target.curHp);
    hit.curHp = target.curHp;
    return hit;
}

}  // namespace

i32 CriticalOdds(const BattleData& attacker, const BattleData& target) {
    const i64 rating = GetAttr(attacker, AttributeType::CriticalChance);
    // The cast to i32 comes before the widening, so that a negative value stored as unsigned stays
    // negative and raises the odds.
    const i64 resistance = static_cast<i32>(GetAttr(target, AttributeType::CriticalChanceReduce));
    const float chance = static_cast<float>(rating - resistance) / kCriticalRatingScale + kMinCriticalChance;
    // A rating of 1500 against a resistance of 500 gives 1000 / 5000 + 0.05, a chance of about 25%
    // or odds of about 2500. The limits keep both a critical and a plain hit possible, however far
    // apart the ratings are.
    return static_cast<i32>(std::clamp(chance, kMinCriticalChance, kMaxCriticalChance) * kOddsScale);
}

// An example: DC 1000 against a defence of 400 with a piercing lead of 100 leaves a defence of 300
// and a base of 700. With a PvE lead of 50, an amplifying lead of -80 and a superaddition lead of
// 20, the amplified part is 0 and the damage is 700 + 0 + 20 + 1 = 721.
u32 HitDamage(const BattleData& attacker, const BattleData& target, bool isCritical) {
    using enum AttributeType;
    const auto lead = [&](AttributeType bonus, AttributeType counter) {
        return Difference(GetAttr(attacker, bonus), GetAttr(target, counter));
    };

    const i32 pierced = std::max(lead(IgnoreDef, IgnoreDefReduce), 0);
    // Piercing can use up the defence but never turns it into extra damage.
    const i32 defence = std::max(Difference(GetAttr(target, PhysicDef), pierced), 0);
    const i64 base = std::max(Difference(GetAttr(attacker, DC), defence), 0);
    const i64 pve = std::max(lead(PVEDamage, PVEDamageReduce), 0);
    // The amplifying lead may be negative and eat up the PvE part, but it stops at 0 and leaves
    // the base alone.
    const i64 amplified = std::max<i64>(pve + lead(AmplifyDamage, AmplifyDamageReduce), 0);
    const i64 total = base + amplified + lead(SuperadditionDamage, SuperadditionDamageReduce) + 1;
    // The superaddition lead can still pull the total below zero, so the floor of 1 makes every
    // hit count.
    const auto damage = static_cast<u32>(std::max<i64>(total, 1));
    if (!isCritical) return damage;

    // A critical hit is doubled, give or take the bonus, but is never weaker than a plain one.
    const float bonus = static_cast<float>(lead(AmplifyCriticalDamage, AmplifyCriticalDamageReduce)) / kOddsScale;
    // A lead of 5000 is a bonus of 0.5 and a factor of 2.5, so 700 becomes 1750. At a bonus of -1
    // or less the factor is 1.
    return SaturateCast<u32>(static_cast<float>(damage) * (std::max(bonus, -1.0f) + 2));
}

std::vector<StBattleRoundsData> StageBattle::Fight() {
    OnAttakSort();
    std::vector<StBattleRoundsData> rounds;
    // The counter is wider than the u8 that a round carries. A u8 would wrap at a limit of 255 and
    // never get past it.
    for (u32 round = 1; round <= _rule.passLimitRound; ++round) {
        // The round is stored before the check, so the one that decides the battle is part of the
        // replay.
        rounds.push_back(OnRoundResult(static_cast<u8>(round)));
        if (IsAllDead(true) || IsAllDead(false)) break;
    }
    return rounds;
}

BattleResultType StageBattle::result() const {
    // `IsAllDead` is also true for a side without fighters. That makes the result a failure before
    // `Fight`, and it is why a stage with no rounds needs its own test: an empty wave would
    // otherwise count as won there.
    const bool won = _rule.passLimitRound != 0 && !IsAllDead(true) && IsAllDead(false);
    return won ? BattleResultType::Win : BattleResultType::Failure;
}

/// Everyone starts at full health, and the companions fight with the player's attributes.
void StageBattle::OnAttakSort() {
    _fighters.clear();
    for (const StBattleData& record : _attackers) _fighters.push_back(ToFighter(record, _player.GetAttrs(), true));
    for (const StBattleData& record : _defenders) _fighters.push_back(ToFighter(record, _attributes, false));
    // The lineup puts the player first among the attackers, so the front fighter is the player.
    // This must follow the loops that fill the list.
    _fighters.front().skills = _player.GetUseSkillList();
}

StBattleRoundsData StageBattle::OnRoundResult(u8 curRounds) {
    StBattleRoundsData round;
    round.curRounds = curRounds;
    for (const BattleData& fighter : _fighters) {
        // Someone felled earlier in the same round no longer gets to act.
        if (fighter.curHp == 0) continue;

        StAttack attack;
        attack.battleID = fighter.battleUnitID;
        attack.skillID = SkillOfRound(fighter, curRounds);
        // An action without a known skill or without a living opponent leaves no trace in the
        // round.
        if (OnAttack(fighter, attack)) round.datas.push_back(std::move(attack));
    }
    return round;
}

bool StageBattle::OnAttack(const BattleData& attacker, StAttack& stAttack) {
    const DCSkill* skill = DataConfigFactory::GetSkill(stAttack.skillID);
    if (!skill) return false;

    // All targets are picked before the first strike, and each strike rolls its own critical hit.
    for (BattleData* target : GetRandomTargets(skill->maxTarget, attacker.isAttack)) {
        stAttack.datas.push_back(Strike(attacker, *target));
    }
    return !stAttack.datas.empty();
}

/// Up to `count` different living opponents of a side.
std::vector<BattleData*> StageBattle::GetRandomTargets(u8 count, bool isAttack) {
    std::vector<BattleData*> candidates;
    for (BattleData& fighter : _fighters) {
        // The pointers lead into `_fighters`, so that list must not grow or shrink while a round
        // is under way.
        if (fighter.curHp > 0 && fighter.isAttack != isAttack) candidates.push_back(&fighter);
    }

    std::vector<BattleData*> targets;
    while (targets.size() < count && !candidates.empty()) {
        const auto picked = candidates.begin() + OmbrixRandom::Range(0, Count(candidates));
        targets.push_back(*picked);
        // Removing the picked one keeps the targets distinct. A count of 3 with two opponents
        // alive yields those two.
        candidates.erase(picked);
    }
    return targets;
}

bool StageBattle::IsAllDead(bool isAttack) const {
    return std::ranges::none_of(
        _fighters, [isAttack](const BattleData& fighter) { return fighter.isAttack == isAttack && fighter.curHp > 0; });
}

}  // namespace ombrix
