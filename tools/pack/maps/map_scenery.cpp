/*
 * Places the props of a map, marks the grid cells that they take and draws them into the ground
 * picture. Define fills a table of kinds, and Put and Scatter add props that point into it, so a
 * kind has to be defined before it is placed. MarkCells turns the placed props into flags of the
 * map's grid, while Paint puts the same list into drawing order and overlays a cached picture for
 * each prop.
 */
#include "pack/maps/map_scenery.h"

#include <random>

#include "host/assets/rasterizer.h"
#include "host/base/numbers.h"
#include "pack/art/bitmap.h"

namespace ombrix::pack {
namespace {

constexpr int kLargestProp = 1024;
constexpr float kDrawingSize = 100;
/// How far down its picture a standing prop meets the ground.
constexpr float kFootLine = 0.92f;
/// The ground is seen at a slant, so a circle on it is this much lower than wide.
constexpr float kSlant = 0.6f;
constexpr float kCrownRadius = 0.34f;

constexpr std::array kScatterScales{0.85f, 1.0f, 1.12f};
constexpr int kTriesPerProp = 30;

constexpr std::string_view kShadow = R"(<ellipse cx="50" cy="50" rx="38" ry="11" fill="#10281A" opacity="0.1"/>)"
                                     R"(<ellipse cx="50" cy="50" rx="30" ry="8" fill="#10281A" opacity="0.14"/>)";

/// Calls `visit` with the flag of each cell whose centre lies in the oval.
template <class Visit>
void ForCellsIn(MapFile& map, Vec2 center, Vec2 radius, Visit visit) {
    // With cells of 32, centre (80, 80) and radius 34, the bounds run from cell 1 to 3 both ways.
    // Cell (1, 2) has its centre at 0.94 of the radius and is visited; the corner cell (1, 1) lies
    // at 1.33 and is not.
    const float cellSize = map.cellSize;
    const Vec2i first(glm::floor((center - radius) / cellSize));
    const Vec2i last(glm::floor((center + radius) / cellSize));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = ((Vec2(x, y) + 0.5f) * cellSize - center) / radius;
            if (map.Contains({x, y}) && glm::length(offset) <= 1) visit(map.grid[map.IndexOf({x, y})]);
        }
    }
}

bool IsNear(Vec2 point, float distance, Vec2i cell, Vec2i cells, float cellSize) {
    const Vec2 nearest = glm::clamp(point, Vec2(cell) * cellSize, Vec2(cell + cells) * cellSize);
    return glm::distance(point, nearest) < distance;
}

/// Whether the point's cell and its four neighbours all lie on that surface.
bool IsWellWithin(const std::string& surface, Vec2 point, const MapFile& map, const MapScenery::Surfaces& surfaces) {
    const std::array<Vec2i, 5> steps{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    return std::ranges::all_of(steps, [&](const Vec2i& step) {
        // Clamping makes a step over the map's edge land on a border cell, so the edge does not
        // count as foreign ground: from cell (0, 3) the step to the left tests (0, 3) again.
        const Vec2i cell = glm::clamp(Vec2i(point) / int{map.cellSize} + step, Vec2i(0), map.gridSize() - 1);
        return surfaces[map.IndexOf(cell)] == surface;
    });
}

}  // namespace

Vec2 MapScenery::Prop::center() const {
    // For a standing prop of size 100 the middle of the picture lies 42 pixels above the foot, as
    // 0.92 - 0.5 = 0.42.
    return kind->flat ? foot : foot - Vec2(0, (kFootLine - 0.5f) * static_cast<float>(size));
}

void MapScenery::Define(const MapElement& element) {
    Kind kind{.emoji = element.Get<std::string>("emoji", {}),
              .drawing = element.InnerMarkup(),
              .size = element.Need<int>("size"),
              .footing = element.Get("footing", 0.0f),
              .flat = element.Get("flat", false),
              .shades = element.Get("shades", false),
              .origin = element.origin()};
    if (kind.emoji.empty() == kind.drawing.empty()) element.Fail("a prop has either an emoji or SVG shapes");
    if (!_kinds.emplace(element.Need<std::string>("name"), std::move(kind)).second) element.FailOn("name");
}

// Props keep the address of the kind that comes back; entries of a std::map do not move when more
// are added.
const MapScenery::Kind& MapScenery::KindOf(const std::string& name, const MapElement& user) const {
    const auto found = _kinds.find(name);
    if (found == _kinds.end()) user.Fail(fmt::format("there is no prop \"{}\"", name));
    return found->second;
}

void MapScenery::Put(const MapElement& element) {
    const Kind& kind = KindOf(element.Need<std::string>("prop"), element);
    for (const Vec2& foot : element.Points("at")) _props.push_back({&kind, foot, element.Get("size", kind.size)});
}

