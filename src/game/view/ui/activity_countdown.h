#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/time/timer_manager.h"
#include "game/player/dyn_task_data.h"
#include "game/types/subtype.h"
#include "game/types/text_id.h"
#include "game/view/ui/text_styles.h"
#include "host/scene/ref.h"

namespace ombrix {

namespace ui {
class Label;
}

/// When an activity's window ends: by its calendar rule where it has a text for one, else by the days of the
/// server's life. The rule is started on first use, which schedules its time-group events once for every screen.
/// 0 when neither has a current or next span.
u32 ActivityEndTime(const DynTaskData& activity);
/// The same by the days of the server's life only, whatever the calendar text says.
u32 ActivityServerDayEndTime(const DynTaskData& activity);

/// The text round the time left: a language text, one of its ';'-separated parts, a fixed pattern, or nothing (the
/// time alone). Each has one {0} for the duration.
struct CountdownFrame {
    static CountdownFrame Text(TextId text) { return {text, kWhole, {}}; }
    static CountdownFrame Part(TextId text, i32 part) { return {text, part, {}}; }
    static CountdownFrame Pattern(std::string_view pattern) { return {{}, kWhole, pattern}; }
    static CountdownFrame None() { return {}; }

    std::string Apply(const std::string& duration) const;

    static constexpr i32 kWhole = -1;
    TextId text{};
    i32 part = kWhole;
    std::string_view pattern;
};

/// How a screen counts its activity down.
struct CountdownLook {
    enum class Rule : u8 {
        Window,      // to the end of the window, where the label is emptied and the count stops
        ServerDays,  // to the end of the server days; from there the label keeps its last text and the count goes on
    };
    enum class Label : u8 {
        Required,      // without the label a tick does nothing
        AfterRules,    // without the label a tick only starts the activity's rules
        WhileRunning,  // without the label a tick writes nothing, but the end still stops the count
    };

    CountdownFrame frame;
    DurationStyle style = DurationStyle::Clock;
    Label label = Label::WhileRunning;
    Rule rule = Rule::Window;
};

/// The time left of the activity on screen, written into a label once a second until its window ends.
///
///     ActivityCountdown _countdown{this, {CountdownFrame::Text(kEndsIn), DurationStyle::Clock}};
///     _countdown.Show(activity, panel().Find<ui::Label>("TimeLab"));
///
/// Showing ticks at once and starts the timer unless one runs, so a later `Show` retargets the running count; `Stop`
/// first to begin afresh. A finished count stays finished until the next `Show`. The timer ends with the owner.
class ActivityCountdown {
public:
    using ActivitySource = std::function<DynTaskPtr()>;
    using LabelSource = std::function<Ref<ui::Label>()>;
    using TickHook = std::function<void(const DynTaskData&)>;

    ActivityCountdown(Owner owner, CountdownLook look) : _owner(owner), _look(look) {}
    ActivityCountdown(const ActivityCountdown&) = delete;
    ActivityCountdown& operator=(const ActivityCountdown&) = delete;
    ~ActivityCountdown() { Stop(); }

    void Show(DynTaskPtr activity, Ref<ui::Label> label);
    /// The same, asking for the activity and the label on every tick; a missing activity leaves the label alone.
    void Show(ActivitySource activity, LabelSource label);
    /// The activity of that type and subtype as the activity manager holds it at each tick.
    static ActivitySource Lookup(DynTaskType type, Subtype subtype);

    /// Another frame, from the next tick on.
    void SetFrame(CountdownFrame frame) { _look.frame = frame; }
    /// Runs on every tick that finds the activity, for what a screen writes beside the time.
    void OnTick(TickHook hook) { _onTick = std::move(hook); }

    void Stop() { CancelTimer(_timer); }
    bool running() const { return _timer != nullptr; }
    /// One tick; the timer calls it.
    void Tick();

private:
    Owner _owner;
    CountdownLook _look;
    ActivitySource _activity;
    LabelSource _label;
    TickHook _onTick;
    TimerHandle _timer;
};

}  // namespace ombrix
