#pragma once

#include "host/ui/picture.h"
#include "host/ui/widget.h"

namespace ombrix::ui {

/// A widget that shows something. Disabling it hides it alone; its node's children stay.
class Graphic : public Widget {
public:
    /// A picture's colour multiplies it; a label's is that of text without colour markup.
    Color color() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }

    /// Multiplies everything shown, and leaves `color` alone: white gives the template's look back.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { Change(_tint, tint); }

    /// A second tint, which belongs to the node's button.
    void SetStateTint(Color tint) { Change(_stateTint, tint); }
    /// Both tints together.
    Color shade() const { return _tint * _stateTint; }

private:
    Color _color;
    Color _tint;
    Color _stateTint;
};

/// What sprites and textures share. Until it is given a size it has that of its picture.
class PictureWidget : public Graphic {
public:
    static constexpr float kDefaultSide = 100;

    static void Describe(ClassBuilder<PictureWidget> type);

    Vec2 size() const override;
    void SetSize(Vec2 size) override;
    /// Takes the pixel size of the picture shown now.
    void SnapToPixelSize();

    /// How much of the picture shows, 0..1.
    float fillAmount() const { return _fill.amount; }
    void SetFillAmount(float amount);
    void SetFillDirection(FillDirection direction) { Change(_fill.direction, direction); }
    void SetFillInverted(bool inverted) { Change(_fill.inverted, inverted); }

    /// Drawn without its colours.
    bool grey() const { return _grey; }
    void SetGrey(bool grey) { Change(_grey, grey); }
    void SetFlip(Flip flip) { Change(_flip, flip); }
    /// Fits the picture into the rectangle instead of stretching it.
    void SetKeepAspect(bool keep) { Change(_keepAspect, keep); }

    /// Where the picture is drawn: the whole rectangle, unless `spriteSize` (a check box beside its caption) or
    /// `keepAspect` makes it smaller, and then at `spriteAlign`.
    Rect pictureRect() const;

    PaintLayer paintLayer() const override { return PaintLayer::Picture; }
    void Paint(Painter& painter) const override;

protected:
    virtual std::optional<Picture> picture() const = 0;

private:
    Fill _fill;
    Vec2 _pictureSize{0};
    Pivot _pictureAlignment = Pivot::Center;
    Flip _flip = Flip::None;
    bool _grey = false;
    bool _keepAspect = false;
    bool _sized = false;
};

}  // namespace ombrix::ui
