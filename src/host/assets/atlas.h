#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/render/texture.h"

namespace ombrix {

/// The edges of a sliced sprite that keep their size, in the sprite's pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A named part of an atlas page.
struct SpriteFrame {
    gfx::TexturePtr texture;
    /// In pixels of the texture, from its top left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SpriteBorder border;

    Vec2 size() const { return Vec2(width, height); }
    /// Left, top, right, bottom, with v = 0 at the texture's top row.
    Vec4 uv() const;
    bool sliced() const { return border.left + border.top + border.right + border.bottom > 0; }
};

/// The index of sprites over one or more pages, each page a texture resource.
class Atlas final : public Asset {
public:
    struct Record {
        std::string name;
        std::string page;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        SpriteBorder border;

        void Fields(auto& io) { io(name, page, x, y, width, height, border); }
    };

    static constexpr std::string_view kKind = "atlas";
    /// The resource that indexes all of the game's sprites, whose names are therefore unique.
    static constexpr std::string_view kMainPath = "Atlases/Sprites";

    /// The payload is a list of `Record`s.
    static std::shared_ptr<Atlas> Decode(std::span<const u8> payload);

    const SpriteFrame* Find(std::string_view name) const;
    void Add(std::string name, SpriteFrame frame);
    const std::map<std::string, SpriteFrame, std::less<>>& frames() const { return _frames; }

private:
    std::map<std::string, SpriteFrame, std::less<>> _frames;
};

/// The sprite of that name; the pointer stays valid for the rest of the process. Null for the empty name, and for an
/// unknown one, which `FindSprite` also reports as a fault.
const SpriteFrame* FindSprite(std::string_view name);
const SpriteFrame* TryFindSprite(std::string_view name);

/// Adds a sprite made in code to those that `FindSprite` knows, or replaces one.
void ProvideSprite(std::string name, SpriteFrame frame);

}  // namespace ombrix
