// Acting out one attack: the walk, the strike, its follow-ups and the way back.
#include "engine/unit/model_component.h"
#include "game/battle/battle_manager.h"
#include "game/battle/skill_manager.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr float kRunSpeed = 15;  // world units a second
constexpr u8 kCatcherSlot = 1;
constexpr u32 kCatchTime = 300;

/// Walks and pauses gain less from a higher speed than skills do.
struct Pace {
    float walkTime;  // a factor
    u32 attackPause;
};

// The limits are exclusive: speed 1.5 still gets 0.9 and 270, while speed 2 gets 0.8 and 240.
// Double speed thus shortens a walk by only a fifth.
Pace PaceAt(float speed) {
    if (speed > 1.5f) return {0.8f, 240};
    if (speed > 1) return {0.9f, 270};
    return {1, 300};
}

// A unit keeps one tween and uses it for each walk, so a new walk replaces the finish callback of
// the one before. A distance of 30 at factor 0.9 takes 30 / 15 * 0.9 = 1.8 seconds.
void Walk(const Ref<BattleUnit>& unit, Vec2 place, float timeFactor, Callback arrived) {
    if (!unit->tween()) unit->SetTween(unit->AddComponent<ui::TweenPosition>());
    const Vec3 from = unit->localPosition();
    const Vec3 to(place, 0);
    unit->tween()->SetFinishCallback(unit, [arrived = std::move(arrived)] { arrived.Run(); });
    unit->tween()->Play(from, to, glm::distance(from, to) / kRunSpeed * timeFactor);
}

void StopWalking(const BattleUnit& unit) {
    if (unit.tween()) unit.tween()->SetEnabled(false);
}

// The stop lies one forward vector ahead of the side that the model shows; for a model that does
// not face forward the vector is reversed. Depth is dropped.
Vec2 InFrontOf(const BattleUnit& unit) {
    const Node& model = *unit.transform();
    return Vec2(unit.position() + (FacesForward(model) ? model.forward() : -model.forward()));
}

// A skill without a row counts as one that strikes all its targets at once.
bool StrikesInTurn(u16 skillID) {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    return skill && SkillEffectType{skill->effectType} == SkillEffectType::SanLianJi;
}

}  // namespace

// If either unit is missing the callback is dropped, so a caller whose sequence must go on has to
// check both first.
void BattleManager::OnMove(const Ref<BattleUnit>& unit, const Ref<BattleUnit>& target, Callback callback) {
    if (!unit || !target) return;
    const Vec2 stop = InFrontOf(*target);
    if (unit->localPosition() == Vec3(stop, 0)) {
        // A unit already in place starts no tween, and the callback then runs before OnMove
        // returns. Callers must not rely on work they do after the call coming first.
        callback.Run();
    } else {
        Walk(unit, stop, PaceAt(_battleSpeed).walkTime, std::move(callback));
    }
}

void BattleManager::OnMoveEnd() {
    const Ref<BattleUnit> attacker = _attackData ? GetBattleGroupUnit(_attackData->battleID) : nullptr;
    if (!attacker) return;

    const u16 skillID = _attackData->skillID;
    const Callback next{this, &BattleManager::AttackCallback};
    // A skill that strikes in turn uses only its first record here; ExecDoubleHit handles later
    // ones. Without records it takes the other branch, which still reaches AttackCallback and so
    // keeps the replay going.
    if (StrikesInTurn(skillID) && !_attackData->datas.empty()) {
        Strike(attacker, _attackData->datas.front(), nullptr, next);
    } else {
        attacker->PlayAction(ActionType::Attack);
        SkillManager::Inst().UseSkill(attacker, skillID, _attackData->datas);
        After(GetSkillTime(skillID), next);
    }
    StopWalking(*attacker);
}

// One blow of the current skill at one target.
void BattleManager::Strike(const Ref<BattleUnit>& unit, const AttackData& record, const AttachEffectData* effect,
                           Callback next) {
    // The skill is taken from the current attack, also when an ally strikes, so _attackData must
    // be set. The next step waits for the skill's time.
    unit->PlayAction(ActionType::Attack);
    SkillManager::Inst().UseSkill(unit, _attackData->skillID, record, effect);
    After(GetSkillTime(_attackData->skillID), std::move(next));
}

// An ally may join in, alongside the attacker.
void BattleManager::CheckAClick() {
    for (const AttackData& record : _attackData->datas) {
        const AttachEffectData* entry = record.attachEffect.Find(AttachEffectType::AClick);
        const Ref<BattleUnit> ally = entry ? GetBattleGroupUnit(entry->targetID) : nullptr;
        const Ref<BattleUnit> target = GetBattleGroupUnit(record.targetID);
        if (!ally || !target) continue;

        // The record and the effect are copied, because the walk may end after the attack data
        // they come from has changed. The loop ends with the first record whose ally and target
        // are both on the stage.
        OnMove(ally, target, [this, ally, record, effect = *entry] {
            StopWalking(*ally);
            Strike(ally, record, &effect, {this, &BattleManager::AttackEnd, effect.targetID, true});
        });
        return;
    }
}

