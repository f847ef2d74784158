#pragma once

#include <string>
#include <vector>

#include "pack/maps/map_element.h"
#include "pack/maps/map_file.h"

namespace ombrix::pack {

/// One kind of surface (water, road, cliff) with the shapes that it covers.
class MapGround {
public:
    explicit MapGround(const MapElement& element);

    /// As SVG. All rims lie below all fills, so that shapes which touch run into one another.
    std::string Markup() const;
    /// The indexes of the cells that it covers by more than half, with or without the cliff face below it.
    std::vector<size_t> CoveredCells(const MapFile& map, bool withFace) const;

private:
    struct Shape {
        std::string outline;  // the start of an SVG element
        float width = 0;      // of a trail; 0 for a closed shape
    };
    struct Rim {
        std::string color;
        float width = 0;
    };

    static Shape ShapeOf(const MapElement& element);
    static std::vector<Rim> RimsOf(const MapElement& element, const char* name);
    std::string Painted(std::string_view color, float growth = 0, float drop = 0) const;

    std::vector<Shape> _shapes;
    std::string _fill;
    std::vector<Rim> _rims;
    std::vector<Rim> _faces;
};

}  // namespace ombrix::pack
