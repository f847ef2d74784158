#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "host/assets/asset.h"
#include "host/base/types.h"

namespace ombrix::gfx {

enum class PixelFormat : u8 {
    Rgba8,   ///< Four bytes a pixel, alpha not premultiplied.
    Alpha8,  ///< One byte of coverage a pixel; draws as white.
    Rgb565,  ///< Render textures only.
};

enum class WrapMode : u8 { Clamp, Repeat };
enum class FilterMode : u8 { Bilinear, Point };

/// A picture, top row first. It reaches the graphics device when it is first drawn and again after a change, so
/// textures can be made and read without one. A texture from a package or from a PNG or JPEG file keeps only those
/// bytes in main memory once the device has it, and unpacks its pixels again for whatever reads them or for a device
/// that lost them; a texture made or changed in code keeps its pixels, since nothing else holds them.
class Texture : public Asset {
public:
    static constexpr std::string_view kKind = "texture";
    static constexpr int kMaxSide = 8192;

    /// A transparent picture. Sides are limited to 1..kMaxSide.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    /// A packed texture is inflated when its pixels are first wanted, so a run that draws nothing never pays for it.
    static std::shared_ptr<Texture> Decode(std::span<const u8> payload);
    std::vector<u8> EncodePayload() const;
    std::shared_ptr<Asset> Copy() const override;

    /// The picture in a PNG or JPEG file; null, with a log line, for bytes that LoadImage refuses.
    static std::shared_ptr<Texture> FromImageFile(std::span<const u8> encoded);
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    /// Brings back a texture's packed bytes from where they came from: a texture of the same size and format.
    using Reread = std::function<std::shared_ptr<const Texture>()>;
    /// Lets go of the packed bytes until the pixels are first wanted, when `reread` brings them back, to be kept from
    /// then on as if they had stayed. Only a texture that keeps packed bytes, and not its pixels, takes it.
    void LeavePackedBytesTo(Reread reread);

    /// Takes its size from a PNG or JPEG file's header and keeps the file, to decode the pixels from when they are
    /// first wanted, until they change. A file without a sound header, or a PNG cut short, is logged and changes
    /// nothing; a picture that turns out damaged when it is decoded is logged then, and stays transparent.
    bool LoadImage(std::span<const u8> encoded);
    std::vector<u8> EncodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {_width, _height}; }
    PixelFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == PixelFormat::Alpha8 ? 1 : 4; }

    std::span<const u8> pixels() const;
    /// What the picture holds in main memory now: its pixels, and the packed bytes that it came from.
    size_t bytesInMemory() const;
    /// The pixel in column x and row y from the top; transparent outside the picture.
    Color GetPixel(int x, int y) const;
    /// All pixels, for writing.
    std::span<u8> EditPixels();
    /// Copies a tightly packed block of this texture's format in. A block that does not fit is refused.
    bool SetPixels(int x, int y, int width, int height, std::span<const u8> block);
    /// Changes the size, keeping the pixels of the top-left corner.
    void Resize(int width, int height);

    WrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode);
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode);

    /// Differs between any two textures, and after any change of one.
    u64 revision() const { return _revision; }

protected:
    struct DeviceOnly {};
    Texture(int width, int height, PixelFormat format, DeviceOnly);

private:
    friend class Device;

    /// What the device holds of this texture.
    struct Upload {
        u32 device = 0;
        u32 handle = 0;
        u32 framebuffer = 0;
        u64 revision = 0;
        int width = 0;
        int height = 0;
        int firstStaleRow = 0;
        int endStaleRow = 0;
    };

    void Inflate() const;
    /// Takes the packed bytes back through `_reread`; where they cannot be had, the picture stays transparent.
    void TakePackedBytesBack() const;
    /// The pixels become the only copy, since they are about to change.
    void Unpack();
    void Touch(int firstRow, int endRow);
    /// For the device, once it holds the pixels: they go where the packed bytes can bring them back.
    void DropPixelsKeptElsewhere() const;

    int _width;
    int _height;
    PixelFormat _format;
    WrapMode _wrapMode = WrapMode::Clamp;
    FilterMode _filterMode = FilterMode::Bilinear;
    mutable std::vector<u8> _pixels;
    /// The source of the pixels until they change: deflated pixels, or a PNG or JPEG file.
    mutable std::shared_ptr<const std::vector<u8>> _packed;
    mutable bool _packedAsImage = false;
    mutable Reread _reread;
    u64 _revision = 0;
    mutable Upload _upload;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that cameras and image effects draw into. Its pixels exist on the device only.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, PixelFormat format = PixelFormat::Rgba8);

    /// A pooled texture with undefined contents; it returns to the pool when the last pointer to it is dropped.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, PixelFormat format = PixelFormat::Rgba8);
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace ombrix::gfx
