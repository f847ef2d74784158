#pragma once

#include "host/render/renderer.h"

namespace ombrix::gfx {

/// A rectangle of a texture with a size in the world. Without a texture it shows nothing.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;

    TexturePtr texture;
    /// In pixels from the texture's top-left corner.
    Rect area;
    /// The point that lies on the node, in fractions of the area from its bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kPixelsPerUnit;

    /// All of a texture, centred.
    static Sprite Of(TexturePtr texture);
    /// A sprite of the atlases, centred.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return texture != nullptr; }
    Vec2 size() const { return area.size() / pixelsPerUnit; }
    UvRect uv() const { return UvRect::OfPixels(*texture, area.x, area.y, area.width, area.height); }
    bool operator==(const Sprite&) const = default;
};

/// A sprite as a template property: its name in the atlases.
bool ParseProperty(std::string_view text, Sprite& sprite);

/// Draws one sprite in its node's x-y plane.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(ClassBuilder<SpriteRenderer> type);

    Sprite sprite;
    bool flipX = false;

    const Texture* BuildQuads(Color tint, std::vector<Quad>& quads) const override;
};

}  // namespace ombrix::gfx
