/*
 * Intersects rays with boxes, spheres, capsules and meshes, tests points against flat rectangles,
 * and moves bodies by their velocity. The ray tests work in the collider's local space and report
 * distance as a multiple of the ray direction, which need not have length 1. Box, sphere and
 * capsule report only the point of entry, so a ray that starts inside one misses it. Enabled
 * colliders are listed in a roster, one for the 3D shapes and one for the 2D ones.
 */
#include "host/physics/collider.h"

#include "host/scene/roster.h"
#include "host/scene/scene.h"

namespace ombrix {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Inside out on purpose: the first point enclosed becomes both corners, with no special case for
// it.
const Bounds kNoBounds{Vec3(kInfinity), Vec3(-kInfinity)};

void Enclose(Bounds& bounds, const Vec3& point) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

/// The distance along the ray, and the weights of `b` and `c` at the point met.
std::optional<Vec3> IntersectTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    // Solves origin + t * direction = a + v * (b - a) + w * (c - a) for t, v and w, with the
    // unknowns moved to one side. The sign of the determinant is not looked at, so both faces of a
    // triangle can be hit.
    const glm::mat3 edges(-ray.direction, b - a, c - a);
    // A zero determinant means that the ray is parallel to the triangle or the triangle has no
    // area, and the matrix has no inverse.
    if (glm::determinant(edges) == 0) return std::nullopt;

    const Vec3 solution = glm::inverse(edges) * (ray.origin - a);
    const bool inside = solution.x >= 0 && solution.y >= 0 && solution.z >= 0 && solution.y + solution.z <= 1;
    return inside ? std::optional(solution) : std::nullopt;
}

}  // namespace

OMBRIX_COMPONENT(RigidBody);
OMBRIX_COMPONENT(BoxCollider);
OMBRIX_COMPONENT(SphereCollider);
OMBRIX_COMPONENT(CapsuleCollider);
OMBRIX_COMPONENT(MeshCollider);
OMBRIX_COMPONENT(Collider2D);

void RigidBody::Describe(ClassBuilder<RigidBody> type) {
    type.Property("velocity", &RigidBody::velocity);
}

void RigidBody::OnFixedStep() {
    if (velocity != Vec3()) node().SetPosition(node().position() + velocity * Scene::Inst().deltaTime());
}

void Collider::Describe(ClassBuilder<Collider> type) {
    type.Property("isTrigger", &Collider::isTrigger);
}

Bounds Collider::worldBounds() const {
    const Bounds local = localBounds();
    Bounds world = kNoBounds;
    // Each bit of the number picks the near or far side of one axis: corner 5 is binary 101, so
    // far x, near y, far z. All eight are needed because a rotation can make any of them the
    // outermost; the result may be larger than the turned box itself.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::bvec3 far((corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0);
        Enclose(world, node().ToWorld(glm::mix(local.min, local.max, far)));
    }
    return world;
}

void Collider::OnEnable() {
    Roster<Collider>::Enter(*this);
}

void Collider::OnDisable() {
    Roster<Collider>::Leave(*this);
}

void BoxCollider::Describe(ClassBuilder<BoxCollider> type) {
    Collider::Describe(type);
    type.Property("center", &BoxCollider::center).Property("size", &BoxCollider::size);
}

std::optional<ShapeHit> BoxCollider::Intersect(const Ray& localRay) const {
    const Bounds box = localBounds();
    float enters = -kInfinity;
    float leaves = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - localRay.origin[axis];
        const float toMax = box.max[axis] - localRay.origin[axis];
        const float pace = localRay.direction[axis];
        // Along this axis the ray never moves, so it must already lie between the two faces.
        // Dividing by the zero pace could also give NaN.
        if (pace == 0) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        // The ray is inside the box while it is between all three pairs of faces: from the latest
        // entry to the earliest exit. For faces at -1 and 1, an origin of -5 and a pace of 2, this
        // axis gives 2 and 3. The inner min and max handle a negative pace, which meets the far
        // face first.
        enters = std::max(enters, std::min(toMin / pace, toMax / pace));
        leaves = std::min(leaves, std::max(toMin / pace, toMax / pace));
    }
    return enters >= 0 && enters <= leaves ? std::optional(ShapeHit{enters}) : std::nullopt;
}

void SphereCollider::Describe(ClassBuilder<SphereCollider> type) {
    Collider::Describe(type);
    type.Property("center", &SphereCollider::center).Property("radius", &SphereCollider::radius);
}

