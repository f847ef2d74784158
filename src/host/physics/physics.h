#pragma once

#include <functional>
#include <limits>

#include "host/physics/collider.h"

namespace ombrix {

struct RaycastHit {
    /// The node of the collider, or of the widget, that was hit.
    Ref<Node> node;
    /// Empty for a widget.
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vec3 point;
    float distance = 0;
    Vec2 surfaceUv;
    Vec2 lightmapUv;
};

/// A contact between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> other;
    /// The middle of the overlap.
    Vec3 point;
};

enum class ContactPhase : u8 { Enter, Stay, Exit };

/// Mixed into a component on the node of a collider, or of its body, to hear of contacts in each fixed step. At `Exit`
/// the other collider may be gone.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// Both colliders are solid.
    virtual void OnCollision(ContactPhase, const Collision&) {}
    /// One of the two is a trigger.
    virtual void OnTriggerContact(ContactPhase, const Ref<Collider>& /*other*/) {}
};

/// Queries over the running colliders, and their contacts.
class Physics {
public:
    static constexpr LayerMask kDefaultLayers = ~MaskOf(kIgnoreRaycastLayer);
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    static inline bool raysHitTriggers = true;

    /// The nearest collider on the ray. Widgets that take touches count as colliders of the UI layer at z = 0.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kUnbounded,
                                             LayerMask layers = kDefaultLayers);
    /// The 2D collider at a world point; of several, the one with the least z.
    static Ref<Collider2D> OverlapPoint2D(Vec2 point, LayerMask layers = kDefaultLayers);

    /// For the host: how to find the top widget at a world point.
    static void SetWidgetPicker(std::function<Ref<Node>(Vec2 worldPoint)> picker);
    /// For the host, each fixed step: reports the contacts of colliders that have a body. Two spheres touch as
    /// spheres, all others as their world bounds.
    static void Step();
};

}  // namespace ombrix
