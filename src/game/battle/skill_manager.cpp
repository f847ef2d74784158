/*
 * Keeps the skill lists and owns the running skill effects. The lists are rebuilt lazily: both
 * getters go through ListSkills, which works only when the tables have been reloaded. Both
 * UseSkill overloads end in Play, which stores an effect and starts it; it stays stored, even
 * after it has destroyed itself, until ClearSkillEffect.
 */
#include "game/battle/skill_manager.h"

#include "engine/core/format.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"

namespace ombrix {

void SkillManager::ListSkills() {
    if (!DataConfigTablePool::Inst().ReloadedSince(_listedTables)) return;
    // The lists hold pointers to table rows, so both are dropped and refilled together. A
    // reference from an earlier getter call should not be kept across a reload.
    _skillCfgs.clear();
    _numSkills.clear();
    for (const DCSkill* skill : DataConfigFactory::GetAllSkill()) {
        const DCSkillEx* parsed = DataConfigExtraFactory::GetSkillEx(skill->id);
        // A skill without a parsed row goes into neither list.
        if (!parsed) continue;
        _skillCfgs[skill->needJob].push_back(skill);
        if (const ConfigCapital* feature = parsed->numericalType.GetCapital()) {
            _numSkills[NumericalType{feature->subType}].push_back(skill);
        }
    }
}

const SkillManager::Skills& SkillManager::GetSkillList() {
    static const Skills kNone;
    ListSkills();
    const Ref<PlayerUnit> player = MainPlayer();
    // No player and no skills for the job both end at end(), so one test covers them. The static
    // empty list outlives the call, as a returned reference must.
    const auto found = player ? _skillCfgs.find(player->job()) : _skillCfgs.end();
    return found != _skillCfgs.end() ? found->second : kNone;
}

const SkillManager::Skills& SkillManager::GetNumSkills(NumericalType type) {
    ListSkills();
    // An unknown feature gets an empty list stored here, so the reference is valid.
    return _numSkills[type];
}

std::string SkillManager::GetSkillDesc(u32 skillID, u32 /*level*/) const {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    const DCSkillEx* parsed = DataConfigExtraFactory::GetSkillEx(skillID);
    if (!skill || !parsed) return {};
    // Only the first affect counts: an `extra` of 150 puts 150 in place of {0}.
    return parsed->affects.empty() ? skill->desc : Format(skill->desc, parsed->affects.front().extra);
}

void SkillManager::UseSkill(Ref<BattleUnit> battleUnit, u32 skillID, const std::vector<AttackData>& targets) {
    Play(battleUnit, skillID, targets, std::nullopt);
}

void SkillManager::UseSkill(Ref<BattleUnit> battleUnit, u32 skillID, const AttackData& target,
                            const AttachEffectData* effectData) {
    // The extra hit's data is copied, so the caller's object need not outlive the call.
    Play(battleUnit, skillID, {target}, effectData ? std::optional(*effectData) : std::nullopt);
}

void SkillManager::Play(Ref<BattleUnit> battleUnit, u32 skillID, std::vector<AttackData> targets,
                        std::optional<AttachEffectData> effectData) {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    if (!battleUnit || !skill) return;
    // Held by pointer, so that a growing list does not move an effect whose timers call back to
    // its address.
    _skillEffects.push_back(std::make_unique<SkillEffect>(battleUnit, skill->id, std::move(targets), effectData));
    _skillEffects.back()->StartEffect();
}

void SkillManager::ClearSkillEffect() {
    // Cancels the timers and removes the nodes before the objects go.
    for (const auto& effect : _skillEffects) effect->Destroy();
    _skillEffects.clear();
}

}  // namespace ombrix
