#pragma once

#include "engine/core/engine_component.h"

namespace ombrix {

/// Releases its object once that has been shown for `lifeTime` seconds.
class LifeTimeComponent final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<LifeTimeComponent> type);

    float lifeTime = 0;

private:
    void OnFrame() override;

    float _deltaTime = 0;
};

}  // namespace ombrix
