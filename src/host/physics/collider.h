#pragma once

#include <optional>

#include "host/base/ray.h"
#include "host/render/mesh.h"
#include "host/scene/node.h"

namespace ombrix {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;
};

/// Where a ray meets a shape.
struct ShapeHit {
    /// In lengths of the ray's direction.
    float along = 0;
    Vec2 uv;
    Vec2 uv2;
};

/// Marks a node as moving: the colliders on and below it report contacts. Nothing is pushed apart.
class RigidBody final : public Component {
public:
    static constexpr bool kCopyOnClone = true;
    static void Describe(ClassBuilder<RigidBody> type);

    /// World units a second.
    Vec3 velocity{};

private:
    void OnFixedStep() override;
};

/// A solid shape or a trigger volume, in its node's space and on its node's layer.
class Collider : public Component {
public:
    static constexpr bool kCopyOnClone = true;
    static void Describe(ClassBuilder<Collider> type);

    bool isTrigger = false;

    /// The nearest body on or above the node.
    Ref<RigidBody> attachedBody() const { return node().GetInParents<RigidBody>(); }
    Bounds worldBounds() const;

    /// The first point of the surface that a ray in the node's space meets. A ray that starts inside meets none.
    virtual std::optional<ShapeHit> Intersect(const Ray& localRay) const = 0;
    virtual Bounds localBounds() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    static void Describe(ClassBuilder<BoxCollider> type);

    Vec3 center{};
    Vec3 size{1, 1, 1};

    std::optional<ShapeHit> Intersect(const Ray& localRay) const override;
    Bounds localBounds() const override { return {center - glm::abs(size) / 2.0f, center + glm::abs(size) / 2.0f}; }
};

class SphereCollider final : public Collider {
public:
    static void Describe(ClassBuilder<SphereCollider> type);

    Vec3 center{};
    float radius = 0.5f;

    std::optional<ShapeHit> Intersect(const Ray& localRay) const override;
    Bounds localBounds() const override { return {center - radius, center + radius}; }
};

/// A cylinder along the y axis with a half sphere on each end; `height` includes those.
class CapsuleCollider final : public Collider {
public:
    static void Describe(ClassBuilder<CapsuleCollider> type);

    Vec3 center{};
    float radius = 0.5f;
    float height = 1;

    std::optional<ShapeHit> Intersect(const Ray& localRay) const override;
    Bounds localBounds() const override;

private:
    float halfShaft() const { return std::max(height / 2 - radius, 0.0f); }
};

/// The only collider whose hits have texture coordinates.
class MeshCollider final : public Collider {
public:
    gfx::MeshPtr mesh = gfx::Mesh::UnitQuad();

    std::optional<ShapeHit> Intersect(const Ray& localRay) const override;
    Bounds localBounds() const override;
};

/// A rectangle in the x-y plane, found by `Physics::OverlapPoint2D` alone.
class Collider2D final : public Component {
public:
    static constexpr bool kCopyOnClone = true;
    static void Describe(ClassBuilder<Collider2D> type);

    Vec2 center{};
    Vec2 size{1, 1};

    bool Contains(Vec2 worldPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ombrix
