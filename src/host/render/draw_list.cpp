/*
 * Groups quads into batches that can each be drawn in one call, and supplies the helpers that
 * build, colour and move those quads. `Add` measures a run's bounds, lets `BatchFor` pick or open
 * a batch, then records the bounds in the coverage entry of the same index, so `_batches` and
 * `_coverage` must grow together. Only the first `_batchCount` entries are live; later ones are
 * spare storage.
 */
#include "host/render/draw_list.h"

#include <algorithm>

#include "host/base/numbers.h"

namespace ombrix::gfx {
namespace {

u8 ToByte(float channel) {
    return static_cast<u8>(Clamp01(channel) * 255 + 0.5f);
}

/// Shared by all lists, so that a new list in the place of an old one never looks unchanged.
u64 NextRevision() {
    // The first value given out is 1, so 0 remains the mark of a list that was never changed.
    static u64 last = 0;
    return ++last;
}

}  // namespace

UvRect UvRect::OfPixels(const Texture& texture, float x, float y, float width, float height) {
    const Vec2 size = texture.size();
    return {x / size.x, y / size.y, (x + width) / size.x, (y + height) / size.y};
}

// Colour is multiplied before it is clamped, so red 2 at alpha 0.5 gives 255, while red 1 gives
// 128.
VertexColor::VertexColor(const Color& color) {
    const float alpha = Clamp01(color.a);
    r = ToByte(color.r * alpha);
    g = ToByte(color.g * alpha);
    b = ToByte(color.b * alpha);
    a = ToByte(alpha);
}

// Positions grow upwards but texture coordinates grow downwards, hence `min.y` goes with
// `uv.bottom`.
Quad MakeQuad(Vec2 min, Vec2 max, const UvRect& uv, VertexColor color) {
    return {{{{min.x, min.y, 0}, {uv.left, uv.bottom}, color},
             {{min.x, max.y, 0}, {uv.left, uv.top}, color},
             {{max.x, max.y, 0}, {uv.right, uv.top}, color},
             {{max.x, min.y, 0}, {uv.right, uv.bottom}, color}}};
}

void TransformQuad(Quad& quad, const Mat4& transform) {
    // Column by column, with the translation in 12 to 14. There is no division by w, so the matrix
    // must be affine.
    const float* m = &transform[0].x;
    for (Vertex& vertex : quad) {
        const Vec3 from = vertex.position;
        vertex.position.x = m[0] * from.x + m[4] * from.y + m[8] * from.z + m[12];
        vertex.position.y = m[1] * from.x + m[5] * from.y + m[9] * from.z + m[13];
        vertex.position.z = m[2] * from.x + m[6] * from.y + m[10] * from.z + m[14];
    }
}

bool DrawList::Box::Overlaps(const Box& other) const {
    // Strict comparisons: boxes that merely share an edge do not overlap, so adjoining tiles do
    // not block each other.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

bool DrawList::Coverage::Overlaps(const Box& box) const {
    // Neighbours are added one after another, so the latest runs are the likeliest to be hit.
    return whole.Overlaps(box) &&
           std::any_of(runs.rbegin(), runs.rend(), [&](const Box& run) { return run.Overlaps(box); });
}

void DrawList::Clear() {
    for (size_t i = 0; i < _batchCount; ++i) {
        // Lets go of the texture reference, which a spare entry would otherwise hold.
        _batches[i].state = {};
        _batches[i].quads.clear();
        _coverage[i].runs.clear();
    }
    _batchCount = 0;
    _revision = NextRevision();
}

void DrawList::Add(const DrawState& state, std::span<const Quad> quads) {
    // `BoundsOf` reads the first quad, so it needs a run that is not empty.
    if (quads.empty()) return;

    const Box bounds = BoundsOf(quads);
    const size_t index = BatchFor(state, bounds);
    _batches[index].quads.insert(_batches[index].quads.end(), quads.begin(), quads.end());

    Coverage& coverage = _coverage[index];
    coverage.whole = {glm::min(coverage.whole.min, bounds.min), glm::max(coverage.whole.max, bounds.max)};
    coverage.runs.push_back(bounds);
    _revision = NextRevision();
}

DrawList::Box DrawList::BoundsOf(std::span<const Quad> quads) {
    const Vec2 first = quads.front().front().position;
    Box box{first, first};
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            box.min.x = std::min(box.min.x, vertex.position.x);
            box.min.y = std::min(box.min.y, vertex.position.y);
            box.max.x = std::max(box.max.x, vertex.position.x);
            box.max.y = std::max(box.max.y, vertex.position.y);
        }
    }
    return box;
}

size_t DrawList::BatchFor(const DrawState& state, const Box& bounds) {
    // The run sinks as far as it can, which leaves the most batches above it open to the runs that follow.
    size_t lowest = _batchCount;
    for (size_t i = _batchCount; i-- > 0;) {
        // State is compared before overlap, because a run may join a batch it covers: it is
        // appended, so it paints later. With batches X, Y, a new X run clear of Y joins batch 0;
        // one that overlaps Y stops there and opens batch 2.
        if (_batches[i].state == state) lowest = i;
        if (i == 0 || _coverage[i].Overlaps(bounds)) break;
    }
    if (lowest < _batchCount) return lowest;

    if (_batchCount == _batches.size()) {
        _batches.emplace_back();
        _coverage.emplace_back();
    }
    _batches[_batchCount].state = state;
    // Replaces the bounds left from before `Clear`, which `Add` would otherwise merge in.
    _coverage[_batchCount].whole = bounds;
    return _batchCount++;
}

}  // namespace ombrix::gfx
