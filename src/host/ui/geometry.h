#pragma once

#include "host/base/enum.h"
#include "host/base/types.h"

// Widgets measure in pixels of the reference screen, with y up. "UI space" has its origin at the screen's centre;
// "screen" points count from its bottom-left corner, as input does.
namespace ombrix::ui {

inline constexpr int kLayer = 5;
inline constexpr float kScreenWidth = 720;
inline constexpr float kScreenHeight = 1280;
/// The UI camera sees one world unit above and below the centre.
inline constexpr float kPixelsPerUnit = kScreenHeight / 2;
/// The screen in UI space.
inline constexpr Rect kScreenRect{-kScreenWidth / 2, -kScreenHeight / 2, kScreenWidth, kScreenHeight};

inline Vec2 ScreenToUi(Vec2 screenPoint) {
    return screenPoint + kScreenRect.min();
}

inline Vec2 UiToScreen(Vec2 uiPoint) {
    return uiPoint - kScreenRect.min();
}

/// One of nine points of a rectangle.
OMBRIX_ENUM(Pivot, u8, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

OMBRIX_ENUM(Direction, u8, Horizontal, Vertical);

/// The point as fractions of the width and height, from the bottom-left corner.
Vec2 FractionOf(Pivot pivot);

/// Distances from a rectangle's edges. Templates write "all", "sides ends" or "left top right bottom".
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    bool operator==(const Margins&) const = default;
};

bool ParseProperty(std::string_view text, Margins& value);

Rect Deflate(const Rect& rect, const Margins& margins);
Rect Inflate(const Rect& rect, const Margins& margins);
Rect Translate(const Rect& rect, Vec2 offset);
/// A rectangle of `size` that shares its `alignment` point with `box`.
Rect AlignIn(const Rect& box, Vec2 size, Pivot alignment);
/// The upright rectangle round the transformed corners.
Rect TransformRect(const Rect& rect, const Mat4& transform);
/// Like `Rect::Union`, but an empty rectangle adds nothing.
Rect Enclose(const Rect& first, const Rect& second);

}  // namespace ombrix::ui
