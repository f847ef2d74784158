#pragma once

#include "engine/core/engine_component.h"

namespace ombrix {

/// How a model stands, and how it is shown in a panel. Set by the model's template.
class ModelComponent : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<ModelComponent> type);

    /// The scale of a preview relative to its holder; 0 means 1.
    float showScale = 0;
    /// False when the model faces backwards and must be turned round.
    bool zForward = true;
    float offsetY = 0;
    /// The particle size factor of a preview; 0 leaves the sizes alone.
    float particleScale = 0;
    Vec3 centerPos;
    Vec3 mountCenterPos;
};

/// Where a model carries its parts. Any of the bones may be missing.
class BoneComponent : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<BoneComponent> type);

    Ref<Node> wingBone;
    Ref<Node> weaponBone;
    Ref<Node> mountBone;
};

}  // namespace ombrix
