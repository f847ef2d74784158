/*
 * Answers ray and point queries by walking the rosters of colliders, and turns overlaps into
 * contact reports. A ray is tried on the widget plane and on each collider that the layers and the
 * trigger setting admit, and the least distance wins. `Step` finds the contacts anew and compares
 * them with `contacts`, the list kept from the step before: that comparison alone decides between
 * Enter, Stay and Exit.
 */
#include "host/physics/physics.h"

#include "host/scene/guarded.h"
#include "host/scene/roster.h"

namespace ombrix {
namespace {

struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point;
    bool isTrigger = false;

    // Only the ordered pair counts: the point may move and the trigger flag may flip while the
    // contact remains the same one. (4, 9) and (9, 4) differ, so `FindContacts` has to order a
    // pair the same way in each step.
    bool operator==(const Contact& other) const {
        return first.id() == other.first.id() && second.id() == other.second.id();
    }
};

std::function<Ref<Node>(Vec2)> widgetPicker;
std::vector<Contact> contacts;

bool IsIn(LayerMask layers, const Node& node) {
    return (layers & MaskOf(node.layer())) != 0;
}

/// The ray's direction has length 1, so distances along it carry over from the collider's space.
std::optional<RaycastHit> CastAt(const Ref<Collider>& collider, const Ray& ray) {
    const Mat4& toWorld = collider->node().worldMatrix();
    if (glm::determinant(toWorld) == 0) return std::nullopt;

    const Mat4 toLocal = glm::inverse(toWorld);
    // The local direction must not be normalised. Under a node of scale 2 it is 0.5 long, so a
    // surface 6 world units away is 3 local units away and `along` is still 6. Its fourth
    // component of 0 keeps the node's position out of it.
    const auto met = collider->Intersect({toLocal * Vec4(ray.origin, 1), toLocal * Vec4(ray.direction, 0)});
    if (!met) return std::nullopt;
    return RaycastHit{collider.node(), collider, collider->attachedBody(), ray.PointAt(met->along), met->along,
                      met->uv,         met->uv2};
}

std::optional<RaycastHit> CastAtWidgets(const Ray& ray) {
    if (!widgetPicker || ray.direction.z == 0) return std::nullopt;

    // Solves origin.z + distance * direction.z = 0: from z = -10 with a direction z of 0.5 that is
    // 20. A negative result lies behind the origin and is a miss.
    const float distance = -ray.origin.z / ray.direction.z;
    const Ref<Node> widget = distance >= 0 ? widgetPicker(ray.PointAt(distance)) : nullptr;
    if (!widget) return std::nullopt;
    return RaycastHit{.node = widget, .point = ray.PointAt(distance), .distance = distance};
}

std::optional<Vec3> Overlap(const Ref<Collider>& a, const Ref<Collider>& b) {
    const Bounds first = a->worldBounds();
    const Bounds second = b->worldBounds();
    const Bounds shared{glm::max(first.min, second.min), glm::min(first.max, second.max)};
    if (glm::any(glm::greaterThan(shared.min, shared.max))) return std::nullopt;

    const Ref<SphereCollider> ballA = a.As<SphereCollider>();
    const Ref<SphereCollider> ballB = b.As<SphereCollider>();
    // Boxes can meet at their corners where the balls do not: with radius 1 and centers (0, 0, 0)
    // and (1.5, 1.5, 0) the boxes overlap, but the centers are 2.12 apart.
    if (ballA && ballB) {
        const auto radius = [](const SphereCollider& ball) {
            return ball.radius * std::abs(ball.node().worldScale().x);
        };
        const float apart = glm::distance(a->node().ToWorld(ballA->center), b->node().ToWorld(ballB->center));
        if (apart > radius(*ballA) + radius(*ballB)) return std::nullopt;
    }
    return (shared.min + shared.max) / 2.0f;
}

std::vector<Contact> FindContacts() {
    std::vector<Contact> found;
    for (const Ref<Collider>& moving : Roster<Collider>::all()) {
        const Ref<RigidBody> body = moving->attachedBody();
        if (!body) continue;

        for (const Ref<Collider>& other : Roster<Collider>::all()) {
            const Ref<RigidBody> otherBody = other->attachedBody();
            // Two colliders with different bodies come up in both orders; the lesser id goes
            // first, so 4 and 9 give (4, 9) alone. A collider without a body is never `moving`, so
            // its pair comes up once and is kept whatever the ids.
            const bool metTheOtherWayRound = otherBody && other.id() < moving.id();
            if (otherBody == body || metTheOtherWayRound) continue;
            if (const auto point = Overlap(moving, other)) {
                found.push_back({moving, other, *point, moving->isTrigger || other->isTrigger});
            }
        }
    }
    return found;
}

void NotifyNode(const Ref<Node>& node, const Ref<Collider>& other, const Contact& contact, ContactPhase phase) {
    if (!node) return;

    for (const Ref<Component>& component : node->GetAll<Component>()) {
        auto* listener = dynamic_cast<ContactListener*>(component.get());
        if (!listener || !component->running()) continue;
        Guarded("a contact", [&] {
            contact.isTrigger ? listener->OnTriggerContact(phase, other)
                              : listener->OnCollision(phase, {other, contact.point});
        });
    }
}

void Notify(const Contact& contact, ContactPhase phase) {
    for (const auto& [own, other] : {std::pair(contact.first, contact.second), {contact.second, contact.first}}) {
        // At `Exit` the contact dates from the step before and this collider may be gone; the
        // other side is still told.
        if (!own) continue;
        const Ref<Node> node = own.node();
        const Ref<Node> bodyNode = own->attachedBody().node();
        NotifyNode(node, other, contact, phase);
        // A body on the collider's own node would otherwise hear of the contact twice.
        if (bodyNode != node) NotifyNode(bodyNode, other, contact, phase);
    }
}

bool Has(const std::vector<Contact>& list, const Contact& contact) {
    return std::ranges::find(list, contact) != list.end();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask layers) {
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(glm::length(ray.direction) > 0)) return std::nullopt;

