#include "host/assets/payload.h"
#include "host/base/log.h"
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
    if (!knownFormat || texture->_width != packed.width || texture->_height != packed.height) return nullptr;
    texture->_wrapMode = packed.wrapMode;
    texture->_deflated = std::make_shared<std::vector<u8>>(std::move(packed.deflated));
    return texture;
}

std::vector<u8> Texture::EncodePayload() const {
    constexpr int kFastestCompression = 1;
    return ToPayload(PackedTexture{_width, _height, _format, _wrapMode, sys::Deflate(pixels(), kFastestCompression)});
}

std::shared_ptr<Asset> Texture::Copy() const {
    TexturePtr copy(new Texture(_width, _height, _format, DeviceOnly{}));
    static_cast<Asset&>(*copy) = *this;
    copy->_wrapMode = _wrapMode;
    copy->_filterMode = _filterMode;
    copy->_pixels = _pixels;
    copy->_deflated = _deflated;
    return copy;
}

std::span<const u8> Texture::pixels() const {
    Inflate();
    return _pixels;
}

size_t Texture::bytesInMemory() const {
    return _pixels.size() + (_deflated ? _deflated->size() : 0);
}

void Texture::Inflate() const {
    const size_t size = static_cast<size_t>(_width) * _height * bytesPerPixel();
    if (!_deflated || _pixels.size() == size) return;
    _pixels = sys::Inflate(*_deflated, size).value_or(sys::Bytes());
    if (_pixels.size() == size) return;
    // Damaged bytes are reported once: the transparent picture in their place is what stays.
    console::Error(fmt::format("The pixels of the texture {} are damaged", path()));
    _deflated.reset();
    _pixels.assign(size, 0);
}

void Texture::Unpack() {
    Inflate();
    _deflated.reset();
}

void Texture::DropPixelsKeptElsewhere() const {
    if (!_deflated) return;
    _pixels.clear();
    _pixels.shrink_to_fit();
}

}  // namespace ombrix::gfx
