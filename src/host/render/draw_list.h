#pragma once

#include <array>
#include <span>
#include <vector>

#include "host/base/types.h"
#include "host/render/texture.h"

namespace ombrix::gfx {

/// Texture coordinates of a quad's edges; (0, 0) is the top-left corner of the picture.
struct UvRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;

    /// The coordinates of a block of pixels, counted from the texture's top-left corner.
    static UvRect OfPixels(const Texture& texture, float x, float y, float width, float height);
};

/// A colour as vertices carry it: bytes, with alpha premultiplied. A `Color` converts by itself.
struct VertexColor {
    u8 r = 255;
    u8 g = 255;
    u8 b = 255;
    u8 a = 255;

    VertexColor() = default;
    VertexColor(const Color& color);  // NOLINT(google-explicit-constructor)
};

struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    VertexColor color;
};

/// Corners in order round the edge: bottom-left, top-left, top-right, bottom-right. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// The upright quad from `min` (bottom-left) to `max` (top-right).
Quad MakeQuad(Vec2 min, Vec2 max, const UvRect& uv, VertexColor color);
void TransformQuad(Quad& quad, const Mat4& transform);

/// What quads must share to be drawn in one call.
struct DrawState {
    TexturePtr texture;  ///< Null draws plain colour.
    bool grey = false;

    bool operator==(const DrawState&) const = default;
};

/// Quads in paint order, grouped into as few draw calls as that order allows: a run joins an earlier batch of the same
/// state when nothing added since covers it. A list is kept between frames and refilled only when its content changes.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::vector<Quad> quads;
    };

    /// Empties the list and keeps its memory.
    void Clear();
    /// Adds one run (a sprite's slices, a label's glyphs) above everything added so far.
    void Add(const DrawState& state, std::span<const Quad> quads);
    void Add(const DrawState& state, const Quad& quad) { Add(state, std::span(&quad, 1)); }

    /// One per draw call, back to front.
    std::span<const Batch> batches() const { return {_batches.data(), _batchCount}; }
    int drawCallCount() const { return static_cast<int>(_batchCount); }
    /// Differs after any change.
    u64 revision() const { return _revision; }

private:
    struct Box {
        Vec2 min;
        Vec2 max;

        bool Overlaps(const Box& other) const;
    };

    /// Where a batch paints.
    struct Coverage {
        Box whole;
        std::vector<Box> runs;

        bool Overlaps(const Box& box) const;
    };

    static Box BoundsOf(std::span<const Quad> quads);
    size_t BatchFor(const DrawState& state, const Box& bounds);

    std::vector<Batch> _batches;
    std::vector<Coverage> _coverage;
    size_t _batchCount = 0;
    u64 _revision = 0;
};

}  // namespace ombrix::gfx
