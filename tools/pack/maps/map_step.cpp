/*
 * Turns each map source into an encoded map file and JPEG clips of its picture. The builder's
 * constructor reads and checks the source: the header first, then the elements, then the props,
 * whose cells are marked before the walk check. Write stores the file, paints the ground with its
 * scenery and cuts the picture up. The grid and the list of surfaces run in parallel, with one
 * entry per cell, and the header sizes both.
 */
#include "pack/maps/map_step.h"

#include "engine/res/res_settings.h"
#include "engine/terrain/terrain_data.h"
#include "host/assets/rasterizer.h"
#include "host/base/numbers.h"
#include "pack/art/bitmap.h"
#include "pack/maps/map_ground.h"
#include "pack/maps/map_scenery.h"

namespace ombrix::pack {
namespace {

constexpr int kClipQuality = 93;
constexpr size_t kLongestList = 255;

/// One map on its way from the source to the file and the picture.
class MapBuilder {
public:
    explicit MapBuilder(const MapElement& root);

    void Write(Job& job);

private:
    void ReadHeader();
    void AddGround(const MapElement& element);
    void AddArea(const MapElement& element);
    void AddLair(const MapElement& element);
    // Floor, not truncation: with cells of 32 the pixel -5 falls in cell -1, off the map, instead
    // of in cell 0.
    Vec2i CellOf(Vec2 pixel) const { return glm::floor(pixel / static_cast<float>(_map.cellSize)); }
    void CheckWalkable() const;
    gfx::TexturePtr Paint();
    void WriteClips(Job& job, const gfx::Texture& picture) const;

    struct Spot {
        Vec2i cell;
        Vec2i size;
        Origin origin;
    };

