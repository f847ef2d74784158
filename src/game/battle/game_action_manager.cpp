/*
 * Moves effect objects with a tween, removes the copies filed under an action, and works out where
 * a skill's effects belong. `AngerSkill` only sets up a timer, whose ticks call the empty
 * `SustainPlay`.
 */
#include "game/battle/game_action_manager.h"

#include "engine/render/render_manager.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

constexpr float kFlightSeconds = 1;
constexpr u32 kAngerMilliseconds = 300;
constexpr u32 kAngerRepeats = 25;
constexpr float kUntargetedReach = 2;

}  // namespace

void GameActionManager::FlyAction(DirectionType dirType, Ref<RenderObject> action, float distance, Vec3 curPos) {
    // Written as a negation so that a distance that is not a number is rejected too.
    if (!(distance > 0) || !action || !action->referGameObj()) return;
    const Vec3 destination = GameHelper::GetForwordPos(dirType, curPos, distance);
    action->referGameObj()->GetOrAdd<ui::TweenPosition>()->Play(curPos, destination, kFlightSeconds);
}

void GameActionManager::StopSkillAction(u32 action) {
    // Takes the list out of the map before removing the copies, so a repeated call for the same
    // action finds nothing.
    const auto entry = _cloneObjs.extract(action);
    if (!entry) return;
    for (const auto& copy : entry.mapped()) RenderManager::Inst().RemoveRenderObject(copy);
}

void GameActionManager::AngerSkill(Ref<BattleUnit> battle, u32 skillID, const std::vector<u32>& targets) {
    // The timer's handle is not kept, so nothing in this class can end the repeats early.
    TimerManager::Inst().AddListener({this, &GameActionManager::SustainPlay, battle, skillID, targets},
                                     kAngerMilliseconds, kAngerRepeats);
}

std::vector<Vec3> GameActionManager::TargetPosition(Ref<BattleUnit> battle, u32,
                                                    const std::vector<u32>& targets) const {
    std::vector<Vec3> positions;
    if (targets.empty() && battle) positions.push_back(battle->GetForwordPos(kUntargetedReach));
    for (const u32 battleUnitID : targets) {
        // Targets that are not in the scene are left out. The result can thus be shorter than
        // `targets`, and its indices need not match.
        const Ref<BattleUnit> target = BattleUnitManager::Inst().GetBattleUnit(battleUnitID);
        if (target) positions.push_back(target->position());
    }
    return positions;
}

}  // namespace ombrix
