/*
 * Turns contact phases into bits and hands a contact to `OnTrigger` only if its bit is in the
 * guard, which is filled at start.
 */
#include "engine/unit/trigger_component.h"

namespace ombrix {
namespace {

CollideType TypeOf(ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Enter: return CollideType::Enter;
        case ContactPhase::Stay: return CollideType::Stay;
        case ContactPhase::Exit: return CollideType::Exit;
    }
    // Has no bits, so it never passes `CheckTrigger`.
    return CollideType::None;
}

}  // namespace

OMBRIX_COMPONENT(ColliderComponent);
OMBRIX_COMPONENT(TriggerComponent);
OMBRIX_COMPONENT(BoundColliderBox);

u32 TriggerBase::CreateTriggerGuard(std::initializer_list<CollideType> types) {
    u32 guard = 0;
    // Enter and Exit give 1 | 4 = 5, which shares no bit with Stay (2).
    for (const CollideType type : types) guard |= ToNumber(type);
    return guard;
}

void TriggerBase::OnStarted() {
    // Runs first, so `SettingTriggerGuard` can rely on what it prepares.
    OnStart();
    InitTriggerGuard();
}

void TriggerBase::OnTrigger(CollideType, const Collide&) {
    throw std::logic_error("ColliderComponent::OnTrigger has no implementation");
}

void TriggerBase::PassOn(ContactPhase phase, const Collide& collide) {
    const CollideType type = TypeOf(phase);
    if (CheckTrigger(type)) OnTrigger(type, collide);
}

}  // namespace ombrix
