#pragma once

#include "host/ui/picture.h"
#include "host/ui/pointer.h"
#include "host/ui/widget.h"

namespace ombrix::ui {

/// A bar that fills as its value grows. It draws its fill over the node's sprite, which serves as the track.
class ProgressBar : public Widget {
public:
    static void Describe(ClassBuilder<ProgressBar> type);

    /// Held to 0..1; NaN is 0.
    float value() const { return _value; }
    void SetValue(float value);
    void SetFillSprite(std::string_view name);
    void SetFillColor(Color color) { Change(_fillColor, color); }

    PaintLayer paintLayer() const override { return PaintLayer::Overlay; }
    void Paint(Painter& painter) const override;

protected:
    /// The point of the bar's middle line that stands for `value`, and back; in the node's space.
    Vec2 PointOf(float value) const;
    float ValueAt(Vec2 point) const;

private:
    Rect fillArea() const { return Deflate(rect(), _fillPadding); }
    int axis() const { return _direction == Direction::Horizontal ? 0 : 1; }

    const SpriteFrame* _fillFrame = nullptr;
    Color _fillColor;
    Margins _fillPadding;
    float _value = 0;
    Direction _direction = Direction::Horizontal;
    bool _inverted = false;
};

/// A progress bar with an optional thumb, which the player can set once it has a change handler.
class Slider : public ProgressBar, public PointerListener {
public:
    static void Describe(ClassBuilder<Slider> type);

    /// Runs when the player changes the value.
    void SetOnChange(Owner owner, std::function<void(float)> handler) { _onChange.Set(owner, std::move(handler)); }
    /// How many values the player can pick; fewer than 2 for any.
    void SetSteps(int steps) { _steps = steps; }

    bool wantsPointer() const override { return static_cast<bool>(_onChange); }
    void OnPress(bool down, const Pointer& pointer) override;
    bool TakeDrag(const Pointer&) override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void Paint(Painter& painter) const override;

private:
    Uncloned<Callback<float>> _onChange;
    const SpriteFrame* _thumb = nullptr;
    int _steps = 0;
};

}  // namespace ombrix::ui
