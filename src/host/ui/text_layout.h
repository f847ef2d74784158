#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "host/base/types.h"
#include "host/ui/font.h"

namespace ombrix::ui {

/// Everything that decides how much room a text takes.
struct TextStyle {
    FontStyle font = FontStyle::Regular;
    int fontSize = 24;
    Vec2 spacing{0};          ///< pixels added between characters and between lines
    float lineFactor = 1.2f;  ///< a line's height in font sizes, before the spacing

    float lineHeight() const;
    float linePitch() const { return lineHeight() + spacing.y; }
    /// How far `c` moves the pen, spacing included.
    float Advance(char32_t c) const;
};

/// The characters [begin, end) of one printed line.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    Vec2 size{0};  ///< rounded up to whole pixels
    bool splitsWord = false;
};

constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

/// Cuts `text` into lines at its line breaks and wherever it would pass `maxWidth`: between words, between Chinese
/// characters (keeping punctuation with its word), and inside a word only when that is longer than a line.
/// The result is built in the storage of `spare`.
TextLayout LayOutText(std::u32string_view text, const TextStyle& style, float maxWidth = kUnlimitedWidth,
                      TextLayout spare = {});

}  // namespace ombrix::ui
