#pragma once

#include "engine/unit/game_unit.h"
#include "game/scene/scene_data.h"

namespace ombrix {

/// The grid cell that a unit stands in.
inline Vec2i CellOf(const SceneData& scene, const GameUnitBase& unit) {
    return scene.WorldPosToGridPos(unit.position());
}

/// The straight line between the cells of two units, in cells.
inline float CellDistance(const SceneData& scene, const GameUnitBase& one, const GameUnitBase& other) {
    return glm::distance(Vec2(CellOf(scene, one)), Vec2(CellOf(scene, other)));
}

}  // namespace ombrix
