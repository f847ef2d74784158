#pragma once

#include "host/base/enum.h"

// The values that a map file stores as single bytes.
namespace ombrix {

enum class TerrainObjectType : u8 { TrapArea, MonsterObject, EffectObject, Max };

OMBRIX_ENUM(TerrainTrapType, u8, None, Birth, Enter, Exit, Jump, Object, Max);

/// A cell's byte is compared as a whole: `SafeShade` is not `Shade`.
OMBRIX_ENUM(GridFlag, u8, None = 0, Block = 1, Shade = 2, Safe = 4, SafeShade = 6, Max = 7);

namespace engine {

/// The engine's compass, with y growing downward. The game's `DirectionType` numbers the same directions from 0.
enum class DirectionType : u8 { None, Up, RightUp, Right, RightDown, Down, LeftDown, Left, LeftUp, Max };

}  // namespace engine
}  // namespace ombrix
