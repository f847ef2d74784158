/*
 * Works out distances, angles and eight-way directions between map points, and steps or folds such
 * directions. Directions leave as engine numbers, one above their DirectionType, which keeps 0
 * free for two equal points.
 */
#include "game/view/ui/game_helper.h"

#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr double kTan22_5 = 0.41421356237309503;
constexpr double kTan67_5 = 2.414213562373095;

/// By `DirectionType`, with y up.
const Vec2 kSteps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

Vec2 Between(i32 fromX, i32 fromY, i32 toX, i32 toY) {
    // Widened before subtracting, because the difference of two distant i32 values can overflow.
    return {i64{toX} - fromX, i64{toY} - fromY};
}

i32 EngineNumber(DirectionType direction) {
    return ToNumber(direction) + 1;
}

/// On the map y runs down.
DirectionType DirectionOf(Vec2 way) {
    using enum DirectionType;
    const double run = std::abs(way.x);
    const double rise = std::abs(way.y);
    // The sectors are 45 degrees wide, centred on the axes and diagonals. Multiplying avoids a
    // division by a zero run. For (1, -3), 3 exceeds 2.41, so Up; for (2, -3), 3 lies between 0.83
    // and 4.83, so RightUp.
    if (rise >= run * kTan67_5) return way.y < 0 ? Up : Down;
    if (rise <= run * kTan22_5) return way.x < 0 ? Left : Right;
    if (way.x > 0) return way.y > 0 ? RightDown : RightUp;
    return way.y > 0 ? LeftDown : LeftUp;
}

}  // namespace

u32 GameHelper::Distance(i32 fromX, i32 fromY, i32 toX, i32 toY) {
    return SaturateCast<u32>(glm::length(Between(fromX, fromY, toX, toY)));
}

i32 GameHelper::Dir(i32 fromX, i32 fromY, i32 toX, i32 toY) {
    const Vec2 way = Between(fromX, fromY, toX, toY);
    // Tested first, as DirectionOf would call a zero vector Down.
    return way == Vec2(0) ? 0 : EngineNumber(DirectionOf(way));
}

float GameHelper::GetAngle(i32 fromX, i32 fromY, i32 toX, i32 toY) {
    const Vec2 way = Between(fromX, fromY, toX, toY);
    return glm::degrees(std::atan2(way.y, way.x));
}

Vec3 GameHelper::GetForwordPos(DirectionType dirType, Vec3 curPos, float distance) {
    // Keeps None and higher numbers from indexing past the eight steps.
    if (dirType >= DirectionType::None) return curPos;
    return curPos + Vec3(kSteps[ToNumber(dirType)] * distance, 0);
}

i32 GameHelper::ConvertTwoDir(DirectionType dirType) {
    using enum DirectionType;
    switch (dirType) {
        case Up: return EngineNumber(RightUp);
        case Right:
        case Down: return EngineNumber(RightDown);
        case Left: return EngineNumber(LeftDown);
        default: return EngineNumber(dirType);
    }
}

}  // namespace ombrix
