/*
 * Measures characters and rasterizes glyphs with FreeType, caching both on first use. GlyphOf
 * packs its clamped arguments into a key and, on a miss, has State::Render load, embolden, stroke
 * and rasterize the outline; GlyphPages then copies the bitmap into a texture page. Without a
 * face, text still gets widths but its glyphs are blank. Trim drops glyphs and pages together and
 * raises the generation, which ends the life of references handed out by GlyphOf and solid.
 */
#include "host/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "host/assets/atlas.h"
#include "host/base/log.h"
#include "host/base/numbers.h"

namespace ombrix::ui {
namespace {

// Where Debian's fonts-wqy-microhei puts the face; it covers Latin and Chinese.
constexpr const char* kFacePath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// FreeType's 26.6 fixed point: 64 units to a pixel.
constexpr int kSubpixels = 64;
constexpr float kBoldWeight = 0.04f;  // in font sizes
constexpr float kAdvanceWithoutFace = 0.5f;

template <class Handle, auto Release>
struct Releaser {
    using pointer = Handle;
    // FreeType handles are pointers already, so `pointer` makes unique_ptr store the handle itself
    // rather than a pointer to it.
    void operator()(Handle handle) const { Release(handle); }
};

template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, Releaser<Handle, Release>>;

bool IsInvisible(char32_t c) {
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kZeroWidthSpace = 0x200B;
    return c < U' ' || c == kDelete || c == kZeroWidthSpace;
}

/// Packs glyph bitmaps into rows of texture pages.
class GlyphPages {
public:
    size_t count() const { return _count; }

    Picture Add(const FT_Bitmap& bitmap) {
        const Vec2i size(bitmap.width, bitmap.rows);
        // The gap is reserved along with the glyph but left unpainted: a 10 by 12 bitmap takes 12
        // by 14 pixels.
        const Vec2i corner = Reserve(size + kGap);
        for (int row = 0; row < size.y; ++row) {
            // Rows are stepped by pitch, which may exceed the width because of padding.
            const std::span<const u8> pixels(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                                             bitmap.width);
            _page->SetPixels(corner.x, corner.y + row, size.x, 1, pixels);
        }
        const Vec4 block(corner, size);
        return {_page, gfx::UvRect::OfPixels(*_page, block.x, block.y, block.z, block.w), size};
    }

private:
    static constexpr int kSide = 1024;
    static constexpr int kGap = 2;  // keeps filtering from reaching a neighbour

    // Fills a row from left to right, then opens the next row above the tallest block of the last,
    // then a new page. With the pen at x = 1000, a block 30 wide would end at 1030, past 1024, so
    // it starts a new row at x = 2.
    Vec2i Reserve(Vec2i size) {
        if (_pen.x + size.x > kSide) {
            _pen = {kGap, _pen.y + _rowHeight};
            _rowHeight = 0;
        }
        if (!_page || _pen.y + size.y > kSide) {
            _page = std::make_shared<gfx::Texture>(kSide, kSide, gfx::PixelFormat::Alpha8);
            _pen = Vec2i(kGap);
            _rowHeight = 0;
            ++_count;
        }
        // Comes after both checks, so the height counts towards the row the block really lands in.
        _rowHeight = std::max(_rowHeight, size.y);
        return std::exchange(_pen, _pen + Vec2i(size.x, 0));
    }

    gfx::TexturePtr _page;  // full pages live on in their glyphs
    Vec2i _pen{0};
    int _rowHeight = 0;
    size_t _count = 0;
};

/// Replaces `glyph` with what a FreeType operation that consumes its argument makes of it.
template <class Operation>
bool Convert(Owned<FT_Glyph, FT_Done_Glyph>& glyph, Operation operation) {
    // The operation frees the old glyph and writes the new one into `raw`, so ownership is given
    // up first and taken back afterwards, whether or not it succeeded.
    FT_Glyph raw = glyph.release();
    const FT_Error error = operation(&raw);
    glyph.reset(raw);
    return error == 0;
}

}  // namespace

struct Font::State {
    // Members are destroyed in reverse order, so the stroker and the face go before the library.
    // FT_Done_FreeType also destroys faces that are still open, so a face released after it would
    // be freed twice.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> face;
    Owned<FT_Stroker, FT_Stroker_Done> stroker;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<u64, Glyph> glyphs;
    GlyphPages pages;
    std::optional<Picture> solid;
    u32 generation = 0;

