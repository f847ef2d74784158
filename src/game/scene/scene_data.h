#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/terrain/terrain_data.h"
#include "host/scene/ref.h"

namespace ombrix {

class RenderTerrain2DObject;

/// An exit or a jump point of a map.
struct SceneObjectData {
    u32 id = 0;
    Vec2 pos{};  // in world units
    TerrainTrapType type = TerrainTrapType::None;
    u32 dirType = 0;
    u32 ruleType = 0;  // where an exit leads
    u32 index = 0;     // of that rule; for a jump point, the id of the next one, or 0
};

/// The current map as the game sees it: its drawing, its grid and the points on it.
///
/// Positions come in three kinds. Map pixels count from the top-left corner, y downward; the server uses them. World
/// units are pixels / 100 with y negated. Cells (`Vec2i`) count the grid, and stand for their centre pixel.
class SceneData {
public:
    explicit SceneData(u16 id) : _terrainID(id) {}

    /// Reads the map "Scene/<levelName>" and starts drawing it. False without a main player or a usable grid.
    bool Init(std::string_view levelName);
    /// Removes the drawing. The map can still be asked.
    void Destroy();

    u16 terrainID() const { return _terrainID; }
    // In pixels.
    u16 width() const { return _terrainData->width(); }
    u16 height() const { return _terrainData->height(); }
    u16 gridWidth() const { return _terrainData->gridWidth(); }
    u16 gridHeight() const { return _terrainData->gridHeight(); }

    // Conversions

    static Vec2 PixelPosToWorldPos(Vec2 pixel);
    static Vec2 WorldPosToPixelPos(Vec2 world);
    Vec2 GridPosToWorldPos(Vec2i cell) const;
    Vec2i WorldPosToGridPos(Vec2 world) const;
    Vec2 GetGridPixelPos(Vec2i cell) const;
    Vec2i GetGridPos(Vec2 pixel) const;
    Vec2i GetGridPos(float x, float y) const { return GetGridPos({x, y}); }

    // The grid

    /// Whether the cell is exactly `Shade` (with `isBarrier`) or exactly `Block` (without).
    bool IsBarrierGrid(Vec2i cell, bool isBarrier) const;
    /// The cells after `src`; empty when there is no way, or no need to walk.
    GridPath FindPath(Vec2i src, Vec2i dst, u8 ignoreBlock, bool isFullList) const;
    bool IsCanMoveTo(Vec2 srcPixel, Vec2 dstPixel) const;
    i32 SpiralPoint(i32& index, u16& x, u16& y, bool ignore) const;
    /// A free cell on the line from `dst` back to `src`, as far from `dst` as `distance` allows; `dst` itself when
    /// `src` is that near already, and zero when all are blocked.
    Vec2i FindNearPos(Vec2i src, Vec2i dst, i32 distance) const;

    // Points of the map. A cell of zero means that there is none.

    /// A random cell of an object area other than the one that `cell` lies in.
    Vec2i GetRandMovePos(Vec2i cell) const;
    /// The birth area with the smallest id or, with `isBackward`, the largest.
    Vec2i GetBirthPos(bool isBackward) const;
    const std::vector<SceneObjectData>& GetExitPos();
    std::vector<SceneObjectData> GetTaskJumpPosList() const;
    /// The cells of the monster objects in groups 0 to 9.
    std::vector<Vec2i> GetMonsterPos() const;

    const TerrainObject* GetTerrainObject(u32 id) const { return _terrainData->GetTerrainObject(id); }
    const TrapAreaObject* GetTrapArea(u32 id) const { return _terrainData->GetTrapArea(id); }
    const TerrainData::IDList* GetMonsterGroupMonsterIDs(u32 groupID) const {
        return _terrainData->GetMonsterGroupMonsterIDs(groupID);
    }

    // The drawing

    Ref<Node> GetTerrainObject() const;
    /// How far the drawing is scrolled.
    Vec3 movePos() const;
    void SetMovePos(Vec3 pos);

private:
    std::vector<const TrapAreaObject*> AreasOf(TerrainTrapType type) const;

    u16 _terrainID;
    std::shared_ptr<TerrainData> _terrainData = std::make_shared<TerrainData>();
    Ref<RenderTerrain2DObject> _rendererObj;
    std::vector<SceneObjectData> _exitPosList;
};

}  // namespace ombrix
