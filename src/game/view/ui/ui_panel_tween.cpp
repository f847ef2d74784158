/*
 * Moves, fades or scales a node between two poses, of which only the member matching the tween
 * type counts. `OnCreate` works out the start pose, and for a slide the end pose too; the other
 * types end at the default of 1. Each update mixes the poses and writes the result through
 * `Apply`, while `Capture` reads the node back into a pose.
 */
#include "game/view/ui/ui_panel_tween.h"

#include "host/render/screen.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/scroll_view.h"
#include "host/ui/sprite.h"

namespace ombrix {
namespace {

constexpr float kClosedScale = 0.1f;

Vec2 SlideDirection(TweenDir from, float x) {
    switch (from) {
        // A part at x = 200 comes from the right; one at x = 0 or below comes from the left.
        case TweenDir::None: return {x > 0 ? 1 : -1, 0};
        case TweenDir::Left: return {-1, 0};
        case TweenDir::Right: return {1, 0};
        case TweenDir::Up: return {0, 1};
        case TweenDir::Down: return {0, -1};
    }
    return {0, 0};
}

}  // namespace

OMBRIX_COMPONENT(UIPanelTween);

void UIPanelTween::Describe(ClassBuilder<UIPanelTween> type) {
    Tween::Describe(type);
    type.Property("tweenType", &UIPanelTween::_tweenType)
        .Property("dirType", &UIPanelTween::_dirType)
        .Link("sprRenderer", &UIPanelTween::_sprRenderer);
}

void UIPanelTween::OnCreate() {
    _rect = Get<ui::Widget>();
    switch (_tweenType) {
        case TweenType::Position: MeasureSlide(); break;
        case TweenType::Scale: _from.scale = Vec3(kClosedScale); break;
        case TweenType::FadeInOut:
            FindWhatFades();
            _from.alpha = 0;
            break;
    }
}

// A widget on the node comes first, then the linked sprite renderer, then another renderer's
// material, and last a widget among the children. The alpha getter and setter test in a matching
// order.
void UIPanelTween::FindWhatFades() {
    if (_rect || _sprRenderer) return;
    if (const Ref<gfx::Renderer> renderer = Get<gfx::Renderer>()) {
        _material = renderer->material();
    } else {
        _rect = node().GetInChildren<ui::Widget>();
    }
}

void UIPanelTween::MeasureSlide() {
    const Ref<ui::Sprite> sprite = Get<ui::Sprite>();
    if (!sprite) return;
    // A side that was left at the default stands for the whole screen.
    const Vec2 size = sprite->size();
    const bool sized = size.x != ui::Sprite::kDefaultSide && size.y != ui::Sprite::kDefaultSide;
    const Vec2 distance = sized ? size : Screen::size();
    _to.position = value();
    // A 400x300 sprite resting at (200, 0) with `None` starts at (600, 0), one full width to the
    // right.
    _from.position = Vec3(Vec2(value()) + SlideDirection(_dirType, value().x) * distance, 0);
}

void UIPanelTween::OnUpdate(float factor, bool isFinished) {
    // Only alpha is clamped, so a curve may overshoot in position and scale: at factor 1.1 a scale
    // from 0.1 to 1 gives 1.09, while alpha stays at 1.
    Apply({.position = glm::mix(_from.position, _to.position, factor),
           .alpha = glm::mix(_from.alpha, _to.alpha, std::clamp(factor, 0.0f, 1.0f)),
           .scale = glm::mix(_from.scale, _to.scale, factor)});
    if (!isFinished) return;
    if (const Ref<ui::ScrollView> scroll = node().GetInChildren<ui::ScrollView>()) scroll->ResetPosition();
}

// Writes just the member for this type; the others keep their values.
void UIPanelTween::Capture(Pose& pose) const {
    switch (_tweenType) {
        case TweenType::Position: pose.position = value(); break;
        case TweenType::FadeInOut: pose.alpha = alphaValue(); break;
        case TweenType::Scale: pose.scale = scaleValue(); break;
    }
}

void UIPanelTween::Apply(const Pose& pose) {
    switch (_tweenType) {
        case TweenType::Position: SetValue(pose.position); break;
        case TweenType::FadeInOut: SetAlphaValue(pose.alpha); break;
        case TweenType::Scale: node().SetLocalScale(pose.scale); break;
    }
}

void UIPanelTween::SetValue(Vec3 position) {
    ui::PositionAccess().Write(node(), position);
}

// Answers 1 when nothing was found to fade; the setter then does nothing.
float UIPanelTween::alphaValue() const {
    if (_rect) return _rect->alpha();
    if (_sprRenderer) return _sprRenderer->color.a;
    return _material ? _material->color().a : 1;
}

void UIPanelTween::SetAlphaValue(float alpha) {
    if (_rect) {
        _rect->SetAlpha(alpha);
    } else if (_sprRenderer) {
        _sprRenderer->color.a = alpha;
    } else if (_material) {
        _material->SetColor(_material->color().WithAlpha(alpha));
    }
}

}  // namespace ombrix
