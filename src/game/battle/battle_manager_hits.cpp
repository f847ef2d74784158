// What a hit does when it lands: HP, numbers, deaths, revivals and reserves.
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/skill_effect.h"
#include "game/data/game_res_manager.h"
#include "game/types/event_types.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr std::string_view kHitEffect = "1027";
constexpr u32 kFlinchTime = 500;
// How long a body stays before RemoveBattleGroupUnit takes it away. It is not divided by the
// battle speed.
constexpr u32 kCorpseTime = 1400;

void ShowHP(BattleUnit& unit, u64 hp) {
    unit.SetCurHP(hp);
    unit.UpdateHP();
}

// The cast clamps where a plain conversion could turn negative: 3,000,000,000 is shown as
// 2,147,483,647.
void ShowNumber(u8 slot, u32 number, bool isAdd, AttachEffectType type, u8 subtype) {
    Dispatch<EventTypes::DamageEvent>(DamageData{
        .targetUnitID = slot, .damage = SaturateCast<i32>(number), .isAdd = isAdd, .type = type, .subtype = subtype});
}

void Flinch(const Ref<BattleUnit>& unit) {
    unit->PlayAction(ActionType::BeAttack);
    // The lambda holds its own reference to the unit. The timer does not go through After, so
    // ClearTimer does not cancel it.
    TimerManager::Inst().AddListener({unit, [unit] { unit->Stand(); }}, kFlinchTime, 1);
}

}  // namespace

// With `effectData` only that one effect is shown, using its own HP and value. Without it the main
// hit is shown and its attached effects follow. A target that is no longer there ends the call
// before anything appears.
void BattleManager::OnUpdateHP(const AttackData& data, const AttachEffectData* effectData) {
    const Ref<BattleUnit> target = GetBattleGroupUnit(data.targetID);
    if (!target) return;

    if (effectData) {
        // The HP has to be updated first, because ReactToHit then asks the unit whether it is
        // dead.
        ShowHP(*target, effectData->curHp);
        ReactToHit(target, data);
        ShowNumber(data.targetID, effectData->value, effectData->isAdd, effectData->type, effectData->subtype);
        return;
    }

    ShowHitEffect(*target);
    ShowHP(*target, data.curHp);
    ReactToHit(target, data);
    ShowNumber(data.targetID, data.damage, data.isAdd, data.type, 0);
    // Attached effects come after the main hit, so the target's death or revival is already
    // settled when they run.
    for (const auto& [type, effect] : data.attachEffect) ApplyAttachEffect(effect, data);
}

// A survivor flinches unless it is a player. A dead target is first offered the revival carried by
// the hit, and only without one does it fall and make room for a reserve.
void BattleManager::ReactToHit(const Ref<BattleUnit>& target, const AttackData& data) {
    if (!target->dead()) {
        if (target->type() != BattleUnitType::Player) Flinch(target);
    } else if (!CheckRevive(data.targetID, data)) {
        target->DeadShow();
        SubstituteBattleUnit(data.targetID, data);
    }
}

void BattleManager::ApplyAttachEffect(const AttachEffectData& effect, const AttackData& data) {
    const Ref<BattleUnit> unit = GetBattleGroupUnit(effect.targetID);
    // `return` shows no number, while `break` goes on to ShowNumber, even when the unit has
    // already gone.
    switch (effect.type) {
        case AttachEffectType::AddHit:
        case AttachEffectType::AClick:
        case AttachEffectType::Substitute: return;  // acted out rather than shown as a number

        case AttachEffectType::TheShock:
        case AttachEffectType::SuckBlood:
            if (!unit) break;
            ShowHP(*unit, effect.curHp);
            // The effect may name a unit other than the target of the hit, so death is checked
            // again here for the effect's own target.
            if (unit->dead() && !CheckRevive(effect.targetID, data) &&
                !data.attachEffect.contains(AttachEffectType::Revive)) {
                unit->DeadShow();
                SubstituteBattleUnit(effect.targetID, data);
            }
            break;

        case AttachEffectType::Revive:
            // CheckRevive may have set this HP already. Setting the same value again changes
            // nothing, and the number is still shown below.
            if (unit) ShowHP(*unit, effect.curHp);
            break;

        default: break;
    }
    ShowNumber(effect.targetID, effect.value, effect.isAdd, effect.type, effect.subtype);
}

