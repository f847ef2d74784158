#pragma once

#include "host/ui/tween.h"

namespace ombrix {

namespace gfx {
class Material;
class SpriteRenderer;
}  // namespace gfx
namespace ui {
class Widget;
}

OMBRIX_ENUM(TweenType, i32, Position, FadeInOut, Scale);
/// Where a slide comes from; with `None`, from the side that the part stands on.
OMBRIX_ENUM(TweenDir, i32, None, Left, Right, Up, Down);

/// Slides, fades or grows a part of a panel into place. `UIManager` plays it backwards before it destroys the panel, so
/// a panel that code closes and reopens at once must not carry one.
class UIPanelTween final : public ui::Tween {
public:
    static void Describe(ClassBuilder<UIPanelTween> type);

    explicit UIPanelTween(TweenType type = TweenType::Position, TweenDir from = TweenDir::None)
        : _tweenType(type), _dirType(from) {}

    Vec3 value() const { return node().localPosition(); }
    void SetValue(Vec3 position);
    float alphaValue() const;
    void SetAlphaValue(float alpha);
    Vec3 scaleValue() const { return node().localScale(); }

    void SetStartToCurrentValue() override { Capture(_from); }
    void SetEndToCurrentValue() override { Capture(_to); }
    void SetCurrentValueToStart() { Apply(_from); }
    void SetCurrentValueToEnd() { Apply(_to); }

private:
    /// One end of the tween. Only the member that goes with the tween's type is used.
    struct Pose {
        Vec3 position{0};
        float alpha = 1;
        Vec3 scale{1};
    };

    void OnCreate() override;
    void OnUpdate(float factor, bool isFinished) override;

    void FindWhatFades();
    void MeasureSlide();
    void Capture(Pose& pose) const;
    void Apply(const Pose& pose);

    TweenType _tweenType;
    TweenDir _dirType;
    Ref<ui::Widget> _rect;
    Ref<gfx::SpriteRenderer> _sprRenderer;
    std::shared_ptr<gfx::Material> _material;
    Pose _from;
    Pose _to;
};

}  // namespace ombrix
