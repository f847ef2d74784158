/*
 * Runs a repeating timer that, every 100 milliseconds, takes the idle step while the owner exists,
 * lives and the status is idle.
 */
#include "game/battle/battle_ai.h"

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"
#include "game/battle/battle_unit.h"

namespace ombrix {
namespace {

constexpr u32 kStepMilliseconds = 100;

}  // namespace

void BattleAI::Init(Ref<BattleUnit> owner) {
    _owner = owner;
    _timer = TimerManager::Inst().AddListener({this, &BattleAI::Step}, kStepMilliseconds, kForever);
    SetStatus(AIStatus::Idle);
}

void BattleAI::Destroy() {
    // From here on `Exec` changes nothing.
    _owner = {};
    CancelTimer(_timer);
}

void BattleAI::SetStatus(AIStatus status) {
    _status = status;
    // Setting Idle again while already idle restarts the idle time.
    if (status == AIStatus::Idle) _idleTime = OmbrixTime::time();
}

void BattleAI::Exec(AIStatus status) {
    if (_owner) SetStatus(status);
}

void BattleAI::Step() {
    if (_owner && !_owner->dead() && _status == AIStatus::Idle) ExecIdle();
}

}  // namespace ombrix
