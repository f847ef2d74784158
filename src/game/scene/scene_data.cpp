/*
 * Loads one map's terrain and answers questions about it: coordinates, blocked cells, paths and
 * placed objects. Positions come in three kinds, namely map pixels, grid cells and world units,
 * and pixels are the step between the other two. Init must succeed before the rest is used, as
 * most methods read the terrain data without a check. Apart from the exits, which are cached,
 * object lists are gathered anew on each call.
 */
#include "game/scene/scene_data.h"

#include "engine/camera/ombrix_camera.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/render/render_manager.h"
#include "engine/render/render_terrain_2d_object.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

// The minus sign flips the vertical axis: pixel y grows downwards and world y upwards, so a point
// two units down the map has world y -2.
constexpr Vec2 kPixelsPerUnit{OmbrixCamera::pixelPerUnit, -OmbrixCamera::pixelPerUnit};
/// Behind the units.
constexpr Vec3 kTerrainPosition{0, 0, 2};
/// An exit whose rule type is greater leads nowhere.
constexpr u16 kMaxExitRuleType = 9'999;
// Group ids 0 to 9 are searched; a monster in a higher group would not be listed.
constexpr u32 kMonsterGroupCount = 10;

}  // namespace

bool SceneData::Init(std::string_view levelName) {
    if (!MainPlayer()) return false;
    std::optional<ByteArray> file = GameResManager::Inst().LoadBinaryCfg(Format("Scene/{0}", levelName));
    if (!file) return false;

    _terrainData = std::make_shared<TerrainData>();
    // A failed parse is only logged, and the grid test below decides whether the map is usable.
    if (!_terrainData->Init(*file)) OmbrixDebug::Error("TerrianData init error");
    // A map that lacks some of its objects can still be walked.
    if (!_terrainData->hasGrid()) return false;

    _rendererObj = RenderManager::Inst().CreateRenderTerrain2DObject();
    if (!_rendererObj) {
        OmbrixDebug::Error("Terrain render object error");
        return false;
    }
    // Exits cached from an earlier map would otherwise be returned for this one.
    _exitPosList.clear();
    GetTerrainObject()->SetPosition(kTerrainPosition);
    return _rendererObj->SetTerrain(_terrainData);
}

void SceneData::Destroy() {
    if (_rendererObj) RenderManager::Inst().RemoveRenderObject(_rendererObj->id());
}

Vec2 SceneData::PixelPosToWorldPos(Vec2 pixel) {
    return pixel / kPixelsPerUnit;
}

Vec2 SceneData::WorldPosToPixelPos(Vec2 world) {
    return world * kPixelsPerUnit;
}

// Gives the centre of the cell, not its corner, so a trip to world units and back lands in the
// same cell.
Vec2 SceneData::GridPosToWorldPos(Vec2i cell) const {
    return PixelPosToWorldPos(GetGridPixelPos(cell));
}

Vec2i SceneData::WorldPosToGridPos(Vec2 world) const {
    return GetGridPos(WorldPosToPixelPos(world));
}

Vec2 SceneData::GetGridPixelPos(Vec2i cell) const {
    const Vec2i cellSize(gridWidth(), gridHeight());
    // With cells of 60 by 30, cell (2, 3) has its centre at (150, 105). The half is an integer
    // division, so a width of 25 adds 12.
    return Vec2(cell) * Vec2(cellSize) + Vec2(cellSize / 2);
}

Vec2i SceneData::GetGridPos(Vec2 pixel) const {
    // Floor rather than truncation, so that pixel -1 falls in cell -1 and not in cell 0.
    const Vec2 cell = glm::floor(pixel / Vec2(gridWidth(), gridHeight()));
    return {SaturateCast<i32>(cell.x), SaturateCast<i32>(cell.y)};
}

// The switch picks which flag to test, Shade or Block. A cell carrying the other flag gives false.
bool SceneData::IsBarrierGrid(Vec2i cell, bool isBarrier) const {
    const GridFlag flag = _terrainData->GetGridFlag(static_cast<u16>(cell.x), static_cast<u16>(cell.y));
    return flag == (isBarrier ? GridFlag::Shade : GridFlag::Block);
}

GridPath SceneData::FindPath(Vec2i src, Vec2i dst, u8 ignoreBlock, bool isFullList) const {
    return _terrainData->FindPath(Vec2(src), Vec2(dst), ignoreBlock, isFullList);
}

// Runs a whole path search and keeps only whether it found something, so it costs as much as
// FindPath.
bool SceneData::IsCanMoveTo(Vec2 srcPixel, Vec2 dstPixel) const {
    return !FindPath(GetGridPos(srcPixel), GetGridPos(dstPixel), 0, false).empty();
}

// The position and the index are passed by reference, so the caller's variables carry the state
// from one call to the next.
i32 SceneData::SpiralPoint(i32& index, u16& x, u16& y, bool ignore) const {
    return _terrainData->SpiralPoint(index, x, y, ignore);
}

