#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/assets/asset.h"

namespace ombrix {

/// A picture in memory: RGBA bytes with straight alpha, top row first. A packed image is inflated on the first call of
/// `pixels`, so a run that draws nothing never pays for it.
class Image final : public Asset {
public:
    static constexpr std::string_view kKind = "image";
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 8192;

    static std::shared_ptr<Image> Decode(std::span<const u8> payload);
    /// From the bytes of a PNG, JPEG or SVG file; null, with a log line, when they are damaged.
    static std::shared_ptr<Image> FromFileBytes(std::span<const u8> bytes);

    /// Transparent, unless given its pixels.
    Image(int width, int height, std::vector<u8> pixels = {});

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<const u8> pixels() const;
    /// For writing; counts as a change.
    std::span<u8> EditPixels();

    /// Names the current pixels: copies share it until one of them is edited, so a renderer can key its textures by it.
    u32 contentId() const;
    /// Grows with every edit.
    u32 revision() const;
    /// Alive for as long as any image has these pixels.
    Owner contentOwner() const;

    /// Copies `source` into this image with its top left corner at (x, y), cut off at the edges.
    void Paste(const Image& source, int x, int y);

    std::vector<u8> EncodePayload() const;
    std::vector<u8> EncodePng() const;
    std::shared_ptr<Asset> Copy() const override;

private:
    struct Content;

    int _width;
    int _height;
    std::shared_ptr<Content> _content;
};

}  // namespace ombrix
