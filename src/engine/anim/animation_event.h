#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_component.h"
#include "engine/core/value.h"

namespace ombrix {

namespace gfx {
class Animator;
}
class OmbrixAnimationEvent;

OMBRIX_ENUM(OmbrixAnimEventParamType, u8, None, Int32, Float, String, Boolean);
OMBRIX_ENUM(OmbrixAnimEventConditionParamType, u8, Int, Float, Boolean);
OMBRIX_ENUM(OmbrixAnimEventConditionMode, u8, Equal, NotEqual, GreaterThan, LessThan, GreaterEqualThan, LessEqualThan);

/// `boundArgs` are those given with the callback.
using AnimationEventCallback = std::function<void(u32 eventNameHash, const Value& parameter, const Args& boundArgs)>;

/// Compares one parameter of the animator. Reals know only "greater" and "less", and bools only equality.
struct OmbrixAnimationEventConditionEntry {
    std::string conditionParam;
    OmbrixAnimEventConditionParamType conditionParamType{};
    OmbrixAnimEventConditionMode conditionMode{};
    float floatValue = 0;
    i32 intValue = 0;
    bool boolValue = false;
};

struct OmbrixAnimationEventCondition {
    std::vector<OmbrixAnimationEventConditionEntry> conditions;

    /// True when all entries hold. One that makes no sense does.
    bool Test(const gfx::Animator& animator) const;
};

/// Where an event comes from.
struct OmbrixAnimationEventContext {
    /// The id of the `IAnimationObject`.
    u32 controllerId = 0;
    i32 layer = 0;
    i32 stateHash = 0;
    i32 tagHash = 0;
    /// Valid while the event is being dispatched.
    const OmbrixAnimationEvent* current = nullptr;
};

/// A named moment within an animator's state.
class OmbrixAnimationEvent {
public:
    /// Of the event that is being dispatched.
    static inline OmbrixAnimationEventContext Context;
    static void SetCurrentContext(const OmbrixAnimationEvent& event);

    /// From 0 to 1 within one pass of the state.
    float normalizedTime = 0;
    /// Which of the four parameters it carries.
    OmbrixAnimEventParamType paramType = OmbrixAnimEventParamType::None;
    i32 intParam = 0;
    float floatParam = 0;
    std::string stringParam;
    bool boolParam = false;
    OmbrixAnimationEventCondition condition;
    /// Fires even when its state is left before it is reached.
    bool critical = false;
    bool isEnable = true;

    const std::string& eventName() const { return _eventName; }
    u32 eventNameHash() const { return _eventNameHash; }
    void SetEventName(std::string name);
    Value parameter() const;

    OmbrixAnimationEventContext context() const;
    void SetContext(const OmbrixAnimationEventContext& context) { _context = context; }

private:
    std::string _eventName;
    u32 _eventNameHash = 0;
    OmbrixAnimationEventContext _context;
};

/// The events of one state.
struct OmbrixAnimationEventData {
    i32 layer = 0;
    /// Of the state's full path, "Base Layer.Attack".
    i32 stateNameHash = 0;
    std::vector<OmbrixAnimationEvent> events;
};

/// Carries a model's events on a template below "Prefabs/AnimEvents/".
class OmbrixAnimationEventContainer final : public OmbrixEngineComponent {
public:
    static constexpr bool kCopyOnClone = true;

    std::vector<OmbrixAnimationEventData> data;
};

}  // namespace ombrix
