#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/render/texture.h"
#include "pack/art/gallery.h"
#include "pack/maps/map_element.h"
#include "pack/maps/map_file.h"

namespace ombrix::pack {

/// The trees, rocks and houses of a map: their kinds, where they stand, and the cells that they take.
class MapScenery {
public:
    /// The name of the ground under each cell; empty for open land.
    using Surfaces = std::vector<std::string>;

    /// `<Prop>`: a kind of scenery.
    void Define(const MapElement& element);
    /// `<Put>`: at the given points.
    void Put(const MapElement& element);
    /// `<Scatter>`: at random, but the same in every build. Solid props keep off the map's areas and lairs.
    void Scatter(const MapElement& element, const MapFile& map, const Surfaces& surfaces);

    /// Blocks the cells around each solid foot, and shades those behind a crown.
    void MarkCells(MapFile& map) const;
    /// The flat props, then the shadows, then the standing props from back to front.
    void Paint(gfx::Texture& picture);

private:
    struct Kind {
        std::string emoji;
        std::string drawing;  // SVG shapes in a square of 100
        int size = 0;
        float footing = 0;  // the radius that blocks, as a share of the size
        bool flat = false;
        bool shades = false;
        Origin origin;
    };
    struct Prop {
        const Kind* kind;
        Vec2 foot;  // the middle, for a flat one
        int size;

        Vec2 center() const;
        float radius() const { return kind->footing * static_cast<float>(size); }
    };

    const Kind& KindOf(const std::string& name, const MapElement& user) const;
    bool HasRoom(const Prop& prop, float gap, const MapFile& map) const;
    const gfx::Texture& PictureOf(const Kind& kind, int size);

    std::map<std::string, Kind> _kinds;
    std::vector<Prop> _props;
    std::map<std::pair<const Kind*, int>, gfx::TexturePtr> _pictures;
    Gallery _glyphs;
};

}  // namespace ombrix::pack
