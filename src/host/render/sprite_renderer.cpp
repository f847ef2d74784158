/*
 * Makes sprites from whole textures or atlas names, and draws one as a single quad placed by its
 * node's matrix. A sprite without a texture adds no quad.
 */
#include "host/render/sprite_renderer.h"

#include "host/assets/atlas.h"

namespace ombrix::gfx {

Sprite Sprite::Of(TexturePtr texture) {
    // Measured before the texture is moved away in the next statement.
    const Rect whole = Rect::FromCorners({}, texture ? texture->size() : Vec2());
    return {std::move(texture), whole};
}

Sprite Sprite::Named(std::string_view name) {
    const SpriteFrame* frame = FindSprite(name);
    if (!frame) return {};

    const Vec2 corner(frame->x, frame->y);
    return {frame->texture, Rect::FromCorners(corner, corner + frame->size())};
}

bool ParseProperty(std::string_view text, Sprite& sprite) {
    // Empty text clears the sprite, while an unknown name fails and leaves it as it was.
    if (!text.empty() && !TryFindSprite(text)) return false;
    sprite = Sprite::Named(text);
    return true;
}

OMBRIX_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer> type) {
    Renderer::Describe(type);
    type.Property("sprite", &SpriteRenderer::sprite).Property("flipX", &SpriteRenderer::flipX);
}

const Texture* SpriteRenderer::BuildQuads(Color tint, std::vector<Quad>& quads) const {
    if (!sprite) return nullptr;

    // A negative width mirrors the picture about its pivot: with pivot 0.25 and width 4, the edges
    // -1 and 3 become 1 and -3.
    const Vec2 size = sprite.size() * Vec2(flipX ? -1 : 1, 1);
    quads.push_back(MakeQuad(-sprite.pivot * size, (1.0f - sprite.pivot) * size, sprite.uv(), tint));
    TransformQuad(quads.back(), node().worldMatrix());
    return sprite.texture.get();
}

}  // namespace ombrix::gfx
