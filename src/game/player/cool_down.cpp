#include "game/player/cool_down.h"

#include "engine/time/timer_manager.h"

namespace ombrix {

void CoolDown::Start(u32 seconds) {
    constexpr u32 kSecond = 1000;
    Cancel();
    if (seconds == 0) return;

    _secondsLeft = seconds;
    _timer = TimerManager::Inst().AddListener({this, &CoolDown::Tick}, kSecond, seconds);
}

void CoolDown::Cancel() {
    _secondsLeft = 0;
    CancelTimer(_timer);
}

}  // namespace ombrix
