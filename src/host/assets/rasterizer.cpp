/*
 * Draws SVG documents, single emoji and lines of text into new RGBA textures, and packs a texture
 * as JPEG. SDL_image handles SVG and JPEG, FreeType the two fonts. A font is opened by the first
 * call that needs it and then stays open. Its face has one glyph slot, which the next load
 * overwrites, so a glyph's pixels are copied out before that, and calls that use the same font
 * must not overlap. What cannot be drawn comes back as null, but a font that cannot be opened
 * throws.
 */
#include "host/assets/rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr const char* kEmojiFacePath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* kTextFacePath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kEmojiSide = 128;
constexpr int kChannels = 4;
constexpr int kUnitsPerPixel = 64;  // FreeType's fixed point

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Owns a FreeType library and the face opened in it. Closing the library closes its faces too, so
// the face needs no release of its own.
class Face {
public:
    explicit Face(const char* path) {
        if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, path, 0, &_face) != 0) {
            // The destructor does not run when a constructor throws, so the library is released by
            // hand here.
            FT_Done_FreeType(_library);
            throw std::runtime_error(fmt::format("cannot open the font {}", path));
        }
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { FT_Done_FreeType(_library); }

    FT_Face get() const { return _face; }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

/// From premultiplied BGRA to straight RGBA.
void ConvertRow(const u8* from, u8* to, int width) {
    for (int x = 0; x < width; ++x, from += kChannels, to += kChannels) {
        const int alpha = from[3];
        // Avoids a division by zero; the target pixel stays as it was.
        if (alpha == 0) continue;
        // Undoes the premultiplication: a stored 64 at alpha 128 becomes 64 * 255 / 128 = 127.
        to[0] = static_cast<u8>(from[2] * 255 / alpha);
        to[1] = static_cast<u8>(from[1] * 255 / alpha);
        to[2] = static_cast<u8>(from[0] * 255 / alpha);
        to[3] = from[3];
    }
}

// One covered pixel. Its place is relative to the pen's start on the baseline, with y growing
// downwards, so both coordinates can be negative.
struct InkDot {
    Vec2i at;
    u8 coverage;
};

std::vector<InkDot> InkOf(std::u32string_view text, int fontSize) {
    static const Face face(kTextFacePath);
    std::vector<InkDot> ink;
    if (FT_Set_Pixel_Sizes(face.get(), 0, fontSize) != 0) return ink;
    int pen = 0;
    for (const char32_t character : text) {
        const FT_GlyphSlot glyph = face.get()->glyph;
        // Loaded without embedded bitmaps, since emboldening before rendering needs the outline. A
        // character that fails to load is skipped and does not move the pen.
        if (FT_Load_Char(face.get(), character, FT_LOAD_NO_BITMAP) != 0) continue;
        FT_GlyphSlot_Embolden(glyph);
        if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
        for (int y = 0; y < static_cast<int>(glyph->bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(glyph->bitmap.width); ++x) {
                const u8 coverage = glyph->bitmap.buffer[y * glyph->bitmap.pitch + x];
                // FreeType counts bitmap_top upwards from the baseline: with 20, the glyph's top
                // row lands at y = -20.
                if (coverage != 0) ink.push_back({{pen + glyph->bitmap_left + x, y - glyph->bitmap_top}, coverage});
            }
        }
        // An advance of 1088 units moves the pen by 17 pixels; fractions are dropped.
        pen += static_cast<int>(glyph->advance.x / kUnitsPerPixel);
    }
    return ink;
}

}  // namespace

gfx::TexturePtr RasterizeSvg(std::string_view document) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), SaturateCast<int>(document.size()));
    if (stream == nullptr) return nullptr;
    const SurfacePtr surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    // The loader leaves the stream open, and the finished surface no longer needs it.
    SDL_RWclose(stream);
    if (!surface || surface->w < 1 || surface->h < 1 || std::max(surface->w, surface->h) > gfx::Texture::kMaxSide) {
        return nullptr;
    }

    auto picture = std::make_shared<gfx::Texture>(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture->EditPixels().data(), surface->w * kChannels);
    return picture;
}

gfx::TexturePtr RasterizeEmoji(char32_t character) {
    static const Face face(kEmojiFacePath);
    const FT_UInt index = FT_Get_Char_Index(face.get(), character);
    // Index 0 means that the font lacks the character. The font holds bitmaps of fixed size, so a
    // stored size is selected instead of a pixel size being set.
    if (index == 0 || FT_Select_Size(face.get(), 0) != 0 || FT_Load_Glyph(face.get(), index, FT_LOAD_COLOR) != 0) {
        return nullptr;
    }
    const FT_Bitmap& bitmap = face.get()->glyph->bitmap;
    // The crop below takes a square of 128 pixels, so the cell must be at least that large. From a
    // cell 136 wide it skips (136 - 128) / 2 = 4 columns on the left.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width < kEmojiSide || bitmap.rows < kEmojiSide)
        return nullptr;

    // The font's cells have a few empty columns on either side.
    const u8* corner = bitmap.buffer + (bitmap.width - kEmojiSide) / 2 * kChannels;
    auto picture = std::make_shared<gfx::Texture>(kEmojiSide, kEmojiSide);
    u8* pixels = picture->EditPixels().data();
    for (int y = 0; y < kEmojiSide; ++y) {
        ConvertRow(corner + y * bitmap.pitch, pixels + y * kEmojiSide * kChannels, kEmojiSide);
    }
    return picture;
}

gfx::TexturePtr RasterizeText(std::u32string_view text, int fontSize, Color color) {
    const std::vector<InkDot> ink = InkOf(text, fontSize);
    // Text without visible pixels, such as spaces, has no box to measure.
    if (ink.empty()) return nullptr;
    Vec2i first = ink.front().at;
    Vec2i last = first;
    for (const InkDot& dot : ink) {
        first = glm::min(first, dot.at);
        last = glm::max(last, dot.at);
    }

    // Both corners are inclusive, hence the 1: columns 2 to 11 make a width of 10.
    const Vec2i size = last - first + 1;
    if (size.x > gfx::Texture::kMaxSide || size.y > gfx::Texture::kMaxSide) return nullptr;
    auto picture = std::make_shared<gfx::Texture>(size.x, size.y);
    const std::span<u8> pixels = picture->EditPixels();
    for (const InkDot& dot : ink) {
        u8* pixel = &pixels[((dot.at.y - first.y) * size.x + dot.at.x - first.x) * kChannels];
        pixel[0] = static_cast<u8>(color.r * 255);
        pixel[1] = static_cast<u8>(color.g * 255);
        pixel[2] = static_cast<u8>(color.b * 255);
        // Neighbouring glyphs can overlap; the stronger coverage wins, so a faint edge does not
        // erase a solid stroke.
        pixel[3] = std::max(pixel[3], static_cast<u8>(dot.coverage * color.a));
    }
    return picture;
}

std::vector<u8> EncodeJpeg(const gfx::Texture& picture, int quality) {
    // SDL wants writable pixels even to read them.
    auto* pixels = const_cast<u8*>(picture.pixels().data());
    // The surface borrows the texture's pixels, and freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width(), picture.height(), 32,
                                                              picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    constexpr size_t kHeaderRoom = 4096;
    // The memory stream cannot grow, so its room is set beforehand.
    std::vector<u8> file(picture.pixels().size() + kHeaderRoom);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool saved = surface && IMG_SaveJPG_RW(surface, stream, 0, quality) == 0;
    // The position tells how many bytes were written, so it is read before the stream closes. A
    // failed save gives an empty vector.
    file.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return file;
}

}  // namespace ombrix
