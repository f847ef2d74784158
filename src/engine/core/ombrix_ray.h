#pragma once

#include "host/physics/physics.h"

namespace ombrix {

/// Casts one ray into the physics scene and reports one property of the nearest hit.
///
///     OmbrixRay::RaycastSceneObject(ray);
///     OmbrixRay::RaycastPoint({start, direction, 500, MaskOf(layer)}, point);
class OmbrixRay {
public:
    /// What to cast: a ray, or a start and a direction (not an end point), then how far and against which layers.
    struct Cast {
        Cast(const Ray& ray, float distance = Physics::kUnbounded, LayerMask layers = Physics::kDefaultLayers)
            : ray(ray), distance(distance), layers(layers) {}
        Cast(Vec3 start, Vec3 direction, float distance = Physics::kUnbounded,
             LayerMask layers = Physics::kDefaultLayers)
            : Cast(Ray{start, direction}, distance, layers) {}

        Ray ray;
        float distance;
        LayerMask layers;
    };

    /// The node of the collider's body or, without a body, of the collider. Empty on a miss.
    static Ref<Node> RaycastSceneObject(const Cast& cast);
    /// The same, a node being its own transform.
    static Ref<Node> RaycastTransform(const Cast& cast) { return RaycastSceneObject(cast); }
    static Ref<RigidBody> RaycastPhysicsBody(const Cast& cast);

    // On a miss these answer false and set their result to zero.
    static bool RaycastPoint(const Cast& cast, Vec3& point);
    static bool RaycastTextureCoord(const Cast& cast, Vec2& coord);
    static bool RaycastTextureCoord2(const Cast& cast, Vec2& coord);
};

}  // namespace ombrix
