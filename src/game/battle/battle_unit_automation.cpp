/*
 * Decides what a unit does without the player's hand: where it walks, whom it engages and which
 * target a skill gets. StartAI without arguments picks a behaviour from the type of the current
 * scene, for the main player and outside battle only, and most behaviours end in a Move whose
 * callback sends a message to the server. StartAI with a status is a separate path that hands
 * control to a BattleAI module, created on first use and dropped by DestroyAI. Attack and
 * AttackCall share _attackTarget and _isAttacking, and RandMove refuses to start while
 * _isAttacking is set.
 */
#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/cool_manager.h"
#include "game/battle/unit_cells.h"
#include "game/data/data_config_factory.h"
#include "game/net/handlers/battle_msg_sender.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/monster_manager.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

// Compared with the current scene index: at index 8 the automatic challenge may still start, at 9
// it does not.
constexpr i32 kCloudNineTopFloor = 9;
/// The `tabIdx` of a guild-station task that asks for gathering rather than fighting.
constexpr u32 kGatheringTab = 1;
/// In cells: the unit's own and its four straight neighbours.
constexpr float kAttackReach = 1;

bool IsOn(SaveValuesType toggle) {
    return PlayerManager::Inst().GetClientValues(toggle);
}

bool ChallengesCloudNine() {
    return !UIManager::Inst().HasPanelOpened(PanelEnum::BattleResultPanel) &&
           SceneManager::Inst().GetCurSceneIndex() != kCloudNineTopFloor &&
           IsOn(SaveValuesType::CloudNineAutoChallenge);
}

/// What the first unfinished guild-station task of the day is about.
std::optional<MonsterType> TroopsTaskTarget() {
    // Takes the first task in list order that is neither completed nor without a config entry.
    // When none is left the result is empty and WorkOnTroopsTask does nothing.
    for (const auto& task : TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::TroopsStationTask)) {
        if (task->completed || !task->taskCfg()) continue;
        return task->taskCfg()->tabIdx == kGatheringTab ? MonsterType::Gather : MonsterType::TroopsStation;
    }
    return std::nullopt;
}

/// What reaching a unit asks of the server: a battle, or at a guardian of the guild war, a turn at it.
BattleUnit::MoveCallback Engagement(const Ref<BattleUnit>& target) {
    // The callback keeps only plain values taken from the target now, so it does not need the unit
    // to exist any more when the walk ends.
    const auto monster = target.As<MonsterUnit>();
    const bool isGuardian = monster && monster->monsterType() == MonsterType::TroopsBattle;
    const u16 slot = isGuardian ? static_cast<u16>(monster->index()) : 0;

    return [isGuardian, slot, battleUnitID = target->battleUnitID()](bool) {
        if (const Ref<PlayerUnit> player = MainPlayer(); isGuardian && player) {
            player->UpdateNumerical(NumericalType::TroopsBattleMonsterTime, slot, 0);
        } else {
            BattleMsgSender::BattleAttackMsg(battleUnitID);
        }
    };
}

}  // namespace

void BattleUnit::StartAI() {
    SceneManager& scenes = SceneManager::Inst();
    if (!_isMainPlayer || BattleManager::Inst().IsInBattle() || !scenes.GetCurSceneData()) return;

    switch (const SceneRuleType rule = scenes.GetCurSceneType()) {
        case SceneRuleType::PassLevel: RandMove(); break;
        case SceneRuleType::CrossBoss:
        case SceneRuleType::TroopsBoss:
            // Stops before the toggle is read, so with the toggle off the unit stands still
            // instead of finishing an earlier walk.
            StopMove();
            if (IsOn(SaveValuesType::AutoChallengeBoss)) MoveAttackMonster(MonsterType::Boss);
            break;
        case SceneRuleType::CloudNine:
            if (ChallengesCloudNine()) MoveAttackMonster(MonsterType::CloudNine);
            break;
        case SceneRuleType::TroopsMap:
            if (IsOn(SaveValuesType::AutoTroopsTask)) WorkOnTroopsTask();
            break;
        case SceneRuleType::TroopsBattle: StopMove(); break;
        default: OmbrixDebug::Log("{0}", EnumName(rule)); StopMove();
    }
}

void BattleUnit::WorkOnTroopsTask() {
    const std::optional<MonsterType> wanted = TroopsTaskTarget();
    if (!wanted) return;
    const Ref<MonsterUnit> monster = MonsterManager::Inst().GetNearestMonster(*wanted);
    if (monster) Move(CellOf(*SceneManager::Inst().GetCurSceneData(), *monster), Engagement(monster));
}

