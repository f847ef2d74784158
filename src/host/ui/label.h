#pragma once

#include "host/ui/graphic.h"
#include "host/ui/markup.h"
#include "host/ui/text_layout.h"

namespace ombrix::ui {

/// What a label does about text that needs more room than it has.
///  - Wrap: keeps its size, wraps, and leaves out the lines that do not fit.
///  - Shrink: keeps its size, wraps, and makes the font smaller.
///  - GrowHeight: keeps its width, wraps, and is as high as the text.
///  - GrowFreely: is as large as the text.
OMBRIX_ENUM(Overflow, u8, Wrap, Shrink, GrowHeight, GrowFreely);

OMBRIX_ENUM(TextEffect, u8, None, Shadow, Outline);

/// Shows text with markup (see `ParseMarkup`). Its size is right as soon as its text is set.
class Label : public Graphic {
public:
    static constexpr int kSmallestShrunkSize = 14;

    static void Describe(ClassBuilder<Label> type);

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    /// The characters shown, without markup.
    std::string plainText() const;
    /// Off for what players type.
    bool markup() const { return _markup; }
    void SetMarkup(bool markup);

    const TextStyle& style() const { return _style; }
    int fontSize() const { return _style.fontSize; }
    void SetFontSize(int size);
    void SetFont(FontStyle font);
    /// Pixels added between characters (x) and lines (y).
    Vec2 spacing() const { return _style.spacing; }
    void SetSpacing(Vec2 spacing);
    /// A line's height in font sizes.
    void SetLineHeight(float factor);

    /// Unless one is chosen: `GrowFreely` without a size, `GrowHeight` with a width alone, `Shrink` with both.
    Overflow overflow() const;
    void SetOverflow(Overflow overflow);
    /// Where the text sits in the label; at the pivot unless told otherwise.
    Pivot alignment() const { return _alignment.value_or(pivot()); }
    void SetAlignment(Pivot alignment) { Change(_alignment, alignment); }
    void SetPadding(Margins padding);

    TextEffect effect() const { return _effect; }
    void SetEffect(TextEffect effect) { Change(_effect, effect); }
    Color effectColor() const { return _effectColor; }
    void SetEffectColor(Color color) { Change(_effectColor, color); }
    void SetEffectDistance(int pixels) { Change(_effectDistance, pixels); }
    /// Shows a text cursor before the character at `index`.
    void SetCaret(std::optional<size_t> index) { Change(_caret, index); }

    Vec2 size() const override;
    void SetSize(Vec2 size) override;
    void SetWidth(int width) override { SetSize({width, givenSize().y}); }
    void SetHeight(int height) override { SetSize({givenSize().x, height}); }
    /// The room that the label's size leaves for text.
    Rect contentRect() const { return Deflate(rect(), _padding); }
    /// What the printed text covers, in the node's space.
    Rect textRect() const;
    int lineCount() const;
    /// Less than `fontSize` when the text had to shrink.
    int printedFontSize() const;
    /// Whether some of the text is left out or sticks out.
    bool overflowed() const;
    /// The size that another text would print at in this label's font, wrapped at `maxWidth`.
    Vec2 Measure(std::string_view text, float maxWidth = kUnlimitedWidth) const;

    /// The target of the `[url=..]` span under a screen point, such as `LastPointerPosition()`; empty for none.
    std::string GetUrlAtPosition(Vec2 screenPoint) const;

    PaintLayer paintLayer() const override { return PaintLayer::Text; }
    void Paint(Painter& painter) const override;

private:
    /// The text as it is printed. Clones share it; one that is not shared is printed over, to spare allocations.
    struct Print {
        StyledText text;
        TextStyle style;
        TextLayout layout;
        bool overflowed = false;
    };
    enum class Pass : u8 { Effect, Face };

    const Print& print() const;
    Print MakePrint(Print spare) const;
    StyledText Parse(std::string_view text, StyledText spare = {}) const;
    template <class Field, class Value>
    void Restyle(Field& field, Value&& value);

    /// Calls `visit(index, cell)` with the rectangle of each printed character.
    template <class Visit>
    void ForEachCell(Visit visit) const;
    Rect LineRect(size_t line) const;
    void PaintCharacter(Painter& painter, size_t index, const Rect& cell, Pass pass) const;
    void PaintCaret(Painter& painter) const;

    std::string _text;
    TextStyle _style;
    Margins _padding;
    Color _effectColor{0, 0, 0, 0.8f};
    int _effectDistance = 2;
    std::optional<size_t> _caret;
    std::optional<Overflow> _overflow;
    std::optional<Pivot> _alignment;
    TextEffect _effect = TextEffect::None;
    bool _markup = true;
    mutable bool _isPrinted = false;
    mutable std::shared_ptr<Print> _print;
};

}  // namespace ombrix::ui
