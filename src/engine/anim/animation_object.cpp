/*
 * Connects one animator to the shared event manager and to its own clip table. Event calls are
 * passed on under the object's id, and clip figures are looked up by hash in the stored
 * configuration.
 */
#include "engine/anim/animation_object.h"

#include "engine/anim/animation_event_manager.h"

namespace ombrix {

AnimationObject::AnimationObject(u32 objID, Ref<gfx::Animator> owner) : _id(objID), _owner(owner) {
    // Rejecting an empty animator here lets the forwarding methods use it without a test of their
    // own.
    if (!owner) throw std::invalid_argument("Ombrix Engine: Animation object constructor param render object is null.");
}

void AnimationObject::SetEvent(Owner thisObj, AnimationEventCallback callback, Args args) {
    OmbrixAnimationEventManager::Inst().AddEventObject(_id, _owner, thisObj, std::move(callback), std::move(args));
}

void AnimationObject::ForceDispatchEvent(u32 eventNameHash) {
    OmbrixAnimationEventManager::Inst().ForceDispatchEvent(_id, eventNameHash);
}

void AnimationObject::ClearEvent() {
    OmbrixAnimationEventManager::Inst().RemoveEventObject(_id);
}

AnimationData AnimationObject::GetAnimationData(u32 hashName) const {
    const auto found = _animCfg.clips.find(hashName);
    if (found == _animCfg.clips.end()) return {};

    const AnimationClipConfig& clip = found->second;
    return {
        .totalTime = clip.time, .totalDistance = clip.distance, .moveDirection = static_cast<float>(clip.direction)};
}

}  // namespace ombrix
