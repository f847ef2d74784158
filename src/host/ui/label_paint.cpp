/*
 * Draws the printed text character by character, and finds links by the same cells. LineRect
 * places a line, ForEachCell walks along it, and the painting, the caret and the URL lookup all
 * use these rectangles, so what is touched matches what is seen. Everything is measured with the
 * style of the print, whose font may be smaller than the label's.
 */
#include "host/ui/label.h"
#include "host/ui/painter.h"

namespace ombrix::ui {
namespace {

constexpr float kCaretWidth = 2;
// In font sizes.
constexpr float kUnderlineDrop = 0.16f;
constexpr float kUnderlineThickness = 0.07f;

Color InkOf(const CharStyle& style, Color plain) {
    // The lowest byte is alpha and the rest is the colour: 0xFF000080 gives 0xFF0000 with alpha
    // 128 / 255, about 0.5. That is multiplied by the label's alpha, so coloured spans fade with
    // the rest.
    if (!style.rgba) return plain;
    const float alpha = static_cast<float>(*style.rgba & 0xFF) / 255;
    return Color::FromRgb(*style.rgba >> 8).WithAlpha(alpha * plain.a);
}

}  // namespace

Rect Label::LineRect(size_t line) const {
    const Print& printed = print();
    const Rect block = textRect();
    const float top = block.max().y - static_cast<float>(line) * printed.style.linePitch();
    const Rect row{block.x, top - printed.style.lineHeight(), block.width, printed.style.lineHeight()};
    // Each line is aligned again within the block, so that a short line is centred or set right
    // among longer ones.
    return AlignIn(row, {printed.layout.lines[line].width, row.height}, alignment());
}

template <class Visit>
void Label::ForEachCell(Visit visit) const {
    const Print& printed = print();
    for (size_t line = 0; line < printed.layout.lines.size(); ++line) {
        Rect cell = LineRect(line);
        // Covers only characters that belong to a remaining line; those of dropped lines are
        // neither drawn nor found as links.
        for (size_t index = printed.layout.lines[line].begin; index < printed.layout.lines[line].end; ++index) {
            cell.width = printed.style.Advance(printed.text.chars[index]);
            visit(index, cell);
            cell.x += cell.width;
        }
    }
}

std::string Label::GetUrlAtPosition(Vec2 screenPoint) const {
    const std::optional<Vec2> point = UiToLocal(node(), ScreenToUi(screenPoint));
    const StyledText& text = print().text;
    std::string url;
    ForEachCell([&](size_t index, const Rect& cell) {
        const int link = text.styles[index].link;
        if (link != CharStyle::kNoLink && point && cell.Contains(*point)) url = text.links[link];
    });
    return url;
}

void Label::Paint(Painter& painter) const {
    if (!_text.empty() && painter.Sees(textRect())) {
        if (_effect != TextEffect::None) {
            // The effect is drawn for the whole text before any face, or a shadow could fall on
            // the character beside it.
            ForEachCell([&](size_t index, const Rect& cell) { PaintCharacter(painter, index, cell, Pass::Effect); });
        }
        ForEachCell([&](size_t index, const Rect& cell) { PaintCharacter(painter, index, cell, Pass::Face); });
    }
    // Stands outside the check for text, so an empty label can show its caret too.
    if (_caret) PaintCaret(painter);
}

void Label::PaintCharacter(Painter& painter, size_t index, const Rect& cell, Pass pass) const {
    const Print& printed = print();
    const TextStyle& style = printed.style;
    const char32_t c = printed.text.chars[index];
    const auto fontSize = static_cast<float>(style.fontSize);

    if (const SpriteFrame* emblem = Font::EmblemOf(c, style.font)) {
        // The cell includes the spacing after the character, which is taken off so that the emblem
        // does not fill it.
        const Rect place = AlignIn(cell, {cell.width - style.spacing.x, fontSize}, Pivot::Left);
        // Only the tints apply here: an emblem keeps its own colours whatever the text colour, and
        // gets no shadow or outline.
        if (pass == Pass::Face) painter.Draw(emblem, place, {shade()});
        return;
    }

    const CharStyle& charStyle = printed.text.styles[index];
    const Color ink = InkOf(charStyle, color()) * shade();
    // The effect fades with its character: an effect alpha of 0.8 and an ink alpha of 0.5 give
    // 0.4.
    const Brush brush{pass == Pass::Face ? ink : _effectColor.WithAlpha(_effectColor.a * ink.a)};
    const int outline = pass == Pass::Effect && _effect == TextEffect::Outline ? _effectDistance : 0;
    // Rounded so that the glyph starts on whole units.
    Vec2 pen = glm::round(Vec2(cell.x, cell.center().y - Font::kBaselineDrop * fontSize));
    if (pass == Pass::Effect && _effect == TextEffect::Shadow) pen += Vec2(_effectDistance, -_effectDistance);

    const Glyph& glyph = Font::Inst().GlyphOf(c, style.font, style.fontSize, outline);
    painter.Draw(glyph.picture, Translate(glyph.rect, pen), brush);
    if (charStyle.underline && pass == Pass::Face) {
        // Never thinner than 1: font size 10 gives 0.7 and so 1, size 30 gives 2.1 and so 2.
        const float thickness = std::max(1.0f, std::round(kUnderlineThickness * fontSize));
        const float top = pen.y - std::round(kUnderlineDrop * fontSize) + 1;
        painter.Draw(Font::Inst().solid(), {cell.x, top - thickness, cell.width, thickness}, brush);
    }
}

void Label::PaintCaret(Painter& painter) const {
    // Used when no character precedes the caret; it needs the layout to hold a line even then.
    Rect caret = LineRect(0);
    ForEachCell([&](size_t index, const Rect& cell) {
        // The last cell before the index wins, so index 3 puts the caret at the right edge of
        // character 2. At a wrap it stays at the end of the upper line.
        if (index < *_caret) caret = Translate(cell, {cell.width, 0});
    });
    caret.width = kCaretWidth;
    painter.Draw(Font::Inst().solid(), caret, {color() * shade()});
}

}  // namespace ombrix::ui
