#pragma once

#include <string>

#include "engine/time/timer_manager.h"
#include "host/scene/ref.h"

namespace ombrix {

namespace ui {
class Label;
}

/// Keeps a label alive during a wait: its text is followed by none, one, two... up to `count` copies of `dyn`.
class LoadingText : public Tracked {
public:
    /// With a count of 0 the label is left alone.
    LoadingText(Ref<ui::Label> label, std::string text, std::string dyn, i32 count);

    /// Shows from the next tick.
    void ChangeText(std::string text) { _text = std::move(text); }
    /// Stops, and leaves the bare text.
    void Destroy();

private:
    void UpdateText();

    Ref<ui::Label> _label;
    std::string _text;
    std::string _dyn;
    i32 _count;
    i32 _cur = 0;
    TimerHandle _timer;
};

}  // namespace ombrix
