/*
 * Decides whether an event's conditions hold for an animator and supplies what travels with the
 * event: one typed parameter and a context. Test hands each entry to Holds, which reads the named
 * animator parameter and picks the comparison by type. The current context is static and shared by
 * all events, so it describes one event at a time.
 */
#include "engine/anim/animation_event.h"

#include "engine/core/string_extension.h"
#include "host/render/animator.h"

namespace ombrix {
namespace {

using Mode = OmbrixAnimEventConditionMode;
using ParamType = OmbrixAnimEventConditionParamType;

bool CompareIntegers(i32 actual, Mode mode, i32 wanted) {
    switch (mode) {
        case Mode::Equal: return actual == wanted;
        case Mode::NotEqual: return actual != wanted;
        case Mode::GreaterThan: return actual > wanted;
        case Mode::LessThan: return actual < wanted;
        case Mode::GreaterEqualThan: return actual >= wanted;
        case Mode::LessEqualThan: return actual <= wanted;
    }
    return true;
}

bool CompareReals(float actual, Mode mode, float wanted) {
    if (mode == Mode::GreaterThan) return actual > wanted;
    if (mode == Mode::LessThan) return actual < wanted;
    // Other modes count as met: Equal against 0.5 passes whatever the actual value is.
    return true;
}

bool Holds(const OmbrixAnimationEventConditionEntry& entry, const gfx::Animator& animator) {
    const std::string& name = entry.conditionParam;
    if (name.empty()) return true;

    switch (entry.conditionParamType) {
        case ParamType::Int: return CompareIntegers(animator.GetInteger(name), entry.conditionMode, entry.intValue);
        case ParamType::Float: return CompareReals(animator.GetFloat(name), entry.conditionMode, entry.floatValue);
        // The mode is ignored here; an entry for "not set" is written with a boolValue of false.
        case ParamType::Boolean: return animator.GetBool(name) == entry.boolValue;
    }
    return true;
}

}  // namespace

OMBRIX_COMPONENT(OmbrixAnimationEventContainer);

bool OmbrixAnimationEventCondition::Test(const gfx::Animator& animator) const {
    // An empty list holds, so an event without conditions is never held back.
    return std::ranges::all_of(conditions, [&](const auto& entry) { return Holds(entry, animator); });
}

void OmbrixAnimationEvent::SetCurrentContext(const OmbrixAnimationEvent& event) {
    Context = event.context();
}

void OmbrixAnimationEvent::SetEventName(std::string name) {
    // The hash must be taken before the move empties the argument.
    _eventNameHash = StringExtension::GetHash(name);
    _eventName = std::move(name);
}

Value OmbrixAnimationEvent::parameter() const {
    switch (paramType) {
        case OmbrixAnimEventParamType::Int32: return intParam;
        case OmbrixAnimEventParamType::Float: return floatParam;
        case OmbrixAnimEventParamType::String: return stringParam;
        case OmbrixAnimEventParamType::Boolean: return boolParam;
        default: return {};
    }
}

OmbrixAnimationEventContext OmbrixAnimationEvent::context() const {
    OmbrixAnimationEventContext context = _context;
    // Points at this very object, so the event must neither move nor die while the returned
    // context is in use.
    context.current = this;
    return context;
}

}  // namespace ombrix
