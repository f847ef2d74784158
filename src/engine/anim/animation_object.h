/*
 * Puts a host animator behind an interface, so callers can hold and drive it without knowing the
 * concrete class. Parameter and state calls go straight to the animator, while event calls go to
 * the shared event manager under the object's id. Clip figures come from a configuration stored in
 * the object, so they can be asked for without the animator.
 */
#pragma once

#include "engine/anim/animation_config.h"
#include "engine/anim/animation_event.h"
#include "host/render/animator.h"

namespace ombrix {

/// How the engine reaches a model's animator.
class IAnimationObject {
public:
    /// A parameter or a state, by name or by hash.
    using Name = gfx::AnimatorName;

    // Virtual, so that deleting through an interface pointer also runs the destructor of the
    // implementing class.
    virtual ~IAnimationObject() = default;

    virtual u32 id() const = 0;
    /// Empty once the model is gone.
    virtual Ref<gfx::Animator> owner() const = 0;
    virtual float speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    // Replaces the whole configuration instead of merging, so clips found only in the earlier one
    // can no longer be looked up.
    virtual void SetAnimCfg(AnimationConfig animCfg) = 0;

    virtual void SetBool(Name name, bool value) = 0;
    virtual void SetFloat(Name name, float value) = 0;
    virtual void SetFloat(Name name, float value, float dampTime, float deltaTime) = 0;
    virtual void SetInteger(Name name, i32 value) = 0;
    virtual void SetTrigger(Name name) = 0;
    virtual void ResetTrigger(Name name) = 0;
    virtual bool GetBool(Name name) const = 0;
    virtual float GetFloat(Name name) const = 0;
    virtual i32 GetInteger(Name name) const = 0;
    virtual void Play(Name state) = 0;

    /// Hears the model's animation events, in place of an earlier callback.
    virtual void SetEvent(Owner thisObj, AnimationEventCallback callback, Args args) = 0;
    virtual void ForceDispatchEvent(u32 eventNameHash) = 0;
    virtual void ClearEvent() = 0;

    /// All zero for a clip that the clip table lacks.
    virtual AnimationData GetAnimationData(u32 hashName) const = 0;
};

class AnimationObject final : public IAnimationObject {
public:
    /// Throws `std::invalid_argument` without an animator.
    AnimationObject(u32 objID, Ref<gfx::Animator> owner);

    u32 id() const override { return _id; }
    Ref<gfx::Animator> owner() const override { return _owner; }
    // Reads through the reference, as the setters and getters below do, so the animator must still
    // exist. Test owner() first when the model may be gone.
    float speed() const override { return _owner->speed; }
    void SetSpeed(float speed) override { _owner->speed = speed; }
    void SetAnimCfg(AnimationConfig animCfg) override { _animCfg = std::move(animCfg); }

    void SetBool(Name name, bool value) override { _owner->SetBool(name, value); }
    void SetFloat(Name name, float value) override { _owner->SetFloat(name, value); }
    void SetFloat(Name name, float value, float dampTime, float deltaTime) override {
        _owner->SetFloat(name, value, dampTime, deltaTime);
    }
    void SetInteger(Name name, i32 value) override { _owner->SetInteger(name, value); }
    void SetTrigger(Name name) override { _owner->SetTrigger(name); }
    void ResetTrigger(Name name) override { _owner->ResetTrigger(name); }
    bool GetBool(Name name) const override { return _owner->GetBool(name); }
    float GetFloat(Name name) const override { return _owner->GetFloat(name); }
    i32 GetInteger(Name name) const override { return _owner->GetInteger(name); }
    void Play(Name state) override { _owner->Play(state); }

    void SetEvent(Owner thisObj, AnimationEventCallback callback, Args args) override;
    void ForceDispatchEvent(u32 eventNameHash) override;
    void ClearEvent() override;

    AnimationData GetAnimationData(u32 hashName) const override;

private:
    // Also the key handed to the event manager, so setting, forcing and clearing events must all
    // use the same value.
    u32 _id;
    Ref<gfx::Animator> _owner;
    // Default-built until SetAnimCfg supplies a table; GetAnimationData reads nothing else.
    AnimationConfig _animCfg;
};

}  // namespace ombrix
