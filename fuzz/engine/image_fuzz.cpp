#include "host/assets/rasterizer.h"
#include "host/render/texture.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is a downloaded PNG or JPEG file, as the map clips, the still images and the frames of animations come:
/// its size is read from its header, and its pixels are decoded when they are read.
class ImageTarget : public Target {
    Corpus Seeds() override {
        gfx::Texture picture(6, 4);
        const std::span<u8> pixels = picture.EditPixels();
        for (size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<u8>(at * 37);
        return {picture.EncodePng(), EncodeJpeg(picture, 90)};
    }

    void Run(sys::ByteView input) override {
        const gfx::TexturePtr picture = gfx::Texture::FromImageFile(input);
        if (!picture) return;
        const bool fits = picture->width() <= gfx::Texture::kMaxSide && picture->height() <= gfx::Texture::kMaxSide;
        Require(fits, "an image that is taken fits in a texture");
        const size_t size = static_cast<size_t>(picture->width()) * picture->height() * picture->bytesPerPixel();
        Require(picture->pixels().size() == size, "a taken image has all its pixels, decoded or transparent");
        picture->GetPixel(picture->width() - 1, picture->height() - 1);
    }
};

OMBRIX_FUZZ_TARGET(ImageTarget)

}  // namespace ombrix::fuzz