    MapElement _root;
    MapFile _map;
    MapScenery _scenery;
    MapScenery::Surfaces _surfaces;
    std::string _groundMarkup;
    std::vector<Spot> _spots;  // where units are sent
};

MapBuilder::MapBuilder(const MapElement& root) : _root(root) {
    ReadHeader();
    std::vector<MapElement> placements;
    for (const MapElement& element : root.children()) {
        const std::string_view tag = element.tag();
        if (tag == "Ground") {
            AddGround(element);
        } else if (tag == "Area") {
            AddArea(element);
        } else if (tag == "Lair") {
            AddLair(element);
        } else if (tag == "Prop") {
            _scenery.Define(element);
        } else if (tag == "Put" || tag == "Scatter") {
            // Put and Scatter wait until the whole source is read, since both look up kinds, and
            // Scatter also needs the finished surfaces, areas and lairs. Thus a Prop may follow
            // the Put that names it.
            placements.push_back(element);
        } else {
            element.Fail(fmt::format("a map has no {}", tag));
        }
    }
    for (const MapElement& element : placements) {
        element.tag() == "Put" ? _scenery.Put(element) : _scenery.Scatter(element, _map, _surfaces);
    }
    // After the grounds, which overwrite the flags of their cells, and before the walk check,
    // which has to see the cells that props block.
    _scenery.MarkCells(_map);
    CheckWalkable();
}

void MapBuilder::ReadHeader() {
    _map.id = _root.Need<u16>("id");
    // A size of -5 becomes 0 and a huge one ends one past the limit, so both still fail the check
    // below.
    _map.size = glm::clamp(_root.Need<Vec2>("size"), 0.0f, gfx::Texture::kMaxSide + 1.0f);
    _map.clipSize = _root.Get("clip", _map.clipSize);
    _map.cellSize = _root.Get("cell", _map.cellSize);
    const auto [shorter, longer] = std::minmax(_map.size.x, _map.size.y);
    if (shorter < 1 || longer > gfx::Texture::kMaxSide) _root.FailOn("size");
    // Clips are numbered with a fixed stride of kMaxClipRows per column, so more rows would run
    // into the next column's numbers. A clip size of 0 fails here too.
    if (_map.size.y > _map.clipSize * TerrainData::kMaxClipRows) _root.FailOn("clip");
    if (_map.cellSize == 0) _root.FailOn("cell");

    _map.grid.resize(static_cast<size_t>(_map.gridSize().x * _map.gridSize().y));
    _surfaces.resize(_map.grid.size());
    // The value is dropped: this only checks that the text is a colour before the text itself goes
    // into the SVG.
    _root.Need<Color>("fill");
    _groundMarkup = fmt::format(R"(<rect width="{}" height="{}" fill="#{}"/>)", _map.size.x, _map.size.y,
                                _root.Need<std::string>("fill"));
}

void MapBuilder::AddGround(const MapElement& element) {
    const MapGround ground(element);
    _groundMarkup += ground.Markup();
    if (!element.Has("name")) return;  // only paint

    const auto name = element.Need<std::string>("name");
    const GridFlag flag = element.Get("cells", GridFlag::None);
    // The first pass names the cells covered with the face, and the second renames those covered
    // without it. For "cliff" the cells left over are "cliff face", which a Scatter on "cliff"
    // does not match.
    for (const size_t index : ground.CoveredCells(_map, true)) {
        _surfaces[index] = name + " face";
        // A ground without "cells" writes None, so it clears the flags that an earlier ground left
        // under it.
        _map.grid[index] = flag;
    }
    for (const size_t index : ground.CoveredCells(_map, false)) _surfaces[index] = name;
}

void MapBuilder::AddArea(const MapElement& element) {
    MapFile::Area area{.id = element.Need<u16>("id"),
                       .type = element.Need<TerrainTrapType>("type"),
                       .size = glm::max(CellOf(element.Get("size", Vec2())), 1),
                       .args = element.Get("args", std::vector<u16>())};
    // The point is the middle: if it lies in cell (10, 10), an area of 3 by 2 starts at (9, 9) and
    // covers columns 9 to 11 and rows 9 to 10.
    area.cell = CellOf(element.Need<Vec2>("at")) - area.size / 2;
    if (std::ranges::count(_map.areas, area.id, &MapFile::Area::id) > 0) element.Fail("another area has this id");
    if (area.type == TerrainTrapType::None || area.type >= TerrainTrapType::Max) element.FailOn("type");
    if (area.args.size() > kLongestList) element.FailOn("args");
    _spots.push_back({area.cell, area.size, element.origin()});
    _map.areas.push_back(std::move(area));
}

void MapBuilder::AddLair(const MapElement& element) {
    MapFile::Lair lair{.groupID = element.Need<u32>("group"),
                       .cell = CellOf(element.Need<Vec2>("at")),
                       .mutex = element.Get("mutex", false)};
    const auto numbers = element.Get("monsters", std::vector<u16>());
    if (numbers.size() % 2 != 0 || numbers.size() / 2 > kLongestList) element.FailOn("monsters");
    for (size_t index = 0; index < numbers.size(); index += 2) {
        lair.monsters.emplace_back(numbers[index], numbers[index + 1]);
    }
    _spots.push_back({lair.cell, {1, 1}, element.origin()});
    _map.lairs.push_back(std::move(lair));
}

// A hero that is sent to a cell it cannot reach stops roaming for good, so the build refuses such a map.
void MapBuilder::CheckWalkable() const {
    if (_spots.empty()) return;
    std::vector<bool> reached(_map.grid.size());
    // Flood fill from the first spot, across sides but not corners. A cell can be on the stack
    // several times, and the test of `reached` lets it through once, which also ends the loop. If
    // the first spot's own cell is blocked, nothing is reached and that spot is reported.
    for (std::vector open{_spots.front().cell}; !open.empty();) {
        const Vec2i cell = open.back();
        open.pop_back();
        if (!_map.Contains(cell)) continue;
        const size_t index = _map.IndexOf(cell);
        if (reached[index] || _map.grid[index] == GridFlag::Block) continue;
        reached[index] = true;
        for (const Vec2i& step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) open.push_back(cell + step);
    }
    for (const Spot& spot : _spots) {
        for (int index = 0; index < spot.size.x * spot.size.y; ++index) {
            const Vec2i cell = spot.cell + Vec2i(index % spot.size.x, index / spot.size.x);
            // A cell off the map counts as unreachable, so an area may not stick out over the
            // edge.
            if (_map.Contains(cell) && reached[_map.IndexOf(cell)]) continue;
            const Vec2i pixel = cell * int{_map.cellSize};
            spot.origin.Fail(fmt::format("nobody can walk to {} {}", pixel.x, pixel.y));
        }
    }
}

gfx::TexturePtr MapBuilder::Paint() {
    const gfx::TexturePtr picture =
        RasterizeSvg(fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", _map.size.x, _map.size.y, _groundMarkup));
    if (!picture) _root.Fail("the ground cannot be drawn");
    _scenery.Paint(*picture);
    return picture;
}

void MapBuilder::WriteClips(Job& job, const gfx::Texture& picture) const {
    const int side = _map.clipSize;
    for (int column = 0; column * side < _map.size.x; ++column) {
        for (int row = 0; row * side < _map.size.y; ++row) {
            const Vec2i corner = Vec2i(column, row) * side;
            // The last column and row may be smaller: a width of 1000 at 256 per clip gives four
            // columns, the last 232 wide.
            const gfx::TexturePtr clip = Cut(picture, corner, glm::min(_map.size - corner, side));
            const std::string path = fmt::format("Textures/{}/{}", _map.id, column * TerrainData::kMaxClipRows + row);
            job.WriteResource(ResSettings::GetPathByType(ResType::Scene, path), BinaryAsset::kKind,
                              EncodeJpeg(*clip, kClipQuality));
        }
    }
}

void MapBuilder::Write(Job& job) {
    const std::string path = ResSettings::GetPathByType(ResType::BinaryCfg, fmt::format("Scene/{}.ombrix", _map.id));
    job.WriteResource(path, BinaryAsset::kKind, _map.Encode());
    // A picture that cannot be drawn comes to light after the map file is written; the error keeps
    // this unit out of the ledger, so the next run makes both again.
    WriteClips(job, *Paint());
}

}  // namespace

void PackMaps(Job& job) {
    for (const std::string& file : job.Sources("maps", ".map")) {
        // Each map is a unit of its own, so an error in one is recorded and the others are still
        // made.
        job.Cached(file, [&] {
            const XmlFile source(file, job.ReadText(file));
            const pugi::xml_node root = source.top().child("Map");
            if (!root) throw PackError(file, 1, "a map source is one Map element");
            MapBuilder({source, root}).Write(job);
        });
    }
}

}  // namespace ombrix::pack
