/*
 * Fills terrain objects from a map file's bytes. The shared fields come first and each derived
 * class reads on from there, so the order of the reads is the file format. A failed read leaves
 * the object partly filled.
 */
#include "engine/terrain/terrain_object.h"

#include "engine/core/byte_array.h"
#include "engine/core/guid.h"

namespace ombrix {

TerrainObject::TerrainObject(TerrainObjectType kind) : id(OmbrixGUID<TerrainObject>::Build()), type(kind) {}

bool TerrainObject::Read(ByteArray& bytes) {
    type = TerrainObjectType{bytes.ReadUInt8()};
    x = bytes.ReadUInt16();
    y = bytes.ReadUInt16();
    return !bytes.hasError();
}

bool TrapAreaObject::Read(ByteArray& bytes) {
    if (!TerrainObject::Read(bytes)) return false;
    // Replaces the id that the constructor built.
    id = bytes.ReadUInt16();
    width = bytes.ReadUInt16();
    height = bytes.ReadUInt16();
    trapType = TerrainTrapType{bytes.ReadUInt8()};
    args.resize(bytes.ReadUInt8());
    for (u16& argument : args) argument = bytes.ReadUInt16();

    const bool hasPurpose = trapType > TerrainTrapType::None && trapType < TerrainTrapType::Max;
    return width > 0 && height > 0 && hasPurpose && !bytes.hasError();
}

bool TrapAreaObject::Contain(u16 posX, u16 posY) const {
    // The sums are made in `int`, so they do not wrap: x 65535 with width 2 ends before 65537.
    return posX >= x && posX < x + width && posY >= y && posY < y + height;
}

engine::DirectionType TrapAreaObject::dir() const {
    return args.empty() ? engine::DirectionType::None : static_cast<engine::DirectionType>(args.front());
}

bool MonsterObject::Read(ByteArray& bytes) {
    if (!TerrainObject::Read(bytes)) return false;
    groupID = bytes.ReadUInt32();
    mutex = bytes.ReadUInt8() != 0;
    for (int remaining = bytes.ReadUInt8(); remaining > 0; --remaining) {
        // Entries and weights alternate in the file; pushing both each time keeps the lists
        // equally long.
        monsterList.push_back(bytes.ReadUInt16());
        randomList.push_back(bytes.ReadUInt16());
    }
    return !bytes.hasError();
}

}  // namespace ombrix
