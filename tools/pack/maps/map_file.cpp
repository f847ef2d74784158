/*
 * Writes a MapFile as the bytes of a map file. EncodeBody lays out the header, the grid and the
 * objects, and SealMapBody adds the signature and the length and packs the body. The order and
 * width of the writes are the format itself, so a change to either must be matched by whatever
 * reads it.
 */
#include "pack/maps/map_file.h"

#include "engine/core/byte_array.h"
#include "engine/core/encrypt_helper.h"
#include "engine/terrain/terrain_data.h"
#include "host/base/numbers.h"
#include "host/system/compression.h"

namespace ombrix::pack {
namespace {

// The cast keeps the low 16 bits, so both numbers must lie within 0 to 65535.
void WritePair(ByteArray& body, Vec2i pair) {
    body.WriteUInt16(static_cast<u16>(pair.x));
    body.WriteUInt16(static_cast<u16>(pair.y));
}

void BeginObject(ByteArray& body, TerrainObjectType kind, Vec2i cell) {
    body.WriteUInt8(ToNumber(kind));
    body.WriteUInt8(ToNumber(kind));  // again, as the object's type
    WritePair(body, cell);
}

void WriteArea(ByteArray& body, const MapFile::Area& area) {
    BeginObject(body, TerrainObjectType::TrapArea, area.cell);
    body.WriteUInt16(area.id);
    WritePair(body, area.size);
    body.WriteUInt8(ToNumber(area.type));
    // The count is a single byte, so an area can have at most 255 arguments; the same limit holds
    // for the monsters of a lair.
    body.WriteUInt8(static_cast<u8>(area.args.size()));
    for (const u16 argument : area.args) body.WriteUInt16(argument);
}

void WriteLair(ByteArray& body, const MapFile::Lair& lair) {
    BeginObject(body, TerrainObjectType::MonsterObject, lair.cell);
    body.WriteUInt32(lair.groupID);
    body.WriteBool(lair.mutex);
    body.WriteUInt8(static_cast<u8>(lair.monsters.size()));
    for (const auto& [monsterID, weight] : lair.monsters) WritePair(body, {monsterID, weight});
}

std::vector<u8> BytesOf(const ByteArray& buffer) {
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

}  // namespace

bool MapFile::Contains(Vec2i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < gridSize().x && cell.y < gridSize().y;
}

std::vector<u8> MapFile::EncodeBody() const {
    ByteArray body;
    body.WriteUInt16(id);
    WritePair(body, size);
    WritePair(body, Vec2i(clipSize));
    body.WriteUInt8(cellSize);
    body.WriteUInt8(cellSize);
    // The grid size is rounded up: 100 pixels in cells of 32 make 4 cells. One byte is written for
    // every cell, even if `grid` is shorter, because no length goes before them.
    const int cellCount = gridSize().x * gridSize().y;
    for (int index = 0; index < cellCount; ++index) body.WriteUInt8(ToNumber(ValueAt(grid, index)));
    // No count is written before the objects either; each starts with its kind, which tells areas
    // from lairs.
    for (const Area& area : areas) WriteArea(body, area);
    for (const Lair& lair : lairs) WriteLair(body, lair);
    return BytesOf(body);
}

std::vector<u8> MapFile::Encode() const {
    return SealMapBody(EncodeBody());
}

std::vector<u8> SealMapBody(const std::vector<u8>& body) {
    ByteArray file;
    file.WriteString(TerrainData::kSignature, Count(TerrainData::kSignature));
    // The length before deflating, not that of the bytes that follow.
    file.WriteUInt32(static_cast<u32>(body.size()));
    file.WriteBytes(sys::Deflate(body));
    // Scrambles the buffer in place, so it must come after everything is written.
    EncryptHelper::Decode(file, TerrainData::kBodyOffset);
    return BytesOf(file);
}

}  // namespace ombrix::pack