namespace {

std::optional<ShapeHit> IntersectSphere(const Ray& ray, Vec3 center, float radius) {
    const Vec3 toCenter = center - ray.origin;
    const float paceSquared = glm::dot(ray.direction, ray.direction);
    // Dividing by the squared length makes this a multiple of the direction. With the centre 5
    // ahead, a direction of length 2 and radius 1, closest is 10 / 4 = 2.5 and the entry is 2.5 -
    // 0.5 = 2, which is 4 units away.
    const float closest = glm::dot(toCenter, ray.direction) / paceSquared;
    const Vec3 miss = toCenter - ray.direction * closest;
    const float chordSquared = radius * radius - glm::dot(miss, miss);
    if (chordSquared < 0) return std::nullopt;

    const float enters = closest - std::sqrt(chordSquared / paceSquared);
    // NaN fails this comparison too. A zero direction leads to 0 / 0 above and so counts as a
    // miss, which CapsuleCollider relies on for rays parallel to its shaft.
    return enters >= 0 ? std::optional(ShapeHit{enters}) : std::nullopt;
}

}  // namespace

std::optional<ShapeHit> SphereCollider::Intersect(const Ray& localRay) const {
    return IntersectSphere(localRay, center, radius);
}

void CapsuleCollider::Describe(ClassBuilder<CapsuleCollider> type) {
    Collider::Describe(type);
    type.Property("center", &CapsuleCollider::center)
        .Property("radius", &CapsuleCollider::radius)
        .Property("height", &CapsuleCollider::height);
}

std::optional<ShapeHit> CapsuleCollider::Intersect(const Ray& localRay) const {
    // A capsule is a sphere swept along its shaft. The one to test is at the height where the ray enters the endless
    // cylinder, which from above is a circle, or else at the height where the ray starts.
    const Vec3 level(1, 0, 1);
    const auto side = IntersectSphere({localRay.origin * level, localRay.direction * level}, center * level, radius);
    // Flattening removed only y, so the distance found from above also holds for the full ray.
    const float y = localRay.origin.y + (side ? localRay.direction.y * side->along : 0);
    const float onShaft = glm::clamp(y, center.y - halfShaft(), center.y + halfShaft());
    // A hit level with the shaft lies on the round side and is final. Otherwise the sphere at the
    // clamped height decides: for a half shaft of 1 and radius 0.5 around 0, a ray straight down
    // from y = 5 tests the sphere at y = 1 and meets it at 1.5.
    if (side && onShaft == y) return side;
    return IntersectSphere(localRay, {center.x, onShaft, center.z}, radius);
}

Bounds CapsuleCollider::localBounds() const {
    const Vec3 reach(radius, halfShaft() + radius, radius);
    return {center - reach, center + reach};
}

std::optional<ShapeHit> MeshCollider::Intersect(const Ray& localRay) const {
    if (!mesh) return std::nullopt;

    std::optional<ShapeHit> nearest;
    mesh->ForEachTriangle([&](int a, int b, int c) {
        const auto met = IntersectTriangle(localRay, mesh->vertices[a], mesh->vertices[b], mesh->vertices[c]);
        // Triangles come in no order of distance, so all are tested and the nearest is kept; at
        // equal distance the earlier one stays.
        if (!met || (nearest && nearest->along <= met->x)) return;

        const auto blend = [&](const std::vector<Vec2>& uv) {
            // The three weights add up to 1, so `a` gets what `b` and `c` leave. ValueAt gives
            // zero for a vertex without coordinates, so a mesh may lack either set.
            return ValueAt(uv, a) * (1 - met->y - met->z) + ValueAt(uv, b) * met->y + ValueAt(uv, c) * met->z;
        };
        nearest = ShapeHit{met->x, blend(mesh->uv), blend(mesh->uv2)};
    });
    return nearest;
}

Bounds MeshCollider::localBounds() const {
    // Without this exit, a mesh with no vertices would return the inverted, infinite kNoBounds.
    if (!mesh || mesh->vertices.empty()) return {};

    Bounds bounds = kNoBounds;
    for (const Vec3& vertex : mesh->vertices) Enclose(bounds, vertex);
    return bounds;
}

void Collider2D::Describe(ClassBuilder<Collider2D> type) {
    type.Property("center", &Collider2D::center).Property("size", &Collider2D::size);
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    // The point takes the node's own depth, so that it lies in the collider's plane before it is
    // turned into local space.
    const Vec2 local = node().ToLocal({worldPoint, node().position().z});
    // The lower edges count as inside and the upper ones do not: with size 2 around 0, -1 is in
    // and 1 is out.
    return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f).Contains(local);
}

void Collider2D::OnEnable() {
    Roster<Collider2D>::Enter(*this);
}

void Collider2D::OnDisable() {
    Roster<Collider2D>::Leave(*this);
}

}  // namespace ombrix
