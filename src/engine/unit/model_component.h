#pragma once

#include "engine/core/engine_component.h"

namespace ombrix {

/// What a model's template says about the model.
class ModelComponent final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<ModelComponent> type);

    /// Of a preview, relative to its holder; 0 means 1.
    float showScale = 0;
    /// False for a model that faces backward along its own z axis.
    bool zForward = true;
    /// Lifts a preview; on a character, the height of the title while it rides.
    float offsetY = 0;
    /// Of a preview's particles; 0 leaves them as they are.
    float particleScale = 0;
    // What a spirit effect circles, on foot and mounted.
    Vec3 centerPos{};
    Vec3 mountCenterPos{};
};

/// The bones of a model that carry its parts. Any may be absent.
class BoneComponent final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<BoneComponent> type);

    Ref<Node> wingBone;
    Ref<Node> weaponBone;
    Ref<Node> mountBone;
};

/// Whether a model faces along its own z axis, as one without a `ModelComponent` does.
bool FacesForward(const Node& model);

}  // namespace ombrix
