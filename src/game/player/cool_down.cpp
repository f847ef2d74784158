#include "game/player/cool_down.h"

#include "engine/time/timer_manager.h"

namespace ombrix {

void CoolDown::Start(u32 seconds, Callback onSecond) {
    constexpr u32 kSecond = 1000;
    Cancel();
    if (seconds == 0) return;

    _secondsLeft = seconds;
    _timer = TimerManager::Inst().AddListener(std::move(onSecond), kSecond, kForever);
}

void CoolDown::Cancel() {
    _secondsLeft = 0;
    CancelTimer(_timer);
}

void CoolDown::Update() {
    if (_secondsLeft != 0) --_secondsLeft;
    if (_secondsLeft == 0) CancelTimer(_timer);
}

}  // namespace ombrix