    float Measure(char32_t c) const;
    Glyph Render(char32_t c, bool bold, int size, int outline);
};

float Font::State::Measure(char32_t c) const {
    FT_Fixed units = 0;
    if (!face || FT_Get_Advance(face.get(), FT_Get_Char_Index(face.get(), c), FT_LOAD_NO_SCALE, &units) != 0) {
        return kAdvanceWithoutFace;
    }
    // Unscaled font units over the em give font sizes: 1024 units in an em of 2048 make 0.5.
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

Glyph Font::State::Render(char32_t c, bool bold, int size, int outline) {
    if (!face || IsInvisible(c) || FT_Set_Pixel_Sizes(face.get(), 0, size) != 0) return {};
    if (FT_Load_Char(face.get(), c, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    // At size 50 the strength is 0.04 * 50 * 64 = 128 units, or 2 pixels, in step with the weight
    // that Advance adds.
    if (bold)
        FT_Outline_Embolden(&face->glyph->outline, std::lround(kBoldWeight * static_cast<float>(size * kSubpixels)));

    FT_Glyph loaded = nullptr;
    // Copies the glyph out of the face's slot, which the next load overwrites.
    if (FT_Get_Glyph(face->glyph, &loaded) != 0) return {};
    Owned<FT_Glyph, FT_Done_Glyph> glyph(loaded);
    if (outline > 0) {
        FT_Stroker_Set(stroker.get(), FT_Fixed{outline} * kSubpixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outside border alone, which yields a grown, filled shape rather than a hollow
        // ring.
        Convert(glyph, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker.get(), false, true); });
    }
    const auto rasterize = [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, true); };
    if (!Convert(glyph, rasterize)) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    if (drawn.bitmap.width == 0 || drawn.bitmap.rows == 0) return {};
    const Picture picture = pages.Add(drawn.bitmap);
    const Vec2 topLeft(drawn.left, drawn.top);
    // FreeType's `top` runs up from the baseline to the bitmap's upper edge, while the rect starts
    // at its lower one. A top of 20 with a height of 25 puts y at -5, below the baseline.
    return {picture, {topLeft.x, topLeft.y - picture.size.y, picture.size.x, picture.size.y}};
}

Font& Font::Inst() {
    static Font font;
    return font;
}

Font::Font() : _state(std::make_unique<State>()) {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face face = nullptr;
    // The face is opened last, so having a face implies having the library and the stroker too;
    // Render checks the face alone.
    if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0 ||
        FT_New_Face(library, kFacePath, 0, &face) != 0) {
        console::Fault(fmt::format("The font {} cannot be opened; no text will show.", kFacePath));
    }
    _state->library.reset(library);
    _state->stroker.reset(stroker);
    _state->face.reset(face);
}

Font::~Font() = default;

float Font::Advance(char32_t c, FontStyle style) {
    if (c == U'\t') return Advance(U' ', style);
    if (IsInvisible(c)) return 0;
    // An emblem is measured as one font size high, so its width is its aspect ratio: 60 by 40
    // pixels advance by 1.5.
    if (const SpriteFrame* emblem = EmblemOf(c, style)) return SafeDivide(emblem->size().x, emblem->size().y);

    // The cache holds the regular advance for all styles; the bold weight is added on the way out.
    const auto [entry, isNew] = _state->advances.try_emplace(c);
    if (isNew) entry->second = _state->Measure(c);
    return entry->second + (style == FontStyle::Regular ? 0 : kBoldWeight);
}

const Glyph& Font::GlyphOf(char32_t c, FontStyle style, int size, int outline) {
    const bool bold = style != FontStyle::Regular;
    size = std::clamp(size, 1, kMaxSize);
    outline = std::clamp(outline, 0, kMaxOutline);

    // The clamps above keep the fields apart: bold in bit 0, outline from bit 1, size from bit 8,
    // the character from bit 32. Size 20, outline 2 and bold give 5120 + 4 + 1 = 5125 in the low
    // half.
    const u64 key = u64{c} << 32 | static_cast<u64>(size << 8 | outline << 1 | int{bold});
    const auto [entry, isNew] = _state->glyphs.try_emplace(key);
    if (isNew) entry->second = _state->Render(c, bold, size, outline);
    // References into an unordered_map survive later insertions, so this one holds until Trim
    // clears the map.
    return entry->second;
}

const Picture& Font::solid() {
    if (!_state->solid) {
        constexpr int kSide = 4;
        std::array<u8, size_t{kSide} * kSide> ink{};
        ink.fill(0xFF);
        Picture block = _state->pages.Add({.rows = kSide, .width = kSide, .pitch = kSide, .buffer = ink.data()});
        // Shrinks the texture coordinates to the block's centre, so a quad stretched to any size
        // samples full ink and never the block's faded edge.
        block.uv.left = block.uv.right = (block.uv.left + block.uv.right) / 2;
        block.uv.top = block.uv.bottom = (block.uv.top + block.uv.bottom) / 2;
        _state->solid = block;
    }
    return *_state->solid;
}

const SpriteFrame* Font::EmblemOf(char32_t c, FontStyle style) {
    if (style != FontStyle::Figure) return nullptr;
    switch (c) {
        case U'z': return TryFindSprite("EmblemPower");
        case U'v': return TryFindSprite("EmblemVip");
        case U'j': return TryFindSprite("EmblemStage");
        case U'J': return TryFindSprite("EmblemRank");
        default: return nullptr;
    }
}

void Font::Trim() {
    constexpr size_t kMaxPages = 8;
    if (_state->pages.count() <= kMaxPages) return;
    // Glyphs and `solid` share ownership of their pages, so both must go for the memory to be
    // freed. Advances stay, since they refer to no page.
    _state->glyphs.clear();
    _state->pages = {};
    _state->solid.reset();
    ++_state->generation;
}

u32 Font::generation() const {
    return _state->generation;
}

}  // namespace ombrix::ui
