/*
 * Gives a picture its size and its place for drawing. An unsized widget reports the size of the
 * picture it shows now, and pictureRect fits and aligns the drawn part within the widget's
 * rectangle. Paint works that rectangle out anew on each call.
 */
#include "host/ui/graphic.h"

#include "host/base/numbers.h"
#include "host/ui/painter.h"

namespace ombrix::ui {

void PictureWidget::Describe(ClassBuilder<PictureWidget> type) {
    Widget::Describe(type);
    type.Property("color", &PictureWidget::SetColor)
        .Property("fill", &PictureWidget::SetFillDirection)
        .Property("fillAmount", &PictureWidget::SetFillAmount)
        .Property("fillInverted", &PictureWidget::SetFillInverted)
        .Property("grey", &PictureWidget::SetGrey)
        .Property("flip", &PictureWidget::SetFlip)
        .Property("keepAspect", &PictureWidget::SetKeepAspect)
        .Property("spriteSize", &PictureWidget::_pictureSize)
        .Property("spriteAlign", &PictureWidget::_pictureAlignment);
}

Vec2 PictureWidget::size() const {
    if (_sized) return Widget::size();
    const std::optional<Picture> shown = picture();
    return shown ? shown->size : Vec2(kDefaultSide);
}

void PictureWidget::SetSize(Vec2 size) {
    // Nothing here clears the flag again, so from now on size() ignores the picture, even after
    // another one is shown.
    Change(_sized, true);
    Widget::SetSize(size);
}

void PictureWidget::SnapToPixelSize() {
    if (const std::optional<Picture> shown = picture()) SetSize(shown->size);
}

void PictureWidget::SetFillAmount(float amount) {
    Change(_fill.amount, Clamp01(amount));
}

Rect PictureWidget::pictureRect() const {
    const Rect box = rect();
    Vec2 size = _pictureSize == Vec2(0) ? box.size() : _pictureSize;
    if (const std::optional<Picture> shown = _keepAspect ? picture() : std::nullopt) {
        // The smaller ratio keeps both sides within the room: a 200x100 picture in 100x100 gets
        // min(0.5, 1) = 0.5 and is drawn at 100x50.
        size = shown->size * std::min(SafeDivide(size.x, shown->size.x), SafeDivide(size.y, shown->size.y));
    }
    return AlignIn(box, size, _pictureAlignment);
}

void PictureWidget::Paint(Painter& painter) const {
    if (const std::optional<Picture> shown = picture()) {
        painter.Draw(*shown, pictureRect(), {color() * shade(), _grey, _flip, _fill});
    }
}

}  // namespace ombrix::ui
