#pragma once

#include "host/base/types.h"

namespace ombrix {

/// A half line in the world. The direction may have any length.
struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + glm::normalize(direction) * distance; }
};

/// Bit n stands for layer n.
using LayerMask = i32;

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUiLayer = 5;
inline constexpr LayerMask kAllLayers = -1;

constexpr LayerMask MaskOf(int layer) {
    return static_cast<LayerMask>(1u << (static_cast<u32>(layer) % 32));
}

}  // namespace ombrix
