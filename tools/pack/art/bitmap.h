#pragma once

#include "host/render/texture.h"

// Pixel work on RGBA textures.
namespace ombrix::pack {

gfx::TexturePtr CopyOf(const gfx::Texture& picture);

/// A part that lies wholly within the picture.
gfx::TexturePtr Cut(const gfx::Texture& picture, Vec2i corner, Vec2i size);

/// Averages when it shrinks and interpolates when it enlarges.
gfx::TexturePtr Resized(const gfx::Texture& picture, Vec2i size);

/// Draws `top` over `picture` with its middle at `center`, cut off at the edges.
void Overlay(gfx::Texture& picture, const gfx::Texture& top, Vec2 center);

/// Turns every colour round the colour wheel.
void ShiftHue(gfx::Texture& picture, float degrees);

/// Copies `picture` to `corner` and repeats its outermost pixels once, so that filtering never reads a neighbour.
void PasteWithRim(gfx::Texture& page, const gfx::Texture& picture, Vec2i corner);

}  // namespace ombrix::pack
