#include "host/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>

#include "host/base/log.h"
#include "host/base/numbers.h"
#include "host/render/device.h"
#include "host/system/compression.h"

namespace ombrix::gfx {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

u64 NextRevision() {
    static std::atomic<u64> last = 0;
    return ++last;
}

int LimitSide(int side) {
    return std::clamp(side, 1, Texture::kMaxSide);
}

/// Only the two formats that the game uses are tried, so that downloaded bytes reach no other decoder.
SurfacePtr DecodeSurface(std::span<const u8> encoded) {
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), SaturateCast<int>(encoded.size()));
    if (!stream) return {nullptr, SDL_FreeSurface};

    SurfacePtr decoded(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded) return decoded;
    return {SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

/// Big-endian, as both formats store their numbers.
int Read16(std::span<const u8> bytes, size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

/// The width and height that a PNG file's header gives, once its signature and its last chunk show a whole file.
std::optional<Vec2i> SizeOfPng(std::span<const u8> file) {
    constexpr std::array<u8, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::array<u8, 8> kLastChunk = {0, 0, 0, 0, 'I', 'E', 'N', 'D'};
    constexpr size_t kHeaderEnd = 24;
    constexpr size_t kLastChunkBytes = 12;
    if (file.size() < kHeaderEnd + kLastChunkBytes || !std::ranges::equal(file.first(8), kSignature)) {
        return std::nullopt;
    }
    if (!std::ranges::equal(file.subspan(12, 4), std::string_view("IHDR")) ||
        !std::ranges::equal(file.last(kLastChunkBytes).first(8), kLastChunk) || Read16(file, 16) != 0 ||
        Read16(file, 20) != 0) {
        return std::nullopt;  // a side of 65,536 or more is too large anyway
    }
    return Vec2i(Read16(file, 18), Read16(file, 22));
}

/// The width and height in a JPEG file's frame header, the first segment that starts a frame.
std::optional<Vec2i> SizeOfJpeg(std::span<const u8> file) {
    constexpr u8 kMarker = 0xFF;
    constexpr u8 kStartOfImage = 0xD8;
    if (file.size() < 4 || file[0] != kMarker || file[1] != kStartOfImage) return std::nullopt;

    for (size_t at = 2; at + 4 <= file.size();) {
        if (file[at] != kMarker) return std::nullopt;
        const u8 marker = file[at + 1];
        if (marker == kMarker) {  // fill
            ++at;
            continue;
        }
        // Markers without a length: restarts, and the temporary one.
        const bool bare = (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
        if (bare) {
            at += 2;
            continue;
        }
        const size_t length = Read16(file, at + 2);
        // The frame headers are C0 to CF but for the tables C4 and CC and the reserved C8.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            if (length < 8 || at + 9 > file.size()) return std::nullopt;
            return Vec2i(Read16(file, at + 7), Read16(file, at + 5));
        }
        if (length < 2 || marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end, or data before a frame
        at += 2 + length;
    }
    return std::nullopt;
}

/// What a PNG or JPEG file's header says of its size, without decoding the picture; nothing for other bytes, a PNG
/// that is cut short or a side of 0.
std::optional<Vec2i> SizeOfImage(std::span<const u8> file) {
    std::optional<Vec2i> size = SizeOfPng(file);
    if (!size) size = SizeOfJpeg(file);
    if (!size || size->x <= 0 || size->y <= 0) return std::nullopt;
    return size;
}

void CopyRows(const u8* from, size_t fromPitch, u8* to, size_t toPitch, size_t rowBytes, int rows) {
    for (int row = 0; row < rows; ++row) std::memcpy(to + row * toPitch, from + row * fromPitch, rowBytes);
}

/// The pixels of a decoded RGBA surface, tightly packed.
std::vector<u8> PixelsOf(const SDL_Surface& surface) {
    constexpr size_t kChannels = 4;
    const size_t pitch = static_cast<size_t>(surface.w) * kChannels;
    std::vector<u8> pixels(pitch * surface.h);
    CopyRows(static_cast<const u8*>(surface.pixels), surface.pitch, pixels.data(), pitch, pitch, surface.h);
    return pixels;
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, DeviceOnly)
    : _width(LimitSide(width)), _height(LimitSide(height)), _format(format), _revision(NextRevision()) {}

Texture::Texture(int width, int height, PixelFormat format) : Texture(width, height, format, DeviceOnly{}) {
    _pixels.resize(static_cast<size_t>(_width) * _height * bytesPerPixel());
}

Texture::~Texture() {
    if (_upload.handle != 0) Device::Release(*this);
}

TexturePtr Texture::FromImageFile(std::span<const u8> encoded) {
    auto texture = std::make_shared<Texture>(1, 1);
    return texture->LoadImage(encoded) ? texture : nullptr;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = [] {
        auto texture = std::make_shared<Texture>(1, 1);
        std::ranges::fill(texture->EditPixels(), 255);
        return texture;
    }();
    return white;
}

bool Texture::LoadImage(std::span<const u8> encoded) {
    // The header gives the size; the pixels are decoded only when they are first wanted, as a packed texture's are
    // inflated: a run without a device never holds them, and one with a device only until it has them. Bytes that
    // turn out damaged then are logged, and leave the picture transparent.
    const std::optional<Vec2i> size = SizeOfImage(encoded);
    if (!size || size->x > kMaxSide || size->y > kMaxSide) {
        console::Error(fmt::format("Cannot decode an image: {}", size ? "too large" : "not a whole PNG or JPEG file"));
        return false;
    }

    _packed = std::make_shared<const std::vector<u8>>(encoded.begin(), encoded.end());
    _packedAsImage = true;
    _pixels.clear();
    _width = size->x;
    _height = size->y;
    _format = PixelFormat::Rgba8;
    Touch(0, _height);
    return true;
}

std::vector<u8> Texture::EncodePng() const {
    Inflate();
    if (_format != PixelFormat::Rgba8 || _pixels.empty()) return {};

    // SDL wants writable pixels even to read them.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<u8*>(_pixels.data()), _width, _height, 32,
                                                                _width * bytesPerPixel(), SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    constexpr size_t kHeaderRoom = 4096;
    std::vector<u8> encoded(_pixels.size() + _pixels.size() / 2 + kHeaderRoom);
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), Count(encoded));
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    encoded.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return encoded;
}

std::span<const u8> Texture::pixels() const {
    Inflate();
    return _pixels;
}

size_t Texture::bytesInMemory() const {
    return _pixels.size() + (_packed ? _packed->size() : 0);
}

void Texture::LeavePackedBytesTo(Reread reread) {
    if (!_packed || !_pixels.empty()) return;
    _packed.reset();
    _reread = std::move(reread);
}

void Texture::TakePackedBytesBack() const {
    const std::shared_ptr<const Texture> fresh = std::exchange(_reread, nullptr)();
    if (fresh && fresh->_packed && fresh->_width == _width && fresh->_height == _height && fresh->_format == _format) {
        _packed = fresh->_packed;
        _packedAsImage = fresh->_packedAsImage;
        return;
    }
    console::Error(fmt::format("The pixels of the texture {} cannot be read again", path()));
    _pixels.assign(static_cast<size_t>(_width) * _height * bytesPerPixel(), 0);
}

void Texture::Inflate() const {
    const size_t size = static_cast<size_t>(_width) * _height * bytesPerPixel();
    if (_pixels.size() == size) return;
    if (!_packed && _reread) TakePackedBytesBack();
    if (!_packed || _pixels.size() == size) return;
    if (!_packedAsImage) {
        _pixels = sys::Inflate(*_packed, size).value_or(sys::Bytes());
    } else if (const SurfacePtr surface = DecodeSurface(*_packed); surface && surface->w == _width) {
        _pixels = PixelsOf(*surface);
    }
    if (_pixels.size() == size) return;
    // Damaged bytes are reported once: the transparent picture in their place is what stays.
    console::Error(fmt::format("The pixels of the texture {} are damaged", path()));
    _packed.reset();
    _pixels.assign(size, 0);
}

void Texture::Unpack() {
    Inflate();
    _packed.reset();
}

void Texture::DropPixelsKeptElsewhere() const {
    if (!_packed) return;
    _pixels.clear();
    _pixels.shrink_to_fit();
}

Color Texture::GetPixel(int x, int y) const {
    Inflate();
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return kClear;

    const u8* pixel = &_pixels[(static_cast<size_t>(y) * _width + x) * bytesPerPixel()];
    if (_format == PixelFormat::Alpha8) return Color::FromBytes(255, 255, 255, *pixel);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::span<u8> Texture::EditPixels() {
    Unpack();
    Touch(0, _height);
    return _pixels;
}

bool Texture::SetPixels(int x, int y, int width, int height, std::span<const u8> block) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > _width - x || height > _height - y) return false;
    const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel();
    if (block.size() < rowBytes * height) return false;
    Unpack();
    if (_pixels.empty()) return false;

    const size_t pitch = static_cast<size_t>(_width) * bytesPerPixel();
    u8* corner = &_pixels[y * pitch + static_cast<size_t>(x) * bytesPerPixel()];
    CopyRows(block.data(), rowBytes, corner, pitch, rowBytes, height);
    Touch(y, y + height);
    return true;
}