    std::optional<RaycastHit> nearest;
    const auto consider = [&](const std::optional<RaycastHit>& hit) {
        // The limit is inclusive. On a tie the first one considered stays, so a widget, asked
        // before the colliders, wins.
        if (hit && hit->distance <= distance && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    };

    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    if ((layers & MaskOf(kUiLayer)) != 0) consider(CastAtWidgets(unit));
    for (const Ref<Collider>& collider : Roster<Collider>::all()) {
        if (collider->isTrigger && !raysHitTriggers) continue;
        if (IsIn(layers, collider->node())) consider(CastAt(collider, unit));
    }
    return nearest;
}

Ref<Collider2D> Physics::OverlapPoint2D(Vec2 point, LayerMask layers) {
    Ref<Collider2D> nearest;
    for (const Ref<Collider2D>& collider : Roster<Collider2D>::all()) {
        if (!IsIn(layers, collider->node()) || !collider->Contains(point)) continue;
        if (!nearest || collider->node().position().z < nearest->node().position().z) nearest = collider;
    }
    return nearest;
}

void Physics::SetWidgetPicker(std::function<Ref<Node>(Vec2)> picker) {
    widgetPicker = std::move(picker);
}

void Physics::Step() {
    // With A-B and A-C before and A-C and A-D now, A-C gets `Stay`, A-D `Enter`, and A-B `Exit`
    // last. Listeners run while `contacts` is being walked, so calling `Step` from one would
    // replace the list under the loop.
    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    for (const Contact& contact : contacts) {
        Notify(contact, Has(before, contact) ? ContactPhase::Stay : ContactPhase::Enter);
    }
    for (const Contact& contact : before) {
        if (!Has(contacts, contact)) Notify(contact, ContactPhase::Exit);
    }
}

}  // namespace ombrix
