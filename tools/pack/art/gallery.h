#pragma once

#include <map>
#include <string>

#include "host/assets/atlas.h"
#include "pack/xml_file.h"

namespace ombrix::pack {

struct Picture {
    gfx::TexturePtr bitmap;
    SpriteBorder border;
    /// The art file's name without its extension ("startup"), which keeps a feature's sprites on pages of their own.
    std::string topic;
};

/// "art/startup.svg" makes "startup".
std::string TopicOf(const std::string& file);

/// Every picture of the art sources, by name. Names that share a bitmap share its room in the atlas.
class Gallery {
public:
    /// Features name their sprites independently, so a name may well come twice: its first picture stays.
    void Add(const std::string& name, Picture picture) { _pictures.emplace(name, std::move(picture)); }
    const Picture& Get(const std::string& name, const Origin& origin) const;
    const std::map<std::string, Picture>& pictures() const { return _pictures; }

    /// An emoji at a size, or else lettering with a rim (none when that is transparent).
    gfx::TexturePtr Glyphs(const std::string& text, int size, Color fill, Color rim, const Origin& origin);

private:
    std::map<std::string, Picture> _pictures;
    std::map<std::pair<char32_t, int>, gfx::TexturePtr> _emoji;
};

/// Adds each `<symbol>` of an SVG sheet.
void ReadSvgSheet(const std::string& file, const std::string& text, Gallery& gallery);

/// Adds each line of an emoji list.
void ReadEmojiList(const std::string& file, const std::string& text, Gallery& gallery);

}  // namespace ombrix::pack
