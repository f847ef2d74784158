/*
 * Turns a ground element into SVG and finds the map cells it covers. The constructor stores each
 * shape as an SVG tag left open after its outline, and Painted completes these tags with a colour,
 * a growth and a drop. Markup stacks such layers into the visible ground, while CoveredCells
 * rasterises the same shapes at a small scale and reads off the pixels.
 */
#include "pack/maps/map_ground.h"

#include "host/assets/rasterizer.h"
#include "host/base/numbers.h"

namespace ombrix::pack {
namespace {

/// An SVG path that runs smoothly through the points: a Catmull-Rom spline.
std::string CurveThrough(const std::vector<Vec2>& points, bool closed) {
    const int count = Count(points);
    // A closed curve wraps round at its ends; an open one repeats its first and last point, so
    // that every segment has the two neighbours it needs.
    const auto at = [&](int index) {
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    std::string path = fmt::format("M{} {}", at(0).x, at(0).y);
    for (int index = 0; index < (closed ? count : count - 1); ++index) {
        const Vec2 end = at(index + 1);
        // The control points lie a sixth of the way between the neighbours of each end. For an
        // open curve through x = 0, 6 and 12, the first segment has them at 1 and 4.
        const Vec2 leaving = at(index) + (end - at(index - 1)) / 6.0f;
        const Vec2 arriving = end - (at(index + 2) - at(index)) / 6.0f;
        path += fmt::format("C{} {} {} {} {} {}", leaving.x, leaving.y, arriving.x, arriving.y, end.x, end.y);
    }
    return fmt::format(R"(<path d="{}{}")", path, closed ? "Z" : "");
}

}  // namespace

MapGround::MapGround(const MapElement& element)
    : _fill(element.Need<std::string>("fill")), _rims(RimsOf(element, "rim")), _faces(RimsOf(element, "face")) {
    // Only checks that the fill is a colour; the text itself is kept, for the markup.
    element.Need<Color>("fill");
    for (const MapElement& shape : element.children()) _shapes.push_back(ShapeOf(shape));
}

MapGround::Shape MapGround::ShapeOf(const MapElement& element) {
    if (element.tag() == "Patch") return {CurveThrough(element.Points("through"), true)};
    if (element.tag() == "Trail") return {CurveThrough(element.Points("through"), false), element.Need<float>("width")};
    if (element.tag() != "Oval" && element.tag() != "Box")
        element.Fail("a ground is made of Patch, Trail, Oval and Box");

    const auto center = element.Need<Vec2>("at");
    const auto size = element.Need<Vec2>("size");
    if (element.tag() == "Oval") {
        return {fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}")", center.x, center.y, size.x / 2, size.y / 2)};
    }
    // A rect is placed by its corner: at (10, 10) with size (4, 6) it starts at (8, 7).
    const Vec2 corner = center - size / 2.0f;
    return {fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}")", corner.x, corner.y, size.x, size.y)};
}

std::vector<MapGround::Rim> MapGround::RimsOf(const MapElement& element, const char* name) {
    const auto words = element.Get(name, std::vector<std::string>());
    std::vector<Rim> rims;
    // Words come in pairs, a colour and its width. The colour is parsed just to check it and stays
    // text.
    for (size_t index = 0; index < words.size(); index += 2) {
        Rim& rim = rims.emplace_back(Rim{words[index]});
        Color color;
        if (!ParseProperty(rim.color, color) || !ParseProperty(ValueAt(words, index + 1), rim.width)) {
            element.FailOn(name);
        }
    }
    return rims;
}

std::string MapGround::Painted(std::string_view color, float growth, float drop) const {
    std::string markup = fmt::format(R"svg(<g transform="translate(0 {})">)svg", drop);
    for (const Shape& shape : _shapes) {
        // A shape with a width is a line and must not be filled, or the area within its bends
        // would be painted too.
        const std::string fill = shape.width > 0 ? "none" : fmt::format("#{}", color);
        // Half of a stroke lies on either side of the outline, so growth counts twice: a growth of
        // 3 gives a patch a stroke of 6, and a trail of width 10 one of 16.
        markup += fmt::format(R"({} fill="{}" stroke="#{}" stroke-width="{}")", shape.outline, fill, color,
                              shape.width + 2 * growth);
        markup += R"( stroke-linecap="round" stroke-linejoin="round"/>)";
    }
    return markup + "</g>";
}

std::string MapGround::Markup() const {
    std::string markup;
    // SVG paints later elements over earlier ones, so the faces, moved down by their width, lie
    // lowest, then the rims, then the fill.
    for (const Rim& face : _faces) markup += Painted(face.color, 0, face.width);
    for (const Rim& rim : _rims) markup += Painted(rim.color, rim.width);
    return markup + Painted(_fill);
}

std::vector<size_t> MapGround::CoveredCells(const MapFile& map, bool withFace) const {
    // The shapes, drawn at one pixel a cell.
    std::string shapes = Painted("FFFFFF");
    // Without the face the drop is 0, and the shapes are merely drawn again in the same place.
    // Rims do not count as covered.
    for (const Rim& face : _faces) shapes += Painted("FFFFFF", 0, withFace ? face.width : 0);
    const gfx::TexturePtr mask =
        RasterizeSvg(fmt::format(R"svg(<svg width="{}" height="{}"><g transform="scale({})">{}</g></svg>)svg",
                                 map.gridSize().x, map.gridSize().y, 1.0 / map.cellSize, shapes));
    std::vector<size_t> cells;
    // If the shapes cannot be drawn, there is no mask and no cell is covered.
    for (int y = 0; mask && y < mask->height(); ++y) {
        for (int x = 0; x < mask->width(); ++x) {
            // With cells of 32 pixels, mask pixel (2, 1) stands for the map from (64, 32) to (96,
            // 64). Its alpha shows how much of that is covered, and more than half is needed.
            if (mask->GetPixel(x, y).a > 0.5f) cells.push_back(map.IndexOf({x, y}));
        }
    }
    return cells;
}

}  // namespace ombrix::pack
