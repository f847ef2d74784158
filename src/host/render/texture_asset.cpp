/*
 * Stores a texture as a package payload, restores it, and duplicates it in memory. The payload
 * carries deflated pixels, which decoding keeps packed until something reads them.
 */
#include "host/assets/payload.h"
#include "host/render/texture.h"
#include "host/system/compression.h"

namespace ombrix::gfx {
namespace {

struct PackedTexture {
    i32 width = 0;
    i32 height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    WrapMode wrapMode = WrapMode::Clamp;
    std::vector<u8> deflated;

    void Fields(auto& io) { io(width, height, format, wrapMode, deflated); }
};

}  // namespace

OMBRIX_ASSET_KIND(Texture);

TexturePtr Texture::Decode(std::span<const u8> payload) {
    auto packed = FromPayload<PackedTexture>(payload);
    TexturePtr texture(new Texture(packed.width, packed.height, packed.format, DeviceOnly{}));
    const bool knownFormat = packed.format == PixelFormat::Rgba8 || packed.format == PixelFormat::Alpha8;
    // The constructor clamps each side, so a stored width of 9000 becomes 8192, differs here and
    // is refused.
    if (!knownFormat || texture->_width != packed.width || texture->_height != packed.height) return nullptr;
    texture->_wrapMode = packed.wrapMode;
    texture->_packed = std::make_shared<std::vector<u8>>(std::move(packed.deflated));
    return texture;
}

std::vector<u8> Texture::EncodePayload() const {
    constexpr int kFastestCompression = 1;
    return ToPayload(PackedTexture{_width, _height, _format, _wrapMode, sys::Deflate(pixels(), kFastestCompression)});
}

std::shared_ptr<Asset> Texture::Copy() const {
    TexturePtr copy(new Texture(_width, _height, _format, DeviceOnly{}));
    // The device upload stays behind: the copy starts with no handle and a revision of its own.
    static_cast<Asset&>(*copy) = *this;
    copy->_wrapMode = _wrapMode;
    copy->_filterMode = _filterMode;
    copy->_pixels = _pixels;
    // Shared, not duplicated: the bytes are const, and changing either texture drops only its own
    // pointer.
    copy->_packed = _packed;
    copy->_packedAsImage = _packedAsImage;
    copy->_reread = _reread;
    return copy;
}

}  // namespace ombrix::gfx
