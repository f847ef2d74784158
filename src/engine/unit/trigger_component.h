#pragma once

#include <initializer_list>
#include <variant>

#include "engine/core/engine_component.h"
#include "host/physics/physics.h"

namespace ombrix {

/// The kinds of contact, as bits.
enum class CollideType : u32 { None = 0, Enter = 1, Stay = 2, Exit = 4 };

/// Passes the kinds of contact that a subclass asks for on to `OnTrigger`.
class TriggerBase : public OmbrixEngineComponent, public ContactListener {
public:
    /// The collision of a solid contact, or the other collider of a trigger contact.
    using Collide = std::variant<Collision, Ref<Collider>>;

    static u32 CreateTriggerGuard(std::initializer_list<CollideType> types);
    void InitTriggerGuard() { _triggerGuard = SettingTriggerGuard(); }
    bool CheckTrigger(CollideType type) const { return (_triggerGuard & ToNumber(type)) != 0; }

protected:
    TriggerBase() = default;

    /// The kinds to pass on; none unless overridden.
    virtual u32 SettingTriggerGuard() const { return 0; }
    virtual void OnStart() {}
    /// Throws: a subclass that lets a kind through must handle it.
    virtual void OnTrigger(CollideType type, const Collide& collide);

    void PassOn(ContactPhase phase, const Collide& collide);

private:
    void OnStarted() final;

    u32 _triggerGuard = 0;
};

/// Base of the components that react to contacts between solid bodies.
class ColliderComponent : public TriggerBase {
    void OnCollision(ContactPhase phase, const Collision& collision) final { PassOn(phase, collision); }
};

/// Base of the components that react to contacts with trigger volumes.
class TriggerComponent : public TriggerBase {
    void OnTriggerContact(ContactPhase phase, const Ref<Collider>& other) final { PassOn(phase, other); }
};

/// One contact, for keeping or handing on.
struct TriggerData {
    CollideType type = CollideType::None;
    std::optional<Collision> collision;
    Ref<Collider> collider;
    Ref<Node> other;
};

/// Tells whose collider its node is.
class BoundColliderBox final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<BoundColliderBox> type) { type.Link("owner", &BoundColliderBox::owner); }

    Ref<Node> owner;
};

}  // namespace ombrix
