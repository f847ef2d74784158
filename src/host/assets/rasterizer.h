#pragma once

#include <string_view>

#include "host/render/texture.h"

// Turns art sources into pictures, for the packer. Each function gives null for what it cannot draw.
namespace ombrix {

/// Shapes, paths and gradients; no text, `use`, clipping or filters.
gfx::TexturePtr RasterizeSvg(std::string_view document);

/// The colour emoji font's picture of one character, 128 pixels square.
gfx::TexturePtr RasterizeEmoji(char32_t character);

/// One line in the game's font, emboldened and cropped to its ink.
gfx::TexturePtr RasterizeText(std::u32string_view text, int fontSize, Color color);

/// An RGBA picture as a JPEG file, with a quality of up to 100; empty when it cannot be written.
std::vector<u8> EncodeJpeg(const gfx::Texture& picture, int quality);

}  // namespace ombrix
