#pragma once

#include <memory>

#include "host/scene/ref.h"

namespace ombrix {

class IAnimationObject;

/// Sorting orders of what is drawn in the world.
enum class RenderLayer : i32 {
    Canvas = 0,
    Background = 10,
    Sky = 100,
    Scene = 200,
    Skill = 500,
    GameUnit = 1000,
    UI = 10000,
};

/// One drawn thing of the world: a node, with its id in `RenderManager` and the id of the unit that it shows. The
/// manager owns it; hold it by `Ref`.
class RenderObject : public Object {
public:
    void Init(u32 objID, Ref<Node> obj);
    /// Releases the node. The manager calls this; others call `RenderManager::RemoveRenderObject`.
    virtual void Destroy();

    /// 0 once destroyed.
    u32 id() const { return _id; }
    u32 gameUnitID() const { return _gameUnitID; }
    void SetGameUnitID(u32 gameUnitID) { _gameUnitID = gameUnitID; }
    const Ref<Node>& referGameObj() const { return _referGameObj; }

private:
    friend class RenderManager;

    u32 _id = 0;
    u32 _gameUnitID = 0;
    Ref<Node> _referGameObj;
};

/// A copy of an object template: a model or an effect.
class RenderStaticObject final : public RenderObject {};

/// A copy of an object template that is driven through an animator.
class RenderAnimationObject final : public RenderObject {
public:
    void SetAnimationObj(std::shared_ptr<IAnimationObject> obj) { _animtionObj = std::move(obj); }
    const std::shared_ptr<IAnimationObject>& animator() const { return _animtionObj; }

private:
    std::shared_ptr<IAnimationObject> _animtionObj;
};

}  // namespace ombrix