// Without a seed the number of props placed so far is used, so adding a placement ahead of this
// one can change where its props land.
void MapScenery::Scatter(const MapElement& element, const MapFile& map, const Surfaces& surfaces) {
    const auto names = element.Need<std::vector<std::string>>("props");
    if (names.empty()) element.FailOn("props");
    const auto surface = element.Get<std::string>("on", {});
    const Vec4 region = element.Get("in", Vec4(0, 0, map.size));
    const float gap = element.Get("gap", 0.0f);

    // The engine is the same everywhere; the standard distributions are not.
    std::mt19937 random(element.Get<u32>("seed", static_cast<u32>(_props.size())));
    const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    const auto within = [&](float start, float length) { return start + length * (random() % 4096) / 4096.0f; };

    int wanted = element.Need<int>("count");
    // A count of 10 allows 300 tries; when they run out first, fewer props are placed and no error
    // is raised.
    for (int tries = wanted * kTriesPerProp; wanted > 0 && tries > 0; --tries) {
        const Kind& kind = KindOf(pick(names), element);
        // Braced initializers run from left to right, so after the kind the engine gives x, y and
        // then the scale; another order would change the layout that a seed gives. The size is cut
        // to a whole number: 50 at 0.85 becomes 42.
        const Prop prop{&kind,
                        {within(region.x, region.z), within(region.y, region.w)},
                        static_cast<int>(static_cast<float>(kind.size) * pick(kScatterScales))};
        if (!IsWellWithin(surface, prop.foot, map, surfaces) || !HasRoom(prop, gap, map)) continue;
        _props.push_back(prop);
        --wanted;
    }
}

bool MapScenery::HasRoom(const Prop& prop, float gap, const MapFile& map) const {
    const auto crowds = [&](const Prop& other) {
        // Flat and standing props do not crowd one another. The distance runs from foot to foot,
        // whatever the sizes.
        return other.kind->flat == prop.kind->flat && glm::distance(other.foot, prop.foot) < gap;
    };
    if (gap > 0 && std::ranges::any_of(_props, crowds)) return false;
    if (prop.radius() <= 0) return true;

    // A radius of 20 with cells of 32 keeps the foot at least 52 pixels from the rectangle of an
    // area or lair.
    const float clearance = prop.radius() + map.cellSize;
    const auto isIn = [&](const MapFile::Area& area) {
        return IsNear(prop.foot, clearance, area.cell, area.size, map.cellSize);
    };
    const auto isAt = [&](const MapFile::Lair& lair) {
        return IsNear(prop.foot, clearance, lair.cell, Vec2i(1), map.cellSize);
    };
    return std::ranges::none_of(map.areas, isIn) && std::ranges::none_of(map.lairs, isAt);
}

void MapScenery::MarkCells(MapFile& map) const {
    for (const Prop& prop : _props) {
        if (prop.kind->shades) {
            // Shade replaces only None and Safe, and Block below replaces whatever it finds, so a
            // blocked cell stays blocked and the order of the props does not matter.
            ForCellsIn(map, prop.center(), Vec2(kCrownRadius * static_cast<float>(prop.size)), [](GridFlag& flag) {
                if (flag == GridFlag::None) flag = GridFlag::Shade;
                if (flag == GridFlag::Safe) flag = GridFlag::SafeShade;
            });
        }
        if (prop.radius() > 0) {
            // A radius of 20 gives an oval that reaches 20 sideways and 12 up and down. One so
            // small that it holds no cell centre blocks nothing.
            ForCellsIn(map, prop.foot, Vec2(1, kSlant) * prop.radius(), [](GridFlag& flag) { flag = GridFlag::Block; });
        }
    }
}

void MapScenery::Paint(gfx::Texture& picture) {
    const auto standing = std::ranges::stable_partition(_props, [](const Prop& prop) { return prop.kind->flat; });
    // A smaller y is further back and is drawn first; props at the same height keep their order.
    std::ranges::stable_sort(standing, {}, [](const Prop& prop) { return prop.foot.y; });
    const auto paint = [&](const Prop& prop) { Overlay(picture, PictureOf(*prop.kind, prop.size), prop.center()); };

    std::for_each(_props.begin(), standing.begin(), paint);
    // Static, because pictures are cached by the address of their kind, which must stay the same
    // for as long as the cache is used.
    static const Kind shadow{.emoji = {}, .drawing = std::string(kShadow), .origin = {}};
    for (const Prop& prop : standing) Overlay(picture, PictureOf(shadow, prop.size), prop.foot);
    std::ranges::for_each(standing, paint);
}

const gfx::Texture& MapScenery::PictureOf(const Kind& kind, int size) {
    gfx::TexturePtr& picture = _pictures[{&kind, size}];
    if (picture) return *picture;
    if (size < 1 || size > kLargestProp) kind.origin.Fail(fmt::format("the size cannot be {}", size));

    if (kind.emoji.empty()) {
        picture =
            RasterizeSvg(fmt::format(R"svg(<svg width="{0}" height="{0}"><g transform="scale({1})">{2}</g></svg>)svg",
                                     size, static_cast<float>(size) / kDrawingSize, kind.drawing));
    } else {
        picture = _glyphs.Glyphs(kind.emoji, size, kWhite, kClear, kind.origin);
    }
    if (!picture) kind.origin.Fail("the prop cannot be drawn");
    return *picture;
}

}  // namespace ombrix::pack