// More than a test: when it answers true, it has already given the unit its revived HP. A revival
// meant for unit 3 does nothing for unit 5.
bool BattleManager::CheckRevive(u8 battleID, const AttackData& data) {
    const AttachEffectData* revival = data.attachEffect.Find(AttachEffectType::Revive);
    const Ref<BattleUnit> unit = GetBattleGroupUnit(battleID);
    if (!revival || revival->targetID != battleID || !unit) return false;
    ShowHP(*unit, revival->curHp);
    return true;
}

void BattleManager::SubstituteBattleUnit(u8 battleID, const AttackData& data) {
    const Ref<BattleUnit> fallen = GetBattleGroupUnit(battleID);
    if (!fallen || !fallen->isRenderExist()) return;

    const AttachEffectData* entry = data.attachEffect.Find(AttachEffectType::Substitute);
    // The effect's target is the battle ID of the reserve that enters, not of the fallen unit.
    if (const SubbedData* reserve = entry ? GetSubbedData(entry->targetID) : nullptr) {
        BringOnReserve(*reserve, *fallen);
        // Erased only after use, since `reserve` points into this map. The removal also keeps a
        // reserve from entering twice.
        _subbedDic.erase(entry->targetID);
    }
    // The body goes whether or not a reserve came. The step is queued through After, so the end of
    // the battle cancels it.
    After(kCorpseTime, {this, &BattleManager::RemoveBattleGroupUnit, battleID});
}

// The newcomer takes over the team, birth position and rotation of the fallen unit, which is why
// it must come on while the body is still there.
void BattleManager::BringOnReserve(const SubbedData& reserve, const BattleUnit& fallen) {
    const Ref<BattleUnit> unit = CreateMonster(reserve.battleID, reserve.templateID);
    if (!unit) return;
    unit->SetCurHP(reserve.curHp);
    unit->SetMaxHP(reserve.maxHp);
    PutOnStage(*unit, fallen.teamType(), Vec3(fallen.birthPos(), 0), fallen.transform()->localRotation());
    unit->Stand();
}

// The unit is held in two places, and both have to let go of it.
void BattleManager::RemoveBattleGroupUnit(u8 battleID) {
    _battleUnits.erase(battleID);
    BattleUnitManager::Inst().RemoveBattleGroupUnit(battleID);
}

// The effect plays out even if the battle ends meanwhile.
void BattleManager::ShowHitEffect(const BattleUnit& target) {
    const Ref<Node> effect = SkillEffect::Spawn(kHitEffect, target);
    if (!effect) return;
    _battleEffects.push_back(effect);
    // Passing by After is deliberate in effect: ClearTimer cancels only the handles that After
    // collects, so this timer outlives the battle.
    TimerManager::Inst().AddListener({this, &BattleManager::ClearEffect, effect}, SkillEffect::LifetimeOf(*effect), 1);
}

// The reference is taken by value because ClearBattleEffects passes an element of the very list
// that is erased from. A timer firing after such a clearing finds nothing to erase and returns, so
// nothing is destroyed twice.
void BattleManager::ClearEffect(Ref<Node> effect) {
    if (std::erase(_battleEffects, effect) == 0 || !effect) return;
    effect->SetParent(nullptr);
    GameResManager::Inst().DestroyObject(effect);
}

// The loop ends because ClearEffect erases its argument from the list before any early return,
// even when the reference is empty.
void BattleManager::ClearBattleEffects() {
    while (!_battleEffects.empty()) ClearEffect(_battleEffects.back());
}

}  // namespace ombrix
