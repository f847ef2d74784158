/*
 * Answers each query with a cast of its own and picks one property out of the optional nearest
 * hit. Nothing is kept between calls, so asking for two properties of the same ray casts it twice.
 */
#include "engine/core/ombrix_ray.h"

namespace ombrix {
namespace {

std::optional<RaycastHit> NearestHit(const OmbrixRay::Cast& cast) {
    return Physics::Raycast(cast.ray, cast.distance, cast.layers);
}

// The member pointer selects the property. A miss stores `T()`, so the caller's old value does not
// survive.
template <class T>
bool ReadHit(const OmbrixRay::Cast& cast, T RaycastHit::*property, T& result) {
    const auto hit = NearestHit(cast);
    result = hit ? (*hit).*property : T();
    return hit.has_value();
}

}  // namespace

Ref<Node> OmbrixRay::RaycastSceneObject(const Cast& cast) {
    const auto hit = NearestHit(cast);
    if (!hit) return {};
    return hit->body ? hit->body.node() : hit->node;
}

Ref<RigidBody> OmbrixRay::RaycastPhysicsBody(const Cast& cast) {
    const auto hit = NearestHit(cast);
    return hit ? hit->body : nullptr;
}

bool OmbrixRay::RaycastPoint(const Cast& cast, Vec3& point) {
    return ReadHit(cast, &RaycastHit::point, point);
}

bool OmbrixRay::RaycastTextureCoord(const Cast& cast, Vec2& coord) {
    return ReadHit(cast, &RaycastHit::surfaceUv, coord);
}

bool OmbrixRay::RaycastTextureCoord2(const Cast& cast, Vec2& coord) {
    return ReadHit(cast, &RaycastHit::lightmapUv, coord);
}

}  // namespace ombrix
