/*
 * Acts out one played skill with two timers. StartEffect arms the first, which calls CalcTargets
 * to land the hits, and then spawns the effect nodes; the first node with a lifetime arms the
 * second, which calls Destroy. The hits wait for a timer and not for a node, so they land even
 * when no template loads. Both timers call back through `this`, so the object must stay at its
 * address while they run.
 */
#include "game/battle/skill_effect.h"

#include "engine/core/engine_object_extension.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/skill_time_component.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_res_manager.h"
#include "game/scene/scene_manager.h"
#include "game/scene/sound_manager.h"
#include "host/render/animator.h"
#include "host/render/particle_system.h"

namespace ombrix {
namespace {

constexpr u32 kDefaultEventTime = 300;
constexpr float kTilt = 45;

// A faster battle shortens the wait: 300 ms at speed 2 become 150.
u32 AtBattleSpeed(u32 milliseconds) {
    return SaturateCast<u32>(static_cast<float>(milliseconds) / BattleManager::Inst().GetBattleSpeed());
}

void PlayAtBattleSpeed(const Node& effect) {
    const float speed = BattleManager::Inst().GetBattleSpeed();
    for (const auto& particles : effect.GetAllInChildren<gfx::ParticleSystem>()) particles->simulationSpeed = speed;
    // Multiplied, not set, so that an animator keeps its template's own pace: 1.5 at battle speed
    // 2 becomes 3. A second call on the same node would multiply it again.
    for (const auto& animator : effect.GetAllInChildren<gfx::Animator>()) animator->speed *= speed;
}

}  // namespace

SkillEffect::SkillEffect(Ref<BattleUnit> owner, u32 skillID, std::vector<AttackData> targets,
                         std::optional<AttachEffectData> effectData)
    : _owner(owner),
      _skillID(skillID),
      _skillCfg(DataConfigFactory::GetSkill(skillID)),
      _targets(std::move(targets)),
      _effectData(effectData) {
    // Without an owner or either table row the object stays inert: StartEffect returns at once, so
    // the code behind it may use the owner and the row unchecked.
    _isCanInit = _owner && _skillCfg && DataConfigExtraFactory::GetSkillEx(skillID);
    if (_isCanInit) Init();
}

void SkillEffect::Init() {
    _effectType = SkillEffectType{_skillCfg->effectType};
}

void SkillEffect::StartEffect() {
    if (!_isCanInit) return;
    u32 delay = AtBattleSpeed(_skillCfg->eventTime);
    // Tested after the scaling, so a time that scales down to 0 gets the default too.
    if (delay == 0) delay = AtBattleSpeed(kDefaultEventTime);
    _timer = TimerManager::Inst().AddListener({this, &SkillEffect::CalcTargets}, delay, 1);

    // With no effect to show, the sound has to start here; otherwise AddEffect plays it for an
    // effect that it has spawned.
    if (_skillCfg->startEffect.empty()) {
        PlaySound();
    } else if (_effectType == SkillEffectType::Multi) {
        for (const AttackData& hit : _targets) AddEffect(BattleUnitManager::Inst().GetBattleGroupUnit(hit.targetID));
    } else {
        AddEffect(GetTargetUnit());
    }
}

Ref<BattleUnit> SkillEffect::GetTargetUnit() const {
    if (_effectType == SkillEffectType::Self) return _owner;
    // Without targets this asks for unit 0; AddEffect ignores an empty result.
    return BattleUnitManager::Inst().GetBattleGroupUnit(_targets.empty() ? 0 : _targets.front().targetID);
}

Ref<Node> SkillEffect::Spawn(std::string_view name, const BattleUnit& unit) {
    const Ref<Node> effect = GameResManager::Inst().LoadSkillEffect(name);
    if (!effect) return {};
    // The tilt is added to the template's own angle: 10 degrees about x become 55.
    effect->SetLocalEulerAngles(effect->localEulerAngles() + Vec3(kTilt, 0, 0));
    effect->SetPosition(unit.position());
    return effect;
}

u32 SkillEffect::LifetimeOf(const Node& effect) {
    const Ref<SkillTimeComponent> lifetime = effect.Get<SkillTimeComponent>();
    return lifetime ? lifetime->time : 0;
}

void SkillEffect::AddEffect(const Ref<BattleUnit>& target) {
    const Ref<Node> effect = target ? Spawn(_skillCfg->startEffect, *target) : nullptr;
    if (!effect) return;
    if (_skillCfg->isAdjustDir && _owner->teamType() == BattleTeamType::Left) effect->Rotate({0, 1, 0}, 180);
    _startEffect.push_back(effect);
    PlayAtBattleSpeed(*effect);

    // Only the first lifetime found arms the timer, and Destroy then removes all the nodes
    // together. It also cancels the hit timer, so a lifetime should outlast the event time.
    if (const u32 lifetime = LifetimeOf(*effect); lifetime != 0 && !_destroyTimer) {
        _destroyTimer = TimerManager::Inst().AddListener({this, &SkillEffect::Destroy}, AtBattleSpeed(lifetime), 1);
    }
    PlaySound();
}

void SkillEffect::PlaySound() const {
    SoundManager::Inst().Play(SoundGroup::Skill, SoundType::Skill, _skillID);
}

void SkillEffect::CalcTargets() {
    // Crits are gathered over all the hits, so that several of them shake the scene once.
    bool isCrit = _effectData && _effectData->type == AttachEffectType::Crit;
    for (const AttackData& hit : _targets) {
        BattleManager::Inst().OnUpdateHP(hit, _effectData ? &*_effectData : nullptr);
        isCrit |= hit.type == AttachEffectType::Crit;
    }
    if (isCrit) SceneManager::Inst().ScenePerformance(PerformanceType::MildShake);
}

void SkillEffect::Destroy() {
    _owner = nullptr;
    _skillCfg = nullptr;
    _isCanInit = false;
    CancelTimer(_timer);
    CancelTimer(_destroyTimer);
    ClearAllEffect();
}

void SkillEffect::ClearAllEffect() {
    // The list is emptied before the nodes are destroyed, so a second call finds nothing left to
    // destroy.
    for (const Ref<Node>& effect : std::exchange(_startEffect, {})) {
        if (!effect) continue;
        effect->SetParent(nullptr);
        EngineObjectExtension::DestroyRes(effect);
    }
}

}  // namespace ombrix
