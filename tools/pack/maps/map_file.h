#pragma once

#include <vector>

#include "engine/terrain/terrain_enums.h"

namespace ombrix::pack {

/// All that a map file holds. Objects are placed in cells.
struct MapFile {
    struct Area {
        u16 id = 0;
        TerrainTrapType type = TerrainTrapType::Object;
        Vec2i cell{};
        Vec2i size{1, 1};
        std::vector<u16> args{};
    };
    struct Lair {
        u32 groupID = 0;
        Vec2i cell{};
        bool mutex = false;
        std::vector<std::pair<u16, u16>> monsters{};  // id and weight
    };

    u16 id = 0;
    Vec2i size{};  // in pixels
    u16 clipSize = 256;
    u8 cellSize = 32;
    std::vector<GridFlag> grid{};  // row by row; missing cells are free
    std::vector<Area> areas{};
    std::vector<Lair> lairs{};

    Vec2i gridSize() const { return (size + (cellSize - 1)) / int{cellSize}; }
    bool Contains(Vec2i cell) const;
    size_t IndexOf(Vec2i cell) const { return static_cast<size_t>(cell.y * gridSize().x + cell.x); }

    std::vector<u8> EncodeBody() const;
    std::vector<u8> Encode() const;
};

/// The file around a body: the signature, then the body deflated and scrambled.
std::vector<u8> SealMapBody(const std::vector<u8>& body);

}  // namespace ombrix::pack
