#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_object.h"
#include "engine/unit/game_unit_interfaces.h"
#include "host/scene/node.h"

namespace ombrix {

/// Unit ids by the object id of the node that shows the unit.
using GameObjectPool = std::unordered_map<u32, u32>;

/// A unit with at most one render object, and through that a node. Without a node it stands at the origin, cannot be
/// moved and has no components.
class GameUnitBase : public IGameUnit {
public:
    void Init(u32 unitID) override { _gameUnitID = unitID; }
    void InitRenderObject(Ref<RenderObject> renderObj) override;
    void RemoveRenderObject() override;
    void Destroy() override;

    void InitGameObjectPool(GameObjectPool* pool) { _pool = pool; }
    void AddToPool();
    void RemoveFromPool();

    u32 gameUnitID() const final { return _gameUnitID; }
    u32 renderObjectID() const final;
    const Ref<RenderObject>& renderObject() const { return _referRenderObj; }
    /// The node that shows the unit.
    const Ref<Node>& transform() const { return _referGameObj; }
    void SetRenderObjectName(std::string name);

    Vec3 position() const;
    void SetPosition(Vec3 position);
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);

    // These leave the y axis out.
    float GetHorizontalDistance(Vec3 point) const;
    Vec3 GetHorizontalDir(Vec3 point) const;
    /// Zero for a point straight above or below.
    Vec3 GetHorizontalNormalizedDir(Vec3 point) const;
    /// Negative for a point to the left.
    float GetXDistance(Vec3 point) const;

    template <class T>
    Ref<T> AddComponent() {
        return _referGameObj ? _referGameObj->Add<T>() : Ref<T>();
    }
    template <class T>
    Ref<T> GetComponent() const {
        return NodeAs<T>(_referGameObj);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return _referGameObj ? _referGameObj->GetAll<T>() : std::vector<Ref<T>>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _referGameObj ? _referGameObj->GetInParents<T>() : Ref<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        return _referGameObj ? _referGameObj->GetInChildren<T>() : Ref<T>();
    }

protected:
    GameUnitBase() = default;

    /// The render object's animator, if it is of the kind that has one.
    std::shared_ptr<IAnimationObject> BoundAnimator() const;

private:
    u32 _gameUnitID = 0;
    Ref<RenderObject> _referRenderObj;
    Ref<Node> _referGameObj;
    GameObjectPool* _pool = nullptr;
};

class StaticGameUnit : public GameUnitBase {};

class MoveableGameUnit : public GameUnitBase, public IMoveableGameUnit, public IAnimationGameUnit {
public:
    using ActionCallback = std::function<void(u32 action)>;

    float moveSpeed() const final { return _curMoveSpeed; }
    void SetMoveSpeed(float speed) final { _curMoveSpeed = speed; }
    float steerSpeed() const final { return _curSteerSpeed; }
    void SetSteerSpeed(float speed) final { _curSteerSpeed = speed; }
    std::shared_ptr<IAnimationObject> animator() const final { return BoundAnimator(); }

    // For a unit shown by a 2D frame animation; any other ignores them.
    u32 action() const { return _action; }
    void Play(u32 action, u32 dir, u32 times, ActionCallback onCompleted = {}, ActionCallback onLoop = {});
    void Stop(u32 frame);

private:
    float _curMoveSpeed = 0;
    float _curSteerSpeed = 0;
    u32 _action = 0;
};

class LifeGameUnit : public GameUnitBase, public ILifeGameUnit, public IAnimationGameUnit {
public:
    std::shared_ptr<IAnimationObject> animator() const final { return BoundAnimator(); }
};

class LifeMoveableGameUnit : public MoveableGameUnit, public ILifeGameUnit {};

}  // namespace ombrix
