/*
 * Draws a bar filled up to a value between 0 and 1, and lets the player pick that value with the
 * pointer. PointOf() and ValueAt() convert between values and points of the fill area, taking
 * account of direction and inversion. Slider sends presses and drags through the same path: point
 * to value, rounding to a step, then SetValue() and the change handler.
 */
#include "host/ui/slider.h"

#include "host/assets/atlas.h"
#include "host/base/numbers.h"
#include "host/ui/painter.h"

namespace ombrix::ui {

OMBRIX_COMPONENT(ProgressBar);
OMBRIX_COMPONENT(Slider);

void ProgressBar::Describe(ClassBuilder<ProgressBar> type) {
    Widget::Describe(type);
    type.Property("value", &ProgressBar::SetValue)
        .Property("fillSprite", &ProgressBar::SetFillSprite)
        .Property("fillColor", &ProgressBar::SetFillColor)
        .Property("fillPadding", &ProgressBar::_fillPadding)
        .Property("direction", &ProgressBar::_direction)
        .Property("inverted", &ProgressBar::_inverted);
}

void ProgressBar::SetValue(float value) {
    Change(_value, Clamp01(value));
}

void ProgressBar::SetFillSprite(std::string_view name) {
    Change(_fillFrame, FindSprite(name));
}

void ProgressBar::Paint(Painter& painter) const {
    const Picture picture = _fillFrame != nullptr ? Picture::Of(*_fillFrame) : Picture{};
    if (picture.border == Margins{}) {
        const auto direction =
            _direction == Direction::Horizontal ? FillDirection::Horizontal : FillDirection::Vertical;
        painter.Draw(picture, fillArea(), {.color = _fillColor, .fill = {direction, _value, _inverted}});
        return;
    }

    // A sliced fill is shortened rather than cut, so that it keeps its rounded end.
    Vec2 size = fillArea().size();
    // Only the length changes, so one corner anchors both directions: at 0.3 a fill 200 wide
    // becomes 60, held at the left, or at the right when inverted.
    size[axis()] *= _value;
    painter.Draw(picture, AlignIn(fillArea(), size, _inverted ? Pivot::TopRight : Pivot::BottomLeft), {_fillColor});
}

Vec2 ProgressBar::PointOf(float value) const {
    // The half stays on the cross axis. For a horizontal area from 10 to 110, value 0.25 lies at x
    // = 35, or at 85 when inverted.
    Vec2 fraction(0.5f);
    fraction[axis()] = _inverted ? 1 - value : value;
    return fillArea().min() + fillArea().size() * fraction;
}

float ProgressBar::ValueAt(Vec2 point) const {
    const float along = Ratio((point - fillArea().min())[axis()], fillArea().size()[axis()]);
    return _inverted ? 1 - along : along;
}

void Slider::Describe(ClassBuilder<Slider> type) {
    ProgressBar::Describe(type);
    type.Property("steps", &Slider::SetSteps).Property<std::string>("thumbSprite", [](Slider& self, std::string name) {
        self._thumb = FindSprite(name);
    });
}

void Slider::OnPress(bool down, const Pointer& pointer) {
    // A press counts as a drag, so the value jumps to the pointer without waiting for movement.
    if (down) OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    const std::optional<Vec2> point = UiToLocal(node(), ScreenToUi(pointer.position));
    if (!point) return;

    float picked = ValueAt(*point);
    // One step would leave zero intervals to divide by. Five steps make four intervals, so 0.6
    // becomes 2.4, rounds to 2 and gives 0.5.
    if (_steps >= 2) {
        const auto intervals = static_cast<float>(_steps - 1);
        picked = std::round(picked * intervals) / intervals;
    }
    // Dragging within one step does not call the handler again. The value is set first, so a
    // handler that reads value() finds the new one.
    if (picked == value()) return;
    SetValue(picked);
    _onChange(picked);
}

void Slider::Paint(Painter& painter) const {
    ProgressBar::Paint(painter);
    if (_thumb == nullptr) return;
    painter.Draw(_thumb, Translate(AlignIn({}, _thumb->size(), Pivot::Center), PointOf(value())));
}

}  // namespace ombrix::ui
