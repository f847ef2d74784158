/*
 * Looks up finished pictures and draws the glyphs that both sheets and emoji lists ask for. Glyphs
 * tries a single symbol as an emoji first and falls back to Lettering for anything else. Emoji are
 * kept by character and size and handed out again, so a caller must copy one before changing it;
 * lettering is drawn anew at each call.
 */
#include "pack/art/gallery.h"

#include <filesystem>

#include "host/assets/rasterizer.h"
#include "host/base/utf8.h"
#include "pack/art/bitmap.h"

namespace ombrix::pack {
namespace {

constexpr int kLargestGlyph = 1024;

gfx::TexturePtr Lettering(std::u32string_view text, int size, Color fill, Color rim) {
    const gfx::TexturePtr face = RasterizeText(text, size, fill);
    if (!face || rim.a == 0) return face;

    constexpr int kStamps = 12;
    const int thickness = std::max(size / 16, 1);
    const gfx::TexturePtr shade = RasterizeText(text, size, rim);
    // Room for the rim on every side: size 36 gives a thickness of 2 and a texture 4 pixels wider
    // and higher than the face.
    auto result = std::make_shared<gfx::Texture>(face->width() + 2 * thickness, face->height() + 2 * thickness);
    const Vec2 center = result->size() / 2.0f;
    // The rim is the text in the rim's colour, stamped in a circle every 30 degrees. The face has
    // to come last to lie on top.
    for (int stamp = 0; stamp < kStamps; ++stamp) {
        const float angle = glm::two_pi<float>() * static_cast<float>(stamp) / kStamps;
        Overlay(*result, *shade, center + Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(thickness));
    }
    Overlay(*result, *face, center);
    return result;
}

}  // namespace

std::string TopicOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

const Picture& Gallery::Get(const std::string& name, const Origin& origin) const {
    const auto found = _pictures.find(name);
    if (found == _pictures.end()) origin.Fail(fmt::format("there is no sprite \"{}\" before this line", name));
    // Fail does not return, so `found` is valid here. The reference stays good as the gallery
    // grows, since a std::map does not move its entries and Add replaces none.
    return found->second;
}

gfx::TexturePtr Gallery::Glyphs(const std::string& text, int size, Color fill, Color rim, const Origin& origin) {
    constexpr char32_t kEmojiPresentation = 0xFE0F;
    constexpr char32_t kJoiner = 0x200D;
    constexpr char32_t kFirstSymbol = 0x2000;
    if (size < 1 || size > kLargestGlyph) origin.Fail(fmt::format("the size cannot be {}", size));
    std::u32string characters = DecodeUtf8(text);
    // Without the selector, a heart written as U+2764 U+FE0F counts as one character and passes
    // the emoji test below.
    std::erase(characters, kEmojiPresentation);
    if (characters.find(kJoiner) != std::u32string::npos) origin.Fail("joined emoji cannot be drawn; use a single one");

    if (characters.size() == 1 && characters[0] >= kFirstSymbol) {
        // A reference to the stored entry, so the assignments below also fill the cache. It stays
        // null if no emoji can be drawn, and the character is then tried as lettering.
        gfx::TexturePtr& emoji = _emoji[{characters[0], size}];
        if (!emoji) emoji = RasterizeEmoji(characters[0]);
        if (emoji && emoji->width() != size) emoji = Resized(*emoji, Vec2i(size));
        if (emoji) return emoji;
    }
    gfx::TexturePtr lettering = Lettering(characters, size, fill, rim);
    if (!lettering) origin.Fail(fmt::format("the fonts cannot draw \"{}\"", text));
    return lettering;
}

}  // namespace ombrix::pack
