/*
 * Measures the time left against a fixed end moment and hands it to callbacks once a second.
 * StartFrom and Show both go through Start, whose repeating timer runs Advance. Each tick reads
 * the clock anew, so late ticks add no drift.
 */
#include "game/view/ui/countdown.h"

#include "engine/time/ombrix_time.h"
#include "game/data/game_constant.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/label.h"

namespace ombrix {

void Countdown::Start(u32 endTime, Tick onTick, End onEnd) {
    constexpr u32 kTickMilliseconds = 1000;
    Stop();
    _endTime = endTime;
    const auto advance = [this, onTick, onEnd] { Advance(onTick, onEnd); };
    _timer = TimerManager::Inst().AddListener({_owner, advance}, kTickMilliseconds, kForever);
    // Comes after the timer is stored, so a tick that calls Stop or Start acts on this count.
    onTick(secondsLeft());
}

void Countdown::StartFrom(u32 seconds, Tick onTick, End onEnd) {
    Start(OmbrixTime::timestamp() + seconds, std::move(onTick), std::move(onEnd));
}

void Countdown::Show(Ref<ui::Label> label, u32 endTime, DurationStyle style, TextId pattern, End onEnd) {
    const auto show = [=](u32 secondsLeft) {
        const std::string time = GameHelper::GetDateStr(secondsLeft, style);
        if (label) label->SetText(pattern == TextId{} ? time : TextOf(pattern, time));
    };
    Start(endTime, show, std::move(onEnd));
}

u32 Countdown::secondsLeft() const {
    // With an end of 100 and a clock at 103 this gives 100 - 100 = 0, where plain subtraction
    // would wrap.
    return _endTime - std::min(_endTime, OmbrixTime::timestamp());
}

void Countdown::Advance(const Tick& onTick, const End& onEnd) {
    const u32 left = secondsLeft();
    // Before the callbacks, which may start the next count.
    if (left == 0) Stop();
    onTick(left);
    if (left == 0 && onEnd) onEnd();
}

}  // namespace ombrix
