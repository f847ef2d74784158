#include "engine/anim/animation_event_manager.h"

#include "host/base/numbers.h"
#include "host/scene/guarded.h"

namespace ombrix {
namespace {

using gfx::AnimatorStatus;

/// Just past 1, so that an event at the very end of a state fires.
constexpr float kPastEnd = 1.00001f;

/// A part of a state, in normalized time and without its end, whose events are due.
struct Stretch {
    AnimatorStatus state;
    float start = 0;
    float end = 0;
    bool criticalOnly = false;

    bool Covers(const OmbrixAnimationEvent& event) const {
        return event.normalizedTime >= start && event.normalizedTime < end && (event.critical || !criticalOnly);
    }
};

/// What a layer has played between two frames. Passes that were skipped whole do not count.
std::vector<Stretch> StretchesBetween(const AnimatorStatus& last, const AnimatorStatus& now) {
    const float lastPass = std::trunc(last.normalizedTime);
    const float nowPass = std::trunc(now.normalizedTime);
    const float from = last.normalizedTime - lastPass;
    const float to = now.normalizedTime - nowPass;

    if (last.pathHash != now.pathHash) {
        // Only a state that was cut off before its end has critical events to make up for.
        if (last.loop || lastPass >= 1) return {{now, 0, to}};
        return {{now, 0, to}, {last, from, kPastEnd, true}};
    }
    if (now.loop) {
        if (lastPass == nowPass) return {{now, from, to}};
        return {{now, from, kPastEnd}, {now, 0, to}};
    }
    if (lastPass != 0) return {};
    return {{now, Clamp01(from), nowPass >= 1 ? kPastEnd : Clamp01(now.normalizedTime)}};
}

}  // namespace

void OmbrixAnimationEventManager::AddEventObject(u32 animObjID, Ref<gfx::Animator> animator, Owner thisObj,
                                                 AnimationEventCallback callback, Args args) {
    if (!callback || !animator) return;
    _registerEventObjectDic[animObjID] = {animObjID, animator, thisObj, std::move(callback), std::move(args)};
}

void OmbrixAnimationEventManager::ForceDispatchEvent(u32 animObjID, u32 eventNameHash) const {
    Dispatch(animObjID, eventNameHash, {});
}

void OmbrixAnimationEventManager::AddEventData(u32 animObjID, const OmbrixAnimationEventContainer& dataContainer) {
    for (const OmbrixAnimationEventData& state : dataContainer.data) {
        _eventDataDic[{animObjID, state.layer, state.stateNameHash}] = state.events;
    }
}

void OmbrixAnimationEventManager::Update() {
    // A snapshot, since callbacks may add and remove registrations.
    for (const RegisterAnimationEventObject& listener : _registerEventObjectDic.Values()) {
        if (!listener.animator) {
            RemoveEventObject(listener.animObjID);
            continue;
        }
        for (const OmbrixAnimationEvent& event : CollectEvents(listener.animObjID, *listener.animator)) {
            OmbrixAnimationEvent::SetCurrentContext(event);
            Guarded("an animation event",
                    [&] { Dispatch(listener.animObjID, event.eventNameHash(), event.parameter()); });
            OmbrixAnimationEvent::Context.current = nullptr;
        }
    }
}

auto OmbrixAnimationEventManager::CollectEvents(u32 animObjID, const gfx::Animator& animator) -> Events {
    Events due;
    for (i32 layer = 0; layer < animator.layerCount(); ++layer) {
        const AnimatorStatus now = animator.GetStatus(layer);
        const AnimatorStatus last = std::exchange(_lastAnimInfoDic[animator.id()][layer], now);

        for (const Stretch& stretch : StretchesBetween(last, now)) {
            const auto events = _eventDataDic.find({animObjID, layer, stretch.state.pathHash});
            if (events == _eventDataDic.end()) continue;

            for (const OmbrixAnimationEvent& event : events->second) {
                if (!event.isEnable || !stretch.Covers(event) || !event.condition.Test(animator)) continue;
                due.emplace_back(event).SetContext({animObjID, layer, stretch.state.pathHash, stretch.state.tagHash});
            }
        }
    }
    return due;
}

void OmbrixAnimationEventManager::Dispatch(u32 animObjID, u32 eventNameHash, const Value& parameter) const {
    // A copy runs, since the callback may replace or remove its registration.
    if (const auto* listener = _registerEventObjectDic.Find(animObjID)) {
        RegisterAnimationEventObject(*listener).Dispatch(eventNameHash, parameter);
    }
}

}  // namespace ombrix
