/*
 * Turns pictures into quads and gathers them into runs that share a texture and grey state. Begin
 * sets the target list, Place sets the transform and alpha of a node, and the Draw calls that
 * follow use both. Draw picks a single quad, slices or a ring, and each of these passes its quads
 * through Add, which flips and transforms them. A run reaches the list only on Flush, so End must
 * follow the last Draw, and the list must live until then.
 */
#include "host/ui/painter.h"

#include <numbers>

#include "host/base/numbers.h"

namespace ombrix::ui {
namespace {

/// A line across a sliced picture: where it is drawn, and the texture coordinate that it shows.
struct Cut {
    float position;
    float coordinate;
};

using Cuts = std::array<Cut, 4>;

/// The four lines of one axis. Borders, given in the picture's pixels, shrink when there is no room for both.
Cuts CutsOf(Cut first, Cut last, float firstBorder, float lastBorder, float pixels) {
    // Only positions are squeezed, not coordinates. Borders of 8 and 12 in a width of 10 are drawn
    // 4 and 6 wide, yet still show all their pixels.
    const float squeeze = Ratio(last.position - first.position, firstBorder + lastBorder);
    const float perPixel = SafeDivide(last.coordinate - first.coordinate, pixels);
    return {first, Cut{first.position + firstBorder * squeeze, first.coordinate + firstBorder * perPixel},
            Cut{last.position - lastBorder * squeeze, last.coordinate - lastBorder * perPixel}, last};
}

// Interpolates within the section that holds the position, since borders and middle stretch the
// texture differently. The search stops at the last section.
float CoordinateAt(const Cuts& cuts, float position) {
    size_t next = 1;
    while (next + 1 < cuts.size() && cuts[next].position < position) ++next;
    const Cut& before = cuts[next - 1];
    const Cut& after = cuts[next];
    const float along = Ratio(position - before.position, after.position - before.position);
    return std::lerp(before.coordinate, after.coordinate, along);
}

/// Folds the unfilled part of an axis onto the edge of the filled one.
void KeepFilled(Cuts& cuts, const Fill& fill) {
    const float start = cuts.front().position;
    const float end = cuts.back().position;
    const float edge = fill.inverted ? std::lerp(end, start, fill.amount) : std::lerp(start, end, fill.amount);
    // Taken before the loop, which overwrites the cuts it is interpolated from. With cuts at 0,
    // 10, 90 and 100 and an amount of 0.4, the edge is 40 and the last two cuts move there.
    // Inverted, the edge is 60 and the first two move.
    const Cut atEdge{edge, CoordinateAt(cuts, edge)};
    for (Cut& cut : cuts) {
        if (fill.inverted ? cut.position < edge : cut.position > edge) cut = atEdge;
    }
}

/// Where a hand that has made `turns` clockwise from the top meets the edge of the unit square.
Vec2 RingPoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by twice the longer component stretches the hand to the square's edge: 0 turns give
    // (0.5, 1), an eighth gives the corner (1, 1), a quarter (1, 0.5). The longer component is at
    // least 0.7, so it cannot be zero.
    return Vec2(0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

// Compares where the x and y axes end up, so a rotation fails as well as a scale. Translation is
// ignored.
bool IsUnscaled(const Mat4& transform) {
    constexpr float kTolerance = 1e-3f;
    return glm::length(Vec2(transform[0]) - Vec2(1, 0)) + glm::length(Vec2(transform[1]) - Vec2(0, 1)) < kTolerance;
}

}  // namespace

void Painter::Begin(gfx::DrawList& list, const Rect& clip) {
    list.Clear();
    _list = &list;
    _clip = clip;
}

void Painter::Place(const Mat4& toUi, float alpha) {
    // Ends the previous node's run, so quads of two nodes do not share one.
    Flush();
    _toUi = toUi;
    _alpha = alpha;
    // On whole pixels, text and thin frames stay sharp.
    if (IsUnscaled(toUi)) {
        _toUi = Mat4(1);
        _toUi[3] = glm::round(toUi[3]);
    }
}

bool Painter::Sees(const Rect& rect) const {
    return !rect.empty() && !TransformRect(rect, _toUi).Intersection(_clip).empty();
}

void Painter::Draw(const SpriteFrame* frame, const Rect& rect, const Brush& brush) {
    if (frame != nullptr) Draw(Picture::Of(*frame), rect, brush);
}

void Painter::Draw(const Picture& picture, const Rect& rect, const Brush& brush) {
    if (brush.color.a <= 0 || brush.fill.amount <= 0 || !Sees(rect)) return;
    if (_state.texture != picture.texture || _state.grey != brush.grey) {
        // The collected quads belong to the old state, so they must go out before it is replaced.
        Flush();
        _state = {picture.texture, brush.grey};
    }

    Brush faded = brush;
    faded.color.a *= _alpha;
    // One quad is enough only when nothing is cut off and no border has to keep its size. A partly
    // filled ring ignores borders.
    if (brush.fill.amount >= 1 && picture.border == Margins{}) {
        Add(gfx::MakeQuad(rect.min(), rect.max(), picture.uv, faded.color), rect, brush.flip);
    } else if (brush.fill.amount < 1 && brush.fill.direction == FillDirection::Ring) {
        DrawRing(picture, rect, faded);
    } else {
        DrawSlices(picture, rect, faded);
    }
}

void Painter::DrawSlices(const Picture& picture, const Rect& rect, const Brush& brush) {
    const gfx::UvRect& uv = picture.uv;
    const Margins& border = picture.border;
    Cuts across = CutsOf({rect.x, uv.left}, {rect.max().x, uv.right}, border.left, border.right, picture.size.x);
    Cuts up = CutsOf({rect.y, uv.bottom}, {rect.max().y, uv.top}, border.bottom, border.top, picture.size.y);
    if (brush.fill.amount < 1) KeepFilled(brush.fill.direction == FillDirection::Vertical ? up : across, brush.fill);

    for (size_t row = 1; row < up.size(); ++row) {
        for (size_t column = 1; column < across.size(); ++column) {
            const Cut& left = across[column - 1];
            const Cut& right = across[column];
            const Cut& bottom = up[row - 1];
            const Cut& top = up[row];
            // Missing borders and the unfilled part leave sections without width or height.
            if (right.position <= left.position || top.position <= bottom.position) continue;
            const gfx::UvRect slice{left.coordinate, top.coordinate, right.coordinate, bottom.coordinate};
            Add(gfx::MakeQuad({left.position, bottom.position}, {right.position, top.position}, slice, brush.color),
                rect, brush.flip);
        }
    }
}

void Painter::DrawRing(const Picture& picture, const Rect& rect, const Brush& brush) {
    const auto vertexAt = [&](Vec2 point) {
        // Mirrored before both position and coordinate are derived, so the fill runs the other way
        // while the picture stays as it is.
        if (brush.fill.inverted) point.x = 1 - point.x;
        const Vec2 uv =
            glm::mix(Vec2(picture.uv.left, picture.uv.bottom), Vec2(picture.uv.right, picture.uv.top), point);
        return gfx::Vertex{Vec3(rect.min() + rect.size() * point, 0), uv, brush.color};
    };

    // An eighth of a turn never passes a corner, so each is one triangle.
    constexpr int kWedges = 8;
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const float start = static_cast<float>(wedge) / kWedges;
        // An amount of 0.3 gives two whole wedges and one from 0.25 to 0.3; the next would start
        // at 0.375.
        if (start >= brush.fill.amount) break;
        const gfx::Vertex end = vertexAt(RingPoint(std::min(start + 1.0f / kWedges, brush.fill.amount)));
        // The repeated last corner reduces the quad to a triangle.
        Add({vertexAt(Vec2(0.5f)), vertexAt(RingPoint(start)), end, end}, rect, brush.flip);
    }
}

void Painter::Add(gfx::Quad quad, const Rect& rect, Flip flip) {
    for (gfx::Vertex& vertex : quad) {
        // Mirrors about the middle of the whole rectangle, not of the quad, so slices change
        // places and a fill grows from the other side. In a rectangle from 10 to 30, x = 12
        // becomes 28. This must precede the transform, as the rectangle is in node space.
        if (flip == Flip::Horizontal || flip == Flip::Both) vertex.position.x = 2 * rect.center().x - vertex.position.x;
        if (flip == Flip::Vertical || flip == Flip::Both) vertex.position.y = 2 * rect.center().y - vertex.position.y;
    }
    gfx::TransformQuad(quad, _toUi);
    _run.push_back(quad);
}

void Painter::Flush() {
    if (!_run.empty()) _list->Add(_state, _run);
    _run.clear();
    _state = {};
}

}  // namespace ombrix::ui
