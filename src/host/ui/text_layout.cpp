/*
 * Breaks text into lines and measures them. LayOutText cuts the text at its newlines and hands
 * each paragraph to WrapParagraph, which asks FindWrap for one cut after another until the
 * paragraph is used up. A paragraph travels as a prefix of the whole text plus a start, so the
 * stored indices stay valid in the whole text. TextStyle::Advance includes the spacing after a
 * character, so the width code takes one spacing off again.
 */
#include "host/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace ombrix::ui {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、；：！？）》〉」』】〕”’…～％,.;:!?)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《〈「『【〔“‘([";

// Fullwidth punctuation such as U+FF0C lies above the limit too, so it counts as ideographic here;
// the curly quotes and the ellipsis lie below it.
bool IsIdeographic(char32_t c) {
    constexpr char32_t kFirstRadical = 0x2E80;
    return c >= kFirstRadical;
}

// The order of the tests matters: a blank stays with the word before it, and the break comes after
// it. The punctuation tables are reached only when at least one side is ideographic, so "a," is
// already settled by then.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') {
        return false;
    }
    if (before == U' ') {
        return true;
    }
    if (!IsIdeographic(before) && !IsIdeographic(after)) {
        return false;
    }
    return kNeverStartsLine.find(after) == kNeverStartsLine.npos && kNeverEndsLine.find(before) == kNeverEndsLine.npos;
}

/// Where the line that starts at `begin` has to end; `text.size()` when all of the rest fits.
size_t FindWrap(std::u32string_view text, size_t begin, const TextStyle& style, float maxWidth) {
    // While this equals `begin`, no break has been found. With advances of 10, no spacing and a
    // width of 60, "abcd efg" overflows at index 6 and wraps at 5, while "abcdefgh" has no break
    // and is cut at 6.
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        if (i > begin && MayBreakBetween(text[i - 1], text[i])) {
            lastBreak = i;
        }
        pen += style.Advance(text[i]);
        // Blanks may hang over the edge, and a line holds at least one character.
        if (pen - style.spacing.x > maxWidth && text[i] != U' ' && i > begin) {
            return lastBreak > begin ? lastBreak : i;
        }
    }
    return text.size();
}

float WidthOf(std::u32string_view line, const TextStyle& style) {
    float pen = 0;
    for (const char32_t c : line) {
        pen += style.Advance(c);
    }
    return line.empty() ? 0 : std::max(0.0f, pen - style.spacing.x);
}

/// Adds the lines of the paragraph that runs from `begin` to the end of `text`.
void WrapParagraph(std::u32string_view text, size_t begin, const TextStyle& style, float maxWidth, TextLayout& layout) {
    // The body runs at least once, so an empty paragraph still yields a line, with `begin == end`.
    do {
        const size_t next = FindWrap(text, begin, style, maxWidth);
        size_t end = next;
        if (next < text.size() && !MayBreakBetween(text[next - 1], text[next])) layout.splitsWord = true;
        // Blanks are trimmed only where the text wraps. The last line of a paragraph keeps them,
        // and as they may hang over the edge, the width below is capped.
        while (next < text.size() && end > begin && text[end - 1] == U' ') {
            --end;
        }
        const float width = std::min(WidthOf(text.substr(begin, end - begin), style), maxWidth);
        layout.lines.push_back({begin, end, width});
        layout.size.x = std::max(layout.size.x, std::ceil(width));
        begin = next;
    } while (begin < text.size());
}

}  // namespace

float TextStyle::lineHeight() const {
    return std::round(static_cast<float>(fontSize) * lineFactor);
}

float TextStyle::Advance(char32_t c) const {
    return Font::Inst().Advance(c, font) * static_cast<float>(fontSize) + spacing.x;
}

TextLayout LayOutText(std::u32string_view text, const TextStyle& style, float maxWidth, TextLayout spare) {
    TextLayout layout{.lines = std::move(spare.lines)};
    layout.lines.clear();
    // `<=` lets a text that ends in a newline have an empty last line: "a\n" gives [0, 1) and [2,
    // 2).
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(U'\n', begin), text.size());
        WrapParagraph(text.substr(0, end), begin, style, maxWidth, layout);
        begin = end + 1;
    }
    // There is one gap fewer than there are lines. With a line height of 29 and a spacing of 3,
    // two lines take 2 * 32 - 3 = 61.
    layout.size.y = std::ceil(static_cast<float>(layout.lines.size()) * style.linePitch() - style.spacing.y);
    return layout;
}

}  // namespace ombrix::ui
