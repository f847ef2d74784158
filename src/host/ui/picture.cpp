/*
 * Builds pictures from a sprite frame, with its borders, or from a whole texture.
 */
#include "host/ui/picture.h"

#include "host/assets/atlas.h"

namespace ombrix::ui {

Picture Picture::Of(const SpriteFrame& frame) {
    const Vec4 uv = frame.uv();
    const SpriteBorder& border = frame.border;
    return {
        frame.texture, {uv.x, uv.y, uv.z, uv.w}, frame.size(), {border.left, border.top, border.right, border.bottom}};
}

Picture Picture::Of(const gfx::TexturePtr& texture) {
    // The texture must not be null, as its size is read.
    return {.texture = texture, .size = texture->size()};
}

}  // namespace ombrix::ui
