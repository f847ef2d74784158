#pragma once

#include <functional>

#include "engine/time/timer_manager.h"
#include "game/types/text_id.h"
#include "game/view/ui/text_styles.h"

namespace ombrix {

namespace ui {
class Label;
}

/// Counts the seconds to a moment of the server's clock, for as long as its owner lives. Starting it again replaces
/// the count that runs.
///
///     Countdown _closing{this};
///     _closing.Show(_timeLabel, activity->endTime, DurationStyle::Clock, kEndsIn, [this] { Close(); });
class Countdown {
public:
    using Tick = std::function<void(u32 secondsLeft)>;
    using End = std::function<void()>;

    explicit Countdown(Owner owner) : _owner(owner) {}
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;
    ~Countdown() { Stop(); }

    /// Ticks now and then once a second, down to 0. `onEnd` follows the last tick, and never runs within this call.
    void Start(u32 endTime, Tick onTick, End onEnd = {});
    /// The same, from a number of seconds.
    void StartFrom(u32 seconds, Tick onTick, End onEnd = {});
    /// Keeps a label at the time left, put into the text `pattern` if there is one.
    void Show(Ref<ui::Label> label, u32 endTime, DurationStyle style, TextId pattern = {}, End onEnd = {});
    void Stop() { CancelTimer(_timer); }

    bool running() const { return _timer != nullptr; }
    u32 secondsLeft() const;

private:
    void Advance(const Tick& onTick, const End& onEnd);

    Owner _owner;
    TimerHandle _timer;
    u32 _endTime = 0;
};

}  // namespace ombrix
