#pragma once

#include <memory>

#include "host/scene/ref.h"

namespace ombrix {

class IAnimationObject;
class RenderObject;

/// The logical side of something that stands in the world.
class IGameUnit : public Object {
public:
    virtual void Init(u32 unitID) = 0;
    /// Binds a render object in place of the present one, which is destroyed. An empty handle only unbinds.
    virtual void InitRenderObject(Ref<RenderObject> renderObj) = 0;
    virtual void RemoveRenderObject() = 0;
    virtual void Destroy() = 0;

    virtual u32 gameUnitID() const = 0;
    /// 0 without a render object.
    virtual u32 renderObjectID() const = 0;

private:
    friend class GameUnitManager;
};

class IMoveableGameUnit {
public:
    /// World units a second.
    virtual float moveSpeed() const = 0;
    virtual void SetMoveSpeed(float speed) = 0;
    virtual float steerSpeed() const = 0;
    virtual void SetSteerSpeed(float speed) = 0;

protected:
    ~IMoveableGameUnit() = default;
};

/// A unit whose render object may be driven by an animator.
class IAnimationGameUnit {
public:
    /// Null when it is not.
    virtual std::shared_ptr<IAnimationObject> animator() const = 0;

    /// Without an animator the speed is 0 and cannot be set.
    float animatorSpeed() const;
    void SetAnimatorSpeed(float speed);

protected:
    ~IAnimationGameUnit() = default;
};

/// A unit with life values. They are only stored: nothing here keeps a current value below its maximum.
class ILifeGameUnit {
public:
    u64 curHP() const { return _curHP; }
    void SetCurHP(u64 value) { _curHP = value; }
    u32 curMP() const { return _curMP; }
    void SetCurMP(u32 value) { _curMP = value; }
    u32 curSP() const { return _curSP; }
    void SetCurSP(u32 value) { _curSP = value; }
    u64 maxHP() const { return _maxHP; }
    void SetMaxHP(u64 value) { _maxHP = value; }
    u32 maxMP() const { return _maxMP; }
    void SetMaxMP(u32 value) { _maxMP = value; }
    u32 maxSP() const { return _maxSP; }
    void SetMaxSP(u32 value) { _maxSP = value; }

protected:
    ~ILifeGameUnit() = default;

private:
    u64 _curHP = 0;
    u32 _curMP = 0;
    u32 _curSP = 0;
    u64 _maxHP = 0;
    u32 _maxMP = 0;
    u32 _maxSP = 0;
};

}  // namespace ombrix
