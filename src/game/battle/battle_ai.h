#pragma once

#include "engine/time/timer_node.h"
#include "host/scene/ref.h"

namespace ombrix {

class BattleUnit;

enum class AIStatus : u8 { Idle, Control, RandomMove, AutoFight };

/// A unit's AI module: a status and a heartbeat. No status has behaviour of its own; what the main player does by
/// itself is decided by `BattleUnit::StartAI()`.
class BattleAI : public Tracked {
public:
    void Init(Ref<BattleUnit> owner);
    void Destroy();

    AIStatus status() const { return _status; }
    void SetStatus(AIStatus status);
    /// `SetStatus`, while there is an owner.
    void Exec(AIStatus status);
    /// When the module last fell idle, in seconds of game time.
    float idleTime() const { return _idleTime; }

private:
    void Step();
    void ExecIdle() {}

    Ref<BattleUnit> _owner;
    AIStatus _status = AIStatus::Idle;
    TimerHandle _timer;
    float _idleTime = 0;
};

}  // namespace ombrix
