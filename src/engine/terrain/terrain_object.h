#pragma once

#include <vector>

#include "engine/terrain/terrain_enums.h"

namespace ombrix {

class ByteArray;

/// Something that the map's author has placed on a grid cell.
class TerrainObject {
public:
    virtual ~TerrainObject() = default;

    /// Reads what follows the record's kind byte. False for a record that is cut or makes no sense.
    virtual bool Read(ByteArray& bytes);

    Vec2i cell() const { return {x, y}; }

    u32 id;
    /// As the file gives it, so it may differ from the object's class: never downcast by it.
    TerrainObjectType type;
    u16 x = 0;
    u16 y = 0;

protected:
    explicit TerrainObject(TerrainObjectType kind);
};

/// A rectangle of cells with a purpose. It keeps the id that the file gives it, by which tables refer to it.
class TrapAreaObject final : public TerrainObject {
public:
    TrapAreaObject() : TerrainObject(TerrainObjectType::TrapArea) {}

    bool Read(ByteArray& bytes) override;

    bool Contain(u16 posX, u16 posY) const;
    /// The first argument.
    engine::DirectionType dir() const;

    u16 trapID = 0;
    u16 width = 1;
    u16 height = 1;
    TerrainTrapType trapType = TerrainTrapType::None;
    std::vector<u16> args;
};

/// A spot where monsters of a group may stand.
class MonsterObject final : public TerrainObject {
public:
    MonsterObject() : TerrainObject(TerrainObjectType::MonsterObject) {}

    bool Read(ByteArray& bytes) override;

    u32 groupID = 0;
    bool mutex = false;
    std::vector<u16> monsterList;
    /// One weight for each entry of `monsterList`.
    std::vector<u16> randomList;
};

}  // namespace ombrix