// Wanders without end by chaining walks: each arrival calls this again for a new random cell. The
// chain ends when a walk does not arrive, an attack is running, or the scene is gone or no longer
// a PassLevel one. Returns whether a walk was started.
bool BattleUnit::RandMove() {
    const SceneData* scene = SceneManager::Inst().GetCurSceneData();
    if (_isAttacking || !scene || SceneManager::Inst().GetCurSceneType() != SceneRuleType::PassLevel) return false;

    Move(scene->GetRandMovePos(CellOf(*scene, *this)), [this](bool arrived) {
        if (arrived) RandMove();
    });
    return true;
}

void BattleUnit::MoveAttackMonster(MonsterType type) {
    if (!_isMainPlayer || dead()) return;
    const Ref<MonsterUnit> monster = MonsterManager::Inst().GetNearestMonster(type);
    const SceneData* scene = SceneManager::Inst().GetCurSceneData();
    if (!monster || !scene) return;

    // The id is copied out because the callback runs later and should not depend on the monster
    // still being there.
    const u32 targetID = monster->battleUnitID();
    // A monster at distance 1 or less is attacked from where the unit stands. One on a diagonal
    // cell is further away than that, so the unit walks to it first.
    if (CellDistance(*scene, *this, *monster) <= kAttackReach) {
        BattleMsgSender::BattleAttackMsg(targetID);
        return;
    }
    Move(CellOf(*scene, *monster), [targetID](bool arrived) {
        if (arrived) BattleMsgSender::BattleAttackMsg(targetID);
    });
}

// Unlike the overload by type, this one has no shortcut for a target within reach: it goes through
// Move and lets Engagement choose the message. An unknown id or a dead target is ignored.
void BattleUnit::MoveAttackMonster(u32 battleUnitID) {
    if (!_isMainPlayer || dead()) return;
    const Ref<BattleUnit> target = BattleUnitManager::Inst().GetBattleUnit(battleUnitID);
    const SceneData* scene = SceneManager::Inst().GetCurSceneData();
    if (target && !target->dead() && scene) Move(CellOf(*scene, *target), Engagement(target));
}

void BattleUnit::SetIsAutoFight(AutoFightStatusType status) {
    // Setting the status that is already set neither restarts the AI nor sends the event again.
    if (status == _isAutoFight) return;
    _isAutoFight = status;
    if (!_isMainPlayer) return;

    // Runs before the event, so listeners are told once the AI has been started.
    if (status == AutoFightStatusType::AutoFight) StartAI(AIStatus::AutoFight);
    Dispatch<EventTypes::AutoFight>();
}

// The module is initialised once, before its first Exec, and is then reused for later statuses
// until DestroyAI drops it.
void BattleUnit::StartAI(AIStatus status) {
    if (!_aiModule) {
        _aiModule = std::make_unique<BattleAI>();
        _aiModule->Init(this);
    }
    _aiModule->Exec(status);
}

void BattleUnit::StopAI() {
    // Without a module even StopMove is skipped, so a walk begun by the StartAI without arguments
    // goes on.
    if (!_aiModule) return;
    StopMove();
    DestroyAI();
}

void BattleUnit::DestroyAI() {
    if (_aiModule) _aiModule->Destroy();
    _aiModule.reset();
}

void BattleUnit::SetAttackTarget(Ref<BattleUnit> target) {
    // The same target again causes no new turn; an empty target clears the old one and leaves the
    // facing alone.
    if (target == _attackTarget) return;
    _attackTarget = target;
    if (target) Turn(target->position());
}

void BattleUnit::Attack(u32 skillID) {
    const DCSkill* skill = DataConfigFactory::GetSkill(skillID);
    // The order matters: skill->id may be read only after the null check on skill.
    if (dead() || !skill || CoolManager::Inst().IsCooling(CoolType::Skill, _battleUnitID, skill->id, 0)) {
        RemoveAttackTimer();
        return;
    }

    // A target that can no longer be fought is dropped first, so that the choice below can find a
    // new one. For example, a Self skill leaves the main player as its own target; on the next
    // skill that target is cleared here and the nearest monster takes its place.
    if (_attackTarget && (_attackTarget->dead() || _attackTarget->isMainPlayer() || !_attackTarget->isRenderExist())) {
        SetAttackTarget({});
    }
    if (skill->lockType == TargetLockType::Self) {
        SetAttackTarget(this);
    } else if (!_attackTarget) {
        SetAttackTarget(SceneManager::Inst().FindNearestBattle(position(), BattleUnitType::Monster));
    }
}

void BattleUnit::AttackCall(u32) {
    // Lets RandMove start again, since it returns false as long as this is set.
    _isAttacking = false;
    Stand();
    if (_attackTarget && _attackTarget->isMainPlayer()) SetAttackTarget({});
}

void BattleUnit::DeAttackCallback(u32) {
    Stand();
}

void BattleUnit::RemoveAttackTimer() {
    CancelTimer(_checkAttackTimer);
}

void BattleUnit::RemoveBeAttackEffect(u32 id) {
    RenderManager::Inst().RemoveRenderObject(id);
}

}  // namespace ombrix
