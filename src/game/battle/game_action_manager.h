#pragma once

#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "game/types/battle_enums.h"
#include "host/scene/ref.h"

namespace ombrix {

class BattleUnit;
class PlayerUnit;
class RenderObject;

/// Moves and removes the 2D effect objects of skills. The game's skills are shown by `SkillManager` instead, which is
/// why the operations that would play one are empty.
class GameActionManager : public OmbrixSingleton<GameActionManager> {
public:
    /// Flies an effect from `curPos` along a facing, in one second.
    void FlyAction(DirectionType dirType, Ref<RenderObject> action, float distance, Vec3 curPos);
    /// Removes the copies of an effect that were made for an action.
    void StopSkillAction(u32 action);
    /// Repeats `SustainPlay` for seven and a half seconds.
    void AngerSkill(Ref<BattleUnit> battle, u32 skillID, const std::vector<u32>& targets);
    /// Where a skill's effects belong: on each target that is in the scene, or ahead of a unit that has no targets.
    std::vector<Vec3> TargetPosition(Ref<BattleUnit> battle, u32 skillID, const std::vector<u32>& targets) const;

    void SustainPlay(Ref<BattleUnit> /*battle*/, u32 /*skillID*/, const std::vector<u32>& /*targets*/) {}
    void PlayAttack(Ref<PlayerUnit> /*player*/) {}
    void PlaySkillAction(Ref<BattleUnit> /*battle*/, u32 /*skillID*/, const std::vector<u32>& /*targets*/) {}
    void PlaySkill(u32 /*skillID*/, Vec3 /*pos*/, float /*distance*/, DirectionType /*dirType*/) {}

private:
    std::map<u32, std::vector<Ref<RenderObject>>> _cloneObjs;
};

}  // namespace ombrix
