/*
 * Turns a label's text and style into a laid-out print and derives its size from that. Setters
 * that affect the layout only mark the print as stale; the next reader, such as size(), textRect()
 * or painting, has print() build it once. MakePrint parses the text, lays it out and then shrinks
 * the font or drops lines as the overflow mode asks. It works from givenSize() and not size(),
 * because size() itself may need the print.
 */
#include "host/ui/label.h"

#include "host/base/utf8.h"

namespace ombrix::ui {
namespace {

/// The space above and below the characters of a line may stick out of a label.
bool FitsHeight(size_t lineCount, const TextStyle& style, float height) {
    // The last line counts with its font size alone: 3 lines of pitch 24 and font size 20 need 2 *
    // 24 + 20 = 68. At least one line is required, as the subtraction is unsigned.
    return static_cast<float>(lineCount - 1) * style.linePitch() + static_cast<float>(style.fontSize) <= height;
}

bool Fits(const TextLayout& layout, const TextStyle& style, Vec2 room) {
    return !layout.splitsWord && FitsHeight(layout.lines.size(), style, room.y);
}

void DropHiddenLines(TextLayout& layout, const TextStyle& style, float height) {
    // One line is kept even when it is too high, so a low label still shows some text.
    while (layout.lines.size() > 1 && !FitsHeight(layout.lines.size(), style, height)) {
        layout.lines.pop_back();
        // The height must follow the lines, because textRect aligns the text by it.
        layout.size.y -= style.linePitch();
    }
}

}  // namespace

OMBRIX_COMPONENT(Label);

void Label::Describe(ClassBuilder<Label> type) {
    Widget::Describe(type);
    type.Property("text", &Label::SetText)
        .Property("textColor", &Label::SetColor)
        .Property("markup", &Label::SetMarkup)
        .Property("font", &Label::SetFont)
        .Property("fontSize", &Label::SetFontSize)
        .Property("spacing", &Label::SetSpacing)
        .Property("lineHeight", &Label::SetLineHeight)
        .Property("overflow", &Label::SetOverflow)
        .Property("align", &Label::SetAlignment)
        .Property("padding", &Label::SetPadding)
        .Property("effect", &Label::SetEffect)
        .Property("effectColor", &Label::SetEffectColor)
        .Property("effectDistance", &Label::SetEffectDistance);
}

template <class Field, class Value>
void Label::Restyle(Field& field, Value&& value) {
    // Setting an equal value keeps the print, so repeated calls cost no new layout.
    if (Change(field, std::forward<Value>(value))) _isPrinted = false;
}

void Label::SetText(std::string_view text) {
    Restyle(_text, text);
}

std::string Label::plainText() const {
    return EncodeUtf8(print().text.chars);
}

void Label::SetMarkup(bool markup) {
    Restyle(_markup, markup);
}

void Label::SetFontSize(int size) {
    Restyle(_style.fontSize, std::clamp(size, 1, Font::kMaxSize));
}

void Label::SetFont(FontStyle font) {
    Restyle(_style.font, font);
}

void Label::SetSpacing(Vec2 spacing) {
    Restyle(_style.spacing, spacing);
}

void Label::SetLineHeight(float factor) {
    Restyle(_style.lineFactor, factor);
}

Overflow Label::overflow() const {
    if (_overflow) return *_overflow;
    if (givenSize().x <= 0) return Overflow::GrowFreely;
    return givenSize().y <= 0 ? Overflow::GrowHeight : Overflow::Shrink;
}

void Label::SetOverflow(Overflow overflow) {
    Restyle(_overflow, overflow);
}

void Label::SetPadding(Margins padding) {
    Restyle(_padding, padding);
}

Vec2 Label::size() const {
    switch (overflow()) {
        case Overflow::GrowFreely: return print().layout.size + _padding.total();
        case Overflow::GrowHeight: return {givenSize().x, print().layout.size.y + _padding.total().y};
        default: return givenSize();
    }
}

void Label::SetSize(Vec2 size) {
    if (size == givenSize()) return;
    Widget::SetSize(size);
    // The room for the text follows from the given size, so wrapping and shrinking have to be done
    // again.
    _isPrinted = false;
}

Rect Label::textRect() const {
    return AlignIn(contentRect(), print().layout.size, alignment());
}

int Label::lineCount() const {
    return static_cast<int>(print().layout.lines.size());
}

int Label::printedFontSize() const {
    return print().style.fontSize;
}

bool Label::overflowed() const {
    return print().overflowed;
}

Vec2 Label::Measure(std::string_view text, float maxWidth) const {
    // Uses the chosen font size, not a shrunk one, and leaves the label's own print untouched.
    return LayOutText(Parse(text).chars, _style, maxWidth).size;
}

StyledText Label::Parse(std::string_view text, StyledText spare) const {
    return _markup ? ParseMarkup(text, std::move(spare)) : WithoutMarkup(text, std::move(spare));
}

const Label::Print& Label::print() const {
    if (_isPrinted) return *_print;
    // A print that a clone also holds, or none yet, is replaced by a new one; writing into a
    // shared one would change the clone's text.
    if (_print.use_count() != 1) _print = std::make_shared<Print>();
    *_print = MakePrint(std::move(*_print));
    _isPrinted = true;
    return *_print;
}

Label::Print Label::MakePrint(Print spare) const {
    const Overflow mode = overflow();
    const Vec2 room = givenSize() - _padding.total();
    Print result{.text = Parse(_text, std::move(spare.text)), .style = _style};
    // This view points into result.text, which must therefore stay unchanged while the layouts
    // below are made.
    const std::u32string_view chars = result.text.chars;
    result.layout =
        LayOutText(chars, _style, mode == Overflow::GrowFreely ? kUnlimitedWidth : room.x, std::move(spare.layout));
    // A growing label has room for its text by definition, so nothing is shrunk or dropped.
    if (chars.empty() || mode == Overflow::GrowFreely || mode == Overflow::GrowHeight) return result;

    // Goes down one size at a time until no word is split and the height fits, or 14 is reached. A
    // font already at 14 or below is not shrunk.
    while (mode == Overflow::Shrink && result.style.fontSize > kSmallestShrunkSize &&
           !Fits(result.layout, result.style, room)) {
        --result.style.fontSize;
        result.layout = LayOutText(chars, result.style, room.x, std::move(result.layout));
    }
    // Has to be asked before lines are dropped, since what remains afterwards would usually fit.
    result.overflowed = !FitsHeight(result.layout.lines.size(), result.style, room.y);
    DropHiddenLines(result.layout, result.style, room.y);
    return result;
}

}  // namespace ombrix::ui