// Looks for an unblocked cell at most distance cells from dst, on the line back to src, trying the
// farthest first. Distance counts along the longer axis, so diagonal steps cost the same as
// straight ones.
Vec2i SceneData::FindNearPos(Vec2i src, Vec2i dst, i32 distance) const {
    const Vec2i back = src - dst;
    const i32 longerAxis = std::max(std::abs(back.x), std::abs(back.y));
    // Close enough already: the answer is dst itself. This also keeps a zero longerAxis out of the
    // division below.
    if (longerAxis <= distance) return dst;
    for (i32 step = distance; step >= 1; --step) {
        // Multiplying before dividing keeps the slope. For a way back of (10, 4) and step 3 this
        // gives (30, 12) / 10 = (3, 1); dividing first would lose the 4.
        const Vec2i cell = dst + back * step / longerAxis;
        if (!IsBarrierGrid(cell, false)) return cell;
    }
    // Every candidate was blocked, or distance was below 1. Callers get a default cell, not a
    // failure flag.
    return {};
}

std::vector<const TrapAreaObject*> SceneData::AreasOf(TerrainTrapType type) const {
    std::vector<const TrapAreaObject*> areas;
    const TerrainData::IDList* ids = _terrainData->GetTrapIDList(type);
    if (!ids) return areas;
    for (const u32 id : *ids) {
        // Ids without an area object are dropped, so callers can use each pointer unchecked.
        if (const TrapAreaObject* area = GetTrapArea(id)) areas.push_back(area);
    }
    return areas;
}

Vec2i SceneData::GetRandMovePos(Vec2i cell) const {
    std::vector<const TrapAreaObject*> areas = AreasOf(TerrainTrapType::Object);
    // Areas that hold the current cell are left out so that the move leads somewhere else. If none
    // remain, the result is (0, 0).
    std::erase_if(areas, [&](const TrapAreaObject* area) {
        return area->Contain(static_cast<u16>(cell.x), static_cast<u16>(cell.y));
    });
    u16 x = 0;
    u16 y = 0;
    if (!areas.empty()) TerrainData::RandTrapPoint(areas[OmbrixRandom::Range(0, Count(areas))], x, y);
    return {x, y};
}

Vec2i SceneData::GetBirthPos(bool isBackward) const {
    const std::vector<const TrapAreaObject*> areas = AreasOf(TerrainTrapType::Birth);
    if (areas.empty()) return {};
    // The lowest id is the way in and the highest the place for coming back; with a single area
    // both are the same.
    const auto [first, last] = std::ranges::minmax(areas, {}, &TrapAreaObject::id);
    return (isBackward ? last : first)->cell();
}

const std::vector<SceneObjectData>& SceneData::GetExitPos() {
    // A map without exits never fills the cache and is scanned again on each call.
    if (!_exitPosList.empty()) return _exitPosList;
    for (const TrapAreaObject* area : AreasOf(TerrainTrapType::Exit)) {
        // The size test must come first, as it guards the read of the second argument. Direction
        // and rule type are required; index and id are optional and read through ValueAt.
        if (area->args.size() < 2 || area->args[1] > kMaxExitRuleType) continue;
        _exitPosList.push_back({.id = ValueAt(area->args, 3),
                                .pos = GridPosToWorldPos(area->cell()),
                                .type = TerrainTrapType::Exit,
                                .dirType = area->args[0],
                                .ruleType = area->args[1],
                                .index = ValueAt(area->args, 2)});
    }
    return _exitPosList;
}

// Here the id is the area's own, and the arguments hold direction and index, unlike the layout of
// exits.
std::vector<SceneObjectData> SceneData::GetTaskJumpPosList() const {
    std::vector<SceneObjectData> points;
    for (const TrapAreaObject* area : AreasOf(TerrainTrapType::Jump)) {
        points.push_back({.id = area->id,
                          .pos = GridPosToWorldPos(area->cell()),
                          .type = TerrainTrapType::Jump,
                          .dirType = ValueAt(area->args, 0),
                          .index = ValueAt(area->args, 1)});
    }
    return points;
}

std::vector<Vec2i> SceneData::GetMonsterPos() const {
    std::vector<Vec2i> cells;
    for (u32 groupID = 0; groupID < kMonsterGroupCount; ++groupID) {
        const TerrainData::IDList* ids = GetMonsterGroupMonsterIDs(groupID);
        if (!ids) continue;
        for (const u32 id : *ids) {
            if (const MonsterObject* monster = _terrainData->GetMonsterObject(id)) cells.push_back(monster->cell());
        }
    }
    return cells;
}

// Null until Init has made the render object; movePos and SetMovePos rely on it being there.
Ref<Node> SceneData::GetTerrainObject() const {
    return _rendererObj ? _rendererObj->referGameObj() : nullptr;
}

// The view moves by shifting the terrain the other way: a local position of (-3, 2) reads as (3,
// -2).
Vec3 SceneData::movePos() const {
    return -GetTerrainObject()->localPosition();
}

// Depth is negated too, so a local z of 2 needs a pos.z of -2.
void SceneData::SetMovePos(Vec3 pos) {
    GetTerrainObject()->SetLocalPosition(-pos);
}

}  // namespace ombrix
