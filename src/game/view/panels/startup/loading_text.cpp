/*
 * Animates a label with a repeating timer that rebuilds the whole text from `_text` on each tick,
 * which is why a changed text needs no redraw of its own.
 */
#include "game/view/panels/startup/loading_text.h"

#include "host/ui/label.h"

namespace ombrix {
namespace {

constexpr u32 kTickMs = 600;

}  // namespace

LoadingText::LoadingText(Ref<ui::Label> label, std::string text, std::string dyn, i32 count)
    : _text(std::move(text)), _dyn(std::move(dyn)), _count(count) {
    if (count == 0) return;
    _label = label;
    _label->SetText(_text);
    _timer = TimerManager::Inst().AddListener({this, &LoadingText::UpdateText}, kTickMs, kForever);
}

void LoadingText::UpdateText() {
    // With a count of 3 the pieces go 1, 2, 3, 0 and round again.
    _cur = _cur < _count ? _cur + 1 : 0;
    std::string text = _text;
    for (i32 piece = 0; piece < _cur; ++piece) text += _dyn;
    if (_label) _label->SetText(text);
}

void LoadingText::Destroy() {
    CancelTimer(_timer);
    if (_label) _label->SetText(_text);
}

}  // namespace ombrix
