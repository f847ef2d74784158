#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/time/timer_node.h"
#include "game/battle/battle_rounds.h"
#include "host/scene/node.h"

namespace ombrix {

class BattleUnit;
struct DCSkill;

/// How a skill is acted out: `Multi` shows its effect on every target, `Self` on the attacker, and `SanLianJi` strikes
/// its targets one after another.
enum class SkillEffectType : u8 { Single, Multi, Self, BaoFengXue, SanLianJi };

/// One played skill: shows its effect, plays its sound, and lands its hits at the skill's event time.
class SkillEffect : public Tracked {
public:
    /// With an `effectData`, the one record of `targets` stands for that extra hit alone.
    SkillEffect(Ref<BattleUnit> owner, u32 skillID, std::vector<AttackData> targets,
                std::optional<AttachEffectData> effectData);

    void StartEffect();
    /// Removes the effect objects, and drops hits that have not landed yet.
    void Destroy();

    /// A copy of a skill effect template, standing on a unit and tilted as the units are; empty when there is none.
    static Ref<Node> Spawn(std::string_view name, const BattleUnit& unit);
    /// Milliseconds that such a copy lives at battle speed 1; 0 is until it is cleared.
    static u32 LifetimeOf(const Node& effect);

private:
    void Init();
    Ref<BattleUnit> GetTargetUnit() const;
    void AddEffect(const Ref<BattleUnit>& target);
    void PlaySound() const;
    void CalcTargets();
    void ClearAllEffect();

    Ref<BattleUnit> _owner;
    u32 _skillID;
    bool _isCanInit = false;
    SkillEffectType _effectType = SkillEffectType::Single;
    const DCSkill* _skillCfg = nullptr;
    std::vector<Ref<Node>> _startEffect;
    std::vector<AttackData> _targets;
    std::optional<AttachEffectData> _effectData;
    TimerHandle _timer;
    TimerHandle _destroyTimer;
};

}  // namespace ombrix
