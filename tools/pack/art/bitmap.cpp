/*
 * Resamples, composes and recolours pictures held as rows of four bytes a pixel, with alpha last
 * and the colours not multiplied by it. Resized works out the taps of both axes with TapsOf and
 * lets Filter mix them into one target pixel at a time. Overlay clips the upper picture and hands
 * the pixels that remain to Blend. CopyOf, Cut and Resized give back a new texture, while the
 * other functions change their first argument in place, so a shared picture has to be copied
 * first.
 */
#include "pack/art/bitmap.h"

#include <cstring>

namespace ombrix::pack {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

struct Tap {
    int index;
    float weight;
};

/// For each target pixel of an axis, the source pixels under a tent filter.
std::vector<std::vector<Tap>> TapsOf(int from, int to) {
    const float ratio = static_cast<float>(from) / static_cast<float>(to);
    // The radius never falls below one source pixel, so that enlarging still mixes neighbours.
    // Going from 4 to 2 pixels, the ratio is 2 and the radius 1.5; target 0 has its centre at 0.5
    // and takes pixels 0 and 1 with weight 2/3 each.
    const float radius = std::max(ratio * 0.75f, 1.0f);
    std::vector<std::vector<Tap>> taps(to);
    for (int target = 0; target < to; ++target) {
        const float center = (static_cast<float>(target) + 0.5f) * ratio - 0.5f;
        for (auto index = static_cast<int>(std::ceil(center - radius)); static_cast<float>(index) < center + radius;
             ++index) {
            const float weight = 1 - std::abs(static_cast<float>(index) - center) / radius;
            // Taps beyond an edge fall on the outermost pixel, which then counts more than once.
            // The weights need not add up to 1, as Filter divides by their total.
            taps[target].push_back({std::clamp(index, 0, from - 1), weight});
        }
    }
    return taps;
}

/// Colours are weighted by their alpha, so that transparent pixels darken nothing.
void Filter(const u8* pixels, int pitch, std::span<const Tap> rows, std::span<const Tap> columns, u8* out) {
    float sum[kChannels] = {};
    float total = 0;
    const Tap* const firstColumn = columns.data();
    const Tap* const endColumn = firstColumn + columns.size();
    for (const Tap& row : rows) {
        for (const Tap* column = firstColumn; column != endColumn; ++column) {
            const u8* pixel = pixels + row.index * pitch + column->index * kChannels;
            const float weight = row.weight * column->weight;
            const float covered = weight * pixel[kAlpha];
            for (int channel = 0; channel < kAlpha; ++channel) sum[channel] += covered * pixel[channel];
            sum[kAlpha] += covered;
            total += weight;
        }
    }
    // With no coverage there is no colour to work out, and the division below would be by zero;
    // the target pixel stays as it was.
    if (sum[kAlpha] <= 0) return;
    // Colours are divided by the summed alpha, but alpha by the summed weight. An opaque red pixel
    // and a clear one of equal weight give full red at alpha 127, not a dark red.
    for (int channel = 0; channel < kAlpha; ++channel)
        out[channel] = static_cast<u8>(sum[channel] / sum[kAlpha] + 0.4f);
    out[kAlpha] = static_cast<u8>(sum[kAlpha] / total + 0.4f);
}

// Source-over for colours not multiplied by alpha. An upper pixel of 200 at alpha 128 on an opaque
// 100 leaves 127 of the lower alpha showing, so the result is (200 * 128 + 100 * 127) / 255 = 150,
// opaque. The early return also keeps alpha, the divisor, above zero.
void Blend(u8* under, const u8* over) {
    if (over[kAlpha] == 0) return;
    const int showing = under[kAlpha] * (255 - over[kAlpha]) / 255;
    const int alpha = over[kAlpha] + showing;
    for (int channel = 0; channel < kAlpha; ++channel) {
        under[channel] = static_cast<u8>((over[channel] * over[kAlpha] + under[channel] * showing) / alpha);
    }
    under[kAlpha] = static_cast<u8>(alpha);
}

}  // namespace

// The cast is unchecked and relies on Copy making a Texture.
gfx::TexturePtr CopyOf(const gfx::Texture& picture) {
    return std::static_pointer_cast<gfx::Texture>(picture.Copy());
}

