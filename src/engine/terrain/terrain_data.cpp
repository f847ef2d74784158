#include "engine/terrain/terrain_data.h"

#include <array>

#include "engine/core/byte_array.h"
#include "engine/core/encrypt_helper.h"
#include "engine/core/random.h"
#include "host/base/numbers.h"
#include "host/system/compression.h"

namespace ombrix {
namespace {

/// Room for the largest grid, and as much again for the objects.
constexpr size_t kMaxBodySize = 2 * TerrainData::kMaxCells;

/// The last spiral index of each ring.
constexpr auto SPIRAL_MAX_VALS = [] {
    std::array<i32, 21> last{};
    for (i32 ring = 0; ring < Count(last); ++ring) last[ring] = 4 * ring * (ring + 1);
    return last;
}();

/// A ring runs clockwise from just above its bottom-left corner.
Vec2i SpiralOffset(i32 index) {
    const auto ring = static_cast<i32>(std::ranges::lower_bound(SPIRAL_MAX_VALS, index) - SPIRAL_MAX_VALS.begin());
    const i32 along = index - SPIRAL_MAX_VALS[ring - 1];
    if (along <= 2 * ring) return {-ring, ring - along};
    if (along <= 4 * ring) return {along - 3 * ring, -ring};
    if (along <= 6 * ring) return {ring, along - 5 * ring};
    return {7 * ring - along, ring};
}

u16 PiecesOf(u16 length, u16 pieceLength) {
    return static_cast<u16>((length + pieceLength - 1) / pieceLength);
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

/// A random entry of a list that is not empty; its position goes to `index`.
u32 Pick(const TerrainData::IDList& ids, i32& index, bool except) {
    const i32 count = Count(ids);
    i32 drawn = OmbrixRandom::Range(0, count);
    if (except && count > 1 && drawn == index) {
        const bool goesBelow = drawn == count - 1 || (drawn > 0 && OmbrixRandom::Range(0, 2) == 0);
        drawn = goesBelow ? OmbrixRandom::Range(0, drawn) : OmbrixRandom::Range(drawn + 1, count);
    }
    index = drawn;
    return ids[drawn];
}

u32 Pick(const TerrainData::IDList& ids) {
    return ids[OmbrixRandom::Range(0, Count(ids))];
}

}  // namespace

bool TerrainData::Init(ByteArray& bytes) {
    if (bytes.ReadString(Count(kSignature)) != kSignature) return false;
    bytes.ReadUInt32();
    if (bytes.hasError()) return false;

    EncryptHelper::Decode(bytes, kBodyOffset);
    std::optional<sys::Bytes> inflated = sys::Inflate(bytes.unreadBytes(), kMaxBodySize);
    if (!inflated) return false;

    ByteArray body(std::move(*inflated));
    if (!ReadGrid(body)) return false;
    const bool complete = ReadObjects(body);
    std::ranges::sort(_monsterGroupIDList);
    return complete;
}

bool TerrainData::ReadGrid(ByteArray& body) {
    _mapID = body.ReadUInt16();
    _width = body.ReadUInt16();
    _height = body.ReadUInt16();
    _clipWidth = body.ReadUInt16();
    _clipHeight = body.ReadUInt16();
    _gridWidth = body.ReadUInt8();
    _gridHeight = body.ReadUInt8();
    if (!_width || !_height || !_clipWidth || !_clipHeight || !_gridWidth || !_gridHeight) return false;
    if (PiecesOf(_height, _clipHeight) > kMaxClipRows) return false;

    _totalGridWidth = PiecesOf(_width, _gridWidth);
    _totalGridHeight = PiecesOf(_height, _gridHeight);
    const size_t cellCount = size_t{_totalGridWidth} * _totalGridHeight;
    if (cellCount > kMaxCells || !body.CanRead(static_cast<i32>(cellCount))) return false;

    _grids.resize(cellCount);
    body.ReadBytes(_grids, 0, Count(_grids));
    return _finder.Init(_totalGridWidth, _totalGridHeight, _grids);
}

bool TerrainData::ReadObjects(ByteArray& body) {
    const auto read = [&](auto object) {
        if (object.Read(body)) Register(std::move(object));
    };
    while (body.bytesAvailable() > 0 && !body.hasError()) {
        switch (TerrainObjectType{body.ReadUInt8()}) {
            case TerrainObjectType::TrapArea: read(TrapAreaObject()); break;
            case TerrainObjectType::MonsterObject: read(MonsterObject()); break;
            case TerrainObjectType::EffectObject: break;
            default: return false;
        }
    }
    return !body.hasError();
}

void TerrainData::Register(TrapAreaObject area) {
    const u32 id = area.id;
    _typeObjects[TerrainObjectType::TrapArea].insert(id);
    _trapTemplateIDPool[area.trapID] = id;
    _trapObjects[area.trapType].insert(id);
    _trapObjectTypeIDListPool[area.trapType].push_back(id);
    _trapAreas.insert_or_assign(id, std::move(area));
}

void TerrainData::Register(MonsterObject monster) {
    const u32 id = monster.id;
    _typeObjects[TerrainObjectType::MonsterObject].insert(id);
    if (!_monsterGroups.contains(monster.groupID)) _monsterGroupIDList.push_back(monster.groupID);
    _monsterGroups[monster.groupID].insert(id);
    _monsterGroupMonsterIDLists[monster.groupID].push_back(id);
    _monsterObjects.insert_or_assign(id, std::move(monster));
}

void TerrainData::Destroy() {
    _mapID = _width = _height = _totalGridWidth = _totalGridHeight = 0;
    _gridWidth = _gridHeight = 0;
    _trapAreas.clear();
    _monsterObjects.clear();
}

GridFlag TerrainData::GetGridFlag(u16 x, u16 y) const {
    return GridFlag{ValueAt(_grids, size_t{_totalGridWidth} * y + x)};
}

GridPath TerrainData::FindPath(u16 srcX, u16 srcY, u16 dstX, u16 dstY, u8 ignoreBlock, bool isFullList) {
    return _finder.FindPath(srcX, srcY, dstX, dstY, _gridWidth, _gridHeight, ignoreBlock, isFullList);
}

GridPath TerrainData::FindPath(Vec2 src, Vec2 dst, u8 ignoreBlock, bool isFullList) {
    const auto cut = [](float coordinate) { return static_cast<u16>(SaturateCast<i32>(coordinate)); };
    return FindPath(cut(src.x), cut(src.y), cut(dst.x), cut(dst.y), ignoreBlock, isFullList);
}

i32 TerrainData::SpiralPoint(i32& index, u16& x, u16& y, bool ignore) const {
    if (index <= 0) return index == 0 ? 0 : -1;
    for (; index <= SPIRAL_MAX_VALS.back(); ++index) {
        const Vec2i offset = SpiralOffset(index);
        const auto cellX = static_cast<u16>(x + offset.x);
        const auto cellY = static_cast<u16>(y + offset.y);
        if (ignore && GetGridFlag(cellX, cellY) == GridFlag::Block) continue;
        x = cellX;
        y = cellY;
        return index;
    }
    return -1;
}

const TerrainObject* TerrainData::GetTerrainObject(u32 id) const {
    if (const TerrainObject* area = Lookup(_trapAreas, id)) return area;
    return Lookup(_monsterObjects, id);
}

const TrapAreaObject* TerrainData::GetTrapArea(u32 id) const {
    const TrapAreaObject* area = Lookup(_trapAreas, id);
    return area && area->type == TerrainObjectType::TrapArea ? area : nullptr;
}

const TrapAreaObject* TerrainData::GetTrapAreaByTemplateID(u16 id) const {
    const u32* areaID = Lookup(_trapTemplateIDPool, id);
    return areaID ? GetTrapArea(*areaID) : nullptr;
}

const MonsterObject* TerrainData::GetMonsterObject(u32 id) const {
    const MonsterObject* monster = Lookup(_monsterObjects, id);
    return monster && monster->type == TerrainObjectType::MonsterObject ? monster : nullptr;
}

const TerrainData::IDSet* TerrainData::GetTrapPool(TerrainObjectType kind) const {
    return Lookup(_typeObjects, kind);
}

const TerrainData::IDSet* TerrainData::GetTrapPool(TerrainTrapType type) const {
    return Lookup(_trapObjects, type);
}

const TerrainData::IDList* TerrainData::GetTrapIDList(TerrainTrapType type) const {
    return Lookup(_trapObjectTypeIDListPool, type);
}

const TerrainData::IDSet* TerrainData::GetMonsterObjectGroup(u32 groupID) const {
    return Lookup(_monsterGroups, groupID);
}

const TerrainData::IDList* TerrainData::GetMonsterGroupMonsterIDs(u32 groupID) const {
    return Lookup(_monsterGroupMonsterIDLists, groupID);
}

bool TerrainData::RandTrapPoint(const TrapAreaObject* trap, u16& x, u16& y) {
    if (!trap || trap->width == 0 || trap->height == 0) return false;
    x = static_cast<u16>(OmbrixRandom::Range(trap->x, trap->x + trap->width));
    y = static_cast<u16>(OmbrixRandom::Range(trap->y, trap->y + trap->height));
    return true;
}

bool TerrainData::RandTrapPoint(u32 id, u16& x, u16& y) const {
    return RandTrapPoint(GetTrapArea(id), x, y);
}

bool TerrainData::RandTrapPoint(TerrainTrapType type, u16& x, u16& y) const {
    const IDList* ids = GetTrapIDList(type);
    return ids && RandTrapPoint(Pick(*ids), x, y);
}

const TerrainData::IDSet* TerrainData::RandMonsterObjectGroup() const {
    return _monsterGroupIDList.empty() ? nullptr : GetMonsterObjectGroup(Pick(_monsterGroupIDList));
}

const TerrainData::IDSet* TerrainData::RandMonsterObjectGroup(i32& index, bool except) const {
    return _monsterGroupIDList.empty() ? nullptr : GetMonsterObjectGroup(Pick(_monsterGroupIDList, index, except));
}

const MonsterObject* TerrainData::RandMonsterObject(u32 groupID) const {
    const IDList* ids = GetMonsterGroupMonsterIDs(groupID);
    return ids ? GetMonsterObject(Pick(*ids)) : nullptr;
}

const MonsterObject* TerrainData::RandMonsterObject(u32 groupID, i32& index, bool except) const {
    const IDList* ids = GetMonsterGroupMonsterIDs(groupID);
    return ids ? GetMonsterObject(Pick(*ids, index, except)) : nullptr;
}

}  // namespace ombrix