void BattleManager::AttackCallback() {
    if (!_attackData) return;
    const u8 slot = _attackData->battleID;
    // Both kinds of skill pass through the extra hit first. Then a skill that strikes in turn
    // seeks its next target, and any other sends the attacker home.
    const Callback next = StrikesInTurn(_attackData->skillID) ? Callback(this, &BattleManager::ExecDoubleHit)
                                                              : Callback(this, &BattleManager::AttackEnd, slot, false);
    CheckAddHit(slot, next, nullptr);
}

// Strikes once more if `record`, or without one any record of the attack, asks for it.
void BattleManager::CheckAddHit(u8 battleID, const Callback& next, const AttackData* record) {
    const Ref<BattleUnit> attacker = GetBattleGroupUnit(battleID);
    // The next step runs even when nobody is left to strike, as the whole sequence hangs on this
    // chain of callbacks.
    if (!_attackData || !attacker) return next.Run();

    attacker->PlayAction(ActionType::Stand);
    const AttackData* again = FindAddHit(record);
    if (!again) return next.Run();
    Strike(attacker, *again, again->attachEffect.Find(AttachEffectType::AddHit), next);
}

// The result points into the attack's own list or at the record passed in, so it is valid only as
// long as that source. An entry whose unit is not on the stage is passed over.
const AttackData* BattleManager::FindAddHit(const AttackData* record) {
    i32 count = 0;
    for (const AttackData& hit : record ? std::span(record, 1) : std::span<const AttackData>(_attackData->datas)) {
        const AttachEffectData* entry = hit.attachEffect.Find(AttachEffectType::AddHit);
        if (!entry || ++count < _effectIdx) continue;
        _effectIdx = count;
        if (GetBattleGroupUnit(entry->targetID)) return &hit;
    }
    return nullptr;
}

// Goes on to the next target of a skill that strikes them in turn.
void BattleManager::ExecDoubleHit() {
    const u8 slot = _attackData->battleID;
    const Ref<BattleUnit> attacker = GetBattleGroupUnit(slot);
    const AttackData* hit = At(_attackData->datas, _targetIdx);
    const Ref<BattleUnit> target = hit ? GetBattleGroupUnit(hit->targetID) : nullptr;
    // An index past the last record gives no hit, and this is how the chain of move, strike, extra
    // hit and advance comes to its end.
    if (!attacker || !target) return AttackEnd(slot, false);

    const Callback advance = [this] {
        ++_targetIdx;
        ExecDoubleHit();
    };
    OnMove(attacker, target, [this, attacker, slot, advance, record = *hit] {
        attacker->PlayAction(ActionType::Stand);
        // The inner callback holds its own copy of the record, so the pointer given to CheckAddHit
        // is good for the length of that call.
        Strike(attacker, record, nullptr, [this, slot, advance, record] { CheckAddHit(slot, advance, &record); });
    });
}

// Sends a unit home. The return of an ally (`isAClick`) does not hold up the attacks, nor advance them.
void BattleManager::AttackEnd(u8 battleID, bool isAClick) {
    if (!_attackData) return EndBattle(BattleResultType::None, true);

    const Ref<BattleUnit> unit = GetBattleGroupUnit(battleID);
    // A unit that is missing or already home needs no walk, so the next attack follows without the
    // pause. Only an ally's return leaves the sequence alone.
    if (!unit || Vec2(unit->localPosition()) == unit->birthPos()) {
        if (unit) unit->PlayAction(ActionType::Stand);
        if (!isAClick) Run(NextAttack());
        return;
    }
    Walk(unit, unit->birthPos(), PaceAt(_battleSpeed).walkTime, [this, unit, isAClick] {
        unit->PlayAction(ActionType::Stand);
        StopWalking(*unit);
        if (!isAClick) After(PaceAt(_battleSpeed).attackPause, [this] { Run(NextAttack()); });
    });
}

void BattleManager::ExecCatchPet() {
    const std::vector<Ref<BattleUnit>> units = _battleUnits.Values();
    // The first unit of the left team is taken as the pet to catch; without one, or without its
    // model, nothing happens.
    const auto pet = std::ranges::find_if(
        units, [](const Ref<BattleUnit>& unit) { return unit && unit->teamType() == BattleTeamType::Left; });
    if (pet == units.end() || !(*pet)->isRenderExist()) return;

    const Ref<BattleUnit> catcher = GetBattleGroupUnit(kCatcherSlot);
    OnMove(catcher, *pet, [this, catcher] {
        catcher->PlayAction(ActionType::Attack);
        After(kCatchTime, {catcher, [catcher] { CatchPetEnd(catcher); }});
    });
}

void BattleManager::CatchPetEnd(const Ref<BattleUnit>& catcher) {
    // The way back has a fixed factor of 1, whatever the battle speed, while the way there follows
    // PaceAt. The player's numerical is updated only once the catcher is home.
    Walk(catcher, catcher->birthPos(), 1, [catcher] {
        catcher->PlayAction(ActionType::Stand);
        if (const Ref<PlayerUnit> player = MainPlayer()) {
            player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::CaptureThePetID);
        }
    });
}

}  // namespace ombrix