gfx::TexturePtr Cut(const gfx::Texture& picture, Vec2i corner, Vec2i size) {
    auto piece = std::make_shared<gfx::Texture>(size.x, size.y);
    const int pixelBytes = picture.bytesPerPixel();
    for (int row = 0; row < size.y; ++row) {
        // Counted in pixels and turned into bytes below: in a picture 10 wide, row 1 of a piece
        // cut at (2, 3) starts at 4 * 10 + 2 = 42.
        const int start = (corner.y + row) * picture.width() + corner.x;
        piece->SetPixels(0, row, size.x, 1, picture.pixels().subspan(start * pixelBytes, size.x * pixelBytes));
    }
    return piece;
}

gfx::TexturePtr Resized(const gfx::Texture& picture, Vec2i size) {
    auto result = std::make_shared<gfx::Texture>(size.x, size.y);
    const auto columns = TapsOf(picture.width(), result->width());
    const u8* pixels = picture.pixels().data();
    const int pitch = picture.width() * kChannels;
    // Filter writes one pixel and the pointer moves on, so rows must stay the outer loop and
    // columns the inner one.
    u8* out = result->EditPixels().data();
    for (const std::vector<Tap>& row : TapsOf(picture.height(), result->height())) {
        for (const std::vector<Tap>& column : columns) {
            Filter(pixels, pitch, row, column, out);
            out += kChannels;
        }
    }
    return result;
}

void Overlay(gfx::Texture& picture, const gfx::Texture& top, Vec2 center) {
    // The corner may be negative. A top 10 wide centred at x = 2 has its corner at -3, so drawing
    // begins at column 0 of the picture with column 3 of the top. If the two do not meet, the
    // loops do not run.
    const Vec2i corner(glm::round(center - top.size() / 2.0f));
    const Vec2i first = glm::max(corner, 0);
    const Vec2i end = glm::min(corner + Vec2i(top.size()), Vec2i(picture.size()));
    u8* under = picture.EditPixels().data();
    const u8* over = top.pixels().data();
    for (int y = first.y; y < end.y; ++y) {
        u8* underRow = under + y * picture.width() * kChannels;
        const u8* overRow = over + (y - corner.y) * top.width() * kChannels;
        for (int x = first.x; x < end.x; ++x) Blend(underRow + x * kChannels, overRow + (x - corner.x) * kChannels);
    }
}

void ShiftHue(gfx::Texture& picture, float degrees) {
    // A turn about the grey axis; each row of its matrix is the one before, shifted by a place.
    const glm::mat3 turn = glm::mat3_cast(glm::angleAxis(glm::radians(degrees), glm::normalize(Vec3(1))));
    const float own = turn[0][0];
    const float next = turn[1][0];
    const float previous = turn[2][0];
    const std::span<u8> pixels = picture.EditPixels();
    for (u8 *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kChannels) {
        if (pixel[kAlpha] == 0) continue;
        // Every new channel needs all three old ones, so they are saved before the first is
        // overwritten. At 120 degrees `previous` is 1 and the others 0, which turns red into
        // green. Other turns can leave the byte range, hence the clamp.
        const u8 old[] = {pixel[0], pixel[1], pixel[2]};
        for (int channel = 0; channel < kAlpha; ++channel) {
            const float turned = own * old[channel] + next * old[(channel + 1) % 3] + previous * old[(channel + 2) % 3];
            pixel[channel] = static_cast<u8>(std::clamp(turned, 0.0f, 255.0f));
        }
    }
}

void PasteWithRim(gfx::Texture& page, const gfx::Texture& picture, Vec2i corner) {
    const int rowBytes = picture.width() * kChannels;
    u8* pixels = page.EditPixels().data();
    // Rows -1 and height() repeat the first and last row, and the copies left and right of `to`
    // repeat the end pixels. Nothing is clipped, so the page needs one spare pixel on every side
    // of the picture, and the picture may not be empty.
    for (int y = -1; y <= picture.height(); ++y) {
        const u8* from = picture.pixels().data() + std::clamp(y, 0, picture.height() - 1) * rowBytes;
        u8* to = pixels + ((corner.y + y) * page.width() + corner.x) * kChannels;
        std::memcpy(to - kChannels, from, kChannels);
        std::memcpy(to, from, rowBytes);
        std::memcpy(to + rowBytes, from + rowBytes - kChannels, kChannels);
    }
}

}  // namespace ombrix::pack
