#pragma once

#include <memory>

#include "host/ui/picture.h"

namespace ombrix::ui {

/// `Figure` is the bold face of numbers, in which z, v, j and J stand for the emblems of power, VIP, stage and rank.
OMBRIX_ENUM(FontStyle, u8, Regular, Bold, Figure);

struct Glyph {
    Picture picture;  ///< without a texture for a blank
    Rect rect;        ///< relative to the pen on the baseline
};

/// The game's typeface: measures characters, and renders them on demand into texture pages in main memory.
class Font {
public:
    static constexpr int kMaxSize = 256;
    static constexpr int kMaxOutline = 8;
    /// How far the baseline lies below the middle of a line, in font sizes.
    static constexpr float kBaselineDrop = 0.36f;

    static Font& Inst();
    ~Font();

    /// In font sizes, so text measures the same at any scale.
    float Advance(char32_t c, FontStyle style);
    /// With `outline`, the glyph grown by that many pixels all round.
    const Glyph& GlyphOf(char32_t c, FontStyle style, int size, int outline = 0);
    /// Plain ink on the glyphs' page, so that underlines share their draw call.
    const Picture& solid();
    /// The sprite that stands for `c` in this style, if any.
    static const SpriteFrame* EmblemOf(char32_t c, FontStyle style);

    /// Forgets all glyphs once they fill too many pages. Call it between frames.
    void Trim();
    /// Changes when the glyphs were forgotten, so that text painted earlier lets go of their pages.
    u32 generation() const;

private:
    struct State;

    Font();

    std::unique_ptr<State> _state;
};

}  // namespace ombrix::ui
