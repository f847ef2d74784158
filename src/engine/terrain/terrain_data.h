#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/terrain/path_finder.h"
#include "engine/terrain/terrain_object.h"

namespace ombrix {

/// One map file in memory: its sizes, the flags of its grid, and the objects placed on it. `docs/maps.md` has the
/// layout. Pixels and cells count from the top-left corner, y downward.
class TerrainData {
public:
    using IDSet = std::set<u32>;
    using IDList = std::vector<u32>;

    static constexpr std::string_view kSignature = "KTWZ";
    /// Where the scrambled, deflated body starts.
    static constexpr i32 kBodyOffset = 8;
    /// A clip's key is its column times this, plus its row.
    static constexpr i32 kMaxClipRows = 100;
    /// A larger grid is taken for a damaged file.
    static constexpr size_t kMaxCells = 2048 * 2048;

    TerrainData() = default;
    // The path finder looks at this object's grid.
    TerrainData(const TerrainData&) = delete;
    TerrainData& operator=(const TerrainData&) = delete;

    /// Reads a whole file, unscrambling `bytes` in place. What was read before an error stays.
    bool Init(ByteArray& bytes);
    /// Forgets the sizes and the objects.
    void Destroy();
    /// Whether the header and the grid were read, with no size of zero. The objects may still be incomplete.
    bool hasGrid() const { return _totalGridWidth != 0 && !_grids.empty(); }

    u16 mapID() const { return _mapID; }
    // In pixels.
    u16 width() const { return _width; }
    u16 height() const { return _height; }
    u16 clipWidth() const { return _clipWidth; }
    u16 clipHeight() const { return _clipHeight; }
    u16 gridWidth() const { return _gridWidth; }
    u16 gridHeight() const { return _gridHeight; }
    // In cells.
    u16 totalGridWidth() const { return _totalGridWidth; }
    u16 totalGridHeight() const { return _totalGridHeight; }

    // The grid

    /// `None` past the end of the grid. A column past the end of a row reads on in the next row.
    GridFlag GetGridFlag(u16 x, u16 y) const;
    GridPath FindPath(u16 srcX, u16 srcY, u16 dstX, u16 dstY, u8 ignoreBlock, bool isFullList);
    GridPath FindPath(Vec2 src, Vec2 dst, u8 ignoreBlock, bool isFullList);
    /// Moves (x, y) to the cell at `index` on the square spiral around it; with `ignore`, on to the first cell that is
    /// not blocked, which may lie outside the map. Returns the index reached, or -1 past the twentieth ring.
    i32 SpiralPoint(i32& index, u16& x, u16& y, bool ignore) const;

    // The objects. Each lookup gives null when there is nothing.

    /// Trap areas and monster objects are numbered apart; of two with one id this gives the trap area.
    const TerrainObject* GetTerrainObject(u32 id) const;
    const TrapAreaObject* GetTrapArea(u32 id) const;
    const TrapAreaObject* GetTrapAreaByTemplateID(u16 id) const;
    const MonsterObject* GetMonsterObject(u32 id) const;
    const IDSet* GetTrapPool(TerrainObjectType kind) const;
    const IDSet* GetTrapPool(TerrainTrapType type) const;
    /// In file order.
    const IDList* GetTrapIDList(TerrainTrapType type) const;
    const IDSet* GetMonsterObjectGroup(u32 groupID) const;
    /// In file order.
    const IDList* GetMonsterGroupMonsterIDs(u32 groupID) const;
    /// Ascending.
    const IDList& monsterGroupsIDs() const { return _monsterGroupIDList; }

    // Random picks. With `except`, a pick avoids the position in `index`; either way it leaves its own there.

    static bool RandTrapPoint(const TrapAreaObject* trap, u16& x, u16& y);
    bool RandTrapPoint(u32 id, u16& x, u16& y) const;
    bool RandTrapPoint(TerrainTrapType type, u16& x, u16& y) const;
    const IDSet* RandMonsterObjectGroup() const;
    const IDSet* RandMonsterObjectGroup(i32& index, bool except) const;
    const MonsterObject* RandMonsterObject(u32 groupID) const;
    const MonsterObject* RandMonsterObject(u32 groupID, i32& index, bool except) const;

private:
    bool ReadGrid(ByteArray& body);
    bool ReadObjects(ByteArray& body);
    void Register(TrapAreaObject area);
    void Register(MonsterObject monster);

    u16 _mapID = 0;
    u16 _width = 0;
    u16 _height = 0;
    u16 _totalGridWidth = 0;
    u16 _totalGridHeight = 0;
    u16 _clipWidth = 0;
    u16 _clipHeight = 0;
    u8 _gridWidth = 0;
    u8 _gridHeight = 0;
    std::vector<u8> _grids;
    PathFinder _finder;

    std::unordered_map<u32, TrapAreaObject> _trapAreas;
    std::unordered_map<u32, MonsterObject> _monsterObjects;
    std::map<TerrainObjectType, IDSet> _typeObjects;
    std::map<u16, u32> _trapTemplateIDPool;
    std::map<TerrainTrapType, IDSet> _trapObjects;
    std::map<TerrainTrapType, IDList> _trapObjectTypeIDListPool;
    std::map<u32, IDSet> _monsterGroups;
    IDList _monsterGroupIDList;
    std::map<u32, IDList> _monsterGroupMonsterIDLists;
};

}  // namespace ombrix
