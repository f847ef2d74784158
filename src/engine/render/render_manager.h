#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/singleton.h"
#include "engine/render/render_object.h"
#include "engine/render/transform_data.h"

namespace ombrix {

class RenderAnimation2DObject;
class RenderTerrain2DObject;

/// Makes the render objects, owns them by id, and runs timed rotations.
class RenderManager : public OmbrixSingleton<RenderManager> {
public:
    /// A copy of the object template at `path`; empty when there is none.
    Ref<RenderStaticObject> CreateRenderStaticObject(std::string_view path);
    /// Empty also when the template carries no animator.
    Ref<RenderAnimationObject> CreateRenderAnimationObject(std::string_view fullPath);
    Ref<RenderTerrain2DObject> CreateRenderTerrain2DObject();
    Ref<RenderAnimation2DObject> CreateRenderAnimation2DObject(std::string_view path, i32 layer, bool isEffect);
    /// Wraps an existing node and loads no animation.
    Ref<RenderAnimation2DObject> CreateRenderAnimation2DObject(Ref<Node> obj);

    /// Empty for an unknown id or another kind of object.
    template <class T = RenderObject>
    Ref<T> GetRenderObject(u32 id) const {
        const auto found = _renderObjDic.find(id);
        return found != _renderObjDic.end() ? dynamic_cast<T*>(found->second.get()) : nullptr;
    }
    u32 GetRenderObjectCount() const { return static_cast<u32>(_renderObjDic.size()); }

    /// Destroys the object and empties the handles to it. Its storage lasts until the next frame.
    void RemoveRenderObject(u32 id);
    void RemoveRenderObject(Ref<RenderObject> obj);

    /// Turns a node about one of its own axes by `angle` degrees over `time` seconds, in place of a turn under way.
    void TransformRotation(Ref<Node> transform, float angle, float time, Vec3 axis);

    void Update();
    void LateUpdate() {}

private:
    template <class T>
    Ref<T> Register(Ref<Node> obj);

    std::unordered_map<u32, std::shared_ptr<RenderObject>> _renderObjDic;
    std::map<u32, TransformData> _transDataDic;
};

}  // namespace ombrix