void Texture::Resize(int width, int height) {
    Unpack();
    width = LimitSide(width);
    height = LimitSide(height);
    if (!_pixels.empty()) {
        const size_t oldPitch = static_cast<size_t>(_width) * bytesPerPixel();
        const size_t pitch = static_cast<size_t>(width) * bytesPerPixel();
        std::vector<u8> resized(pitch * height);
        CopyRows(_pixels.data(), oldPitch, resized.data(), pitch, std::min(pitch, oldPitch), std::min(height, _height));
        _pixels = std::move(resized);
    }
    _width = width;
    _height = height;
    Touch(0, _height);
}

void Texture::SetWrapMode(WrapMode mode) {
    _wrapMode = mode;
    _revision = NextRevision();
}

void Texture::SetFilterMode(FilterMode mode) {
    _filterMode = mode;
    _revision = NextRevision();
}

void Texture::Touch(int firstRow, int endRow) {
    const bool clean = _upload.firstStaleRow == _upload.endStaleRow;
    _upload.firstStaleRow = clean ? firstRow : std::min(_upload.firstStaleRow, firstRow);
    _upload.endStaleRow = clean ? endRow : std::max(_upload.endStaleRow, endRow);
    _revision = NextRevision();
}

RenderTexture::RenderTexture(int width, int height, PixelFormat format)
    : Texture(width, height, format, DeviceOnly{}) {}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, PixelFormat format) {
    static std::vector<RenderTexturePtr> pool;

    for (const RenderTexturePtr& texture : pool) {
        const bool fits = texture->width() == LimitSide(width) && texture->height() == LimitSide(height);
        if (fits && texture->format() == format && texture.use_count() == 1) return texture;
    }
    return pool.emplace_back(std::make_shared<RenderTexture>(width, height, format));
}

}  // namespace ombrix::gfx
