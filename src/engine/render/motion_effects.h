#pragma once

#include "engine/core/engine_component.h"

namespace ombrix {

/// Spins its node about one of the node's own axes.
class OmbrixRotation final : public Component {
public:
    static void Describe(ClassBuilder<OmbrixRotation> type);

    /// Degrees a second.
    float speed = 10;
    Vec3 axis{0, 1, 0};

private:
    void OnFrame() override;
};

/// Scrolls the main texture of its node's renderer: upwards, or to the right.
class OmbrixUvControl final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<OmbrixUvControl> type);

    bool right = false;
    /// Whole textures a second.
    float scrollSpeed = 1;

private:
    void OnFrame() override;
};

}  // namespace ombrix
