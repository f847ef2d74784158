#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/battle/skill_effect.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"

namespace ombrix {

/// The skills by job and by growth feature, and the skill effects of the battle being shown. Its lists are made on
/// first use after the tables have loaded.
class SkillManager : public OmbrixSingleton<SkillManager> {
public:
    using Skills = std::vector<const DCSkill*>;

    /// The skills of the main player's job, in table order; empty when there are none.
    const Skills& GetSkillList();
    /// The skills of a growth feature such as the mount, likewise.
    const Skills& GetNumSkills(NumericalType type);
    /// The description is the same at every level.
    std::string GetSkillDesc(u32 skillID, u32 level) const;

    /// Plays a skill against all the targets of an attack.
    void UseSkill(Ref<BattleUnit> battleUnit, u32 skillID, const std::vector<AttackData>& targets);
    /// Plays it against one target, or with an `effectData` as an extra hit on that target.
    void UseSkill(Ref<BattleUnit> battleUnit, u32 skillID, const AttackData& target,
                  const AttachEffectData* effectData);
    void ClearSkillEffect();

private:
    void ListSkills();
    void Play(Ref<BattleUnit> battleUnit, u32 skillID, std::vector<AttackData> targets,
              std::optional<AttachEffectData> effectData);

    std::map<JobType, Skills> _skillCfgs;
    std::map<NumericalType, Skills> _numSkills;
    std::vector<std::unique_ptr<SkillEffect>> _skillEffects;
    u32 _listedTables = 0;  // the generation of the tables that the lists were made of
};

}  // namespace ombrix
