/*
 * Creates nodes, wraps them in render objects and keeps those in a map that holds them alive until
 * they are removed by id. Callers get handles, while the map has the ownership. Removal takes the
 * object out of the map, destroys it, and delays only the freeing of its memory. Timed turns live
 * in a second map by node id, and `Update` has to run each frame to advance them.
 */
#include "engine/render/render_manager.h"

#include "engine/anim/animation_manager.h"
#include "engine/core/guid.h"
#include "engine/core/late_call.h"
#include "engine/render/render_animation_2d_object.h"
#include "engine/render/render_terrain_2d_object.h"
#include "engine/res/res_manager.h"
#include "host/scene/node.h"

namespace ombrix {
namespace {

constexpr const char* kObject2DName = "RenderObject2D";

Ref<Node> CopyTemplate(std::string_view path) {
    return ResManager::Inst().LoadRes<Node>(ResType::Prefab, path, true);
}

}  // namespace

template <class T>
Ref<T> RenderManager::Register(Ref<Node> obj) {
    const auto renderObj = std::make_shared<T>();
    // The id is set first, because the next line uses it as the key.
    renderObj->Init(OmbrixGUID<RenderManager>::Build(), obj);
    _renderObjDic.emplace(renderObj->id(), renderObj);
    return *renderObj;
}

Ref<RenderStaticObject> RenderManager::CreateRenderStaticObject(std::string_view path) {
    const Ref<Node> copy = CopyTemplate(path);
    return copy ? Register<RenderStaticObject>(copy) : nullptr;
}

Ref<RenderAnimationObject> RenderManager::CreateRenderAnimationObject(std::string_view fullPath) {
    const Ref<Node> copy = CopyTemplate(fullPath);
    if (!copy) return {};

    const Ref<RenderAnimationObject> renderObj = Register<RenderAnimationObject>(copy);
    const auto animator = AnimationManager::Inst().CreateAnimationObejct(fullPath, copy);
    if (!animator) {
        // The object is registered by now, so removing it also destroys the copied node.
        RemoveRenderObject(renderObj);
        return {};
    }
    renderObj->SetAnimationObj(animator);
    AnimationManager::Inst().AddAnimationObject(animator);
    return renderObj;
}

Ref<RenderTerrain2DObject> RenderManager::CreateRenderTerrain2DObject() {
    return Register<RenderTerrain2DObject>(Node::Create(kObject2DName));
}

Ref<RenderAnimation2DObject> RenderManager::CreateRenderAnimation2DObject(std::string_view path, i32 layer,
                                                                          bool isEffect) {
    const Ref<RenderAnimation2DObject> renderObj = Register<RenderAnimation2DObject>(Node::Create(kObject2DName));
    // The result is dropped: when the frames are missing the caller still gets an object, and a
    // later `Play` tries the load again.
    renderObj->InitAnimation(path, false, layer, isEffect);
    return renderObj;
}

Ref<RenderAnimation2DObject> RenderManager::CreateRenderAnimation2DObject(Ref<Node> obj) {
    if (!obj) return {};
    obj->SetName(kObject2DName);
    return Register<RenderAnimation2DObject>(obj);
}

void RenderManager::RemoveRenderObject(u32 id) {
    // Taken out of the map before it is destroyed, so a nested removal of the same id finds
    // nothing, and the removal of its parts can change the map freely.
    const auto entry = _renderObjDic.extract(id);
    if (!entry) return;

    const std::shared_ptr<RenderObject>& renderObj = entry.mapped();
    renderObj->Destroy();
    renderObj->Expire();
    // An animation's completion may be what removes it, so its storage has to outlast this call.
    OmbrixLateCall::Call([renderObj] {});
}

void RenderManager::RemoveRenderObject(Ref<RenderObject> obj) {
    if (obj) RemoveRenderObject(obj->id());
}

void RenderManager::TransformRotation(Ref<Node> transform, float angle, float time, Vec3 axis) {
    // The time is a divisor later on, so 0 is turned away here.
    if (time == 0 || angle == 0 || !transform) return;

    TransformData& turn = _transDataDic.try_emplace(transform.id(), transform).first->second;
    // The elapsed time restarts but the node keeps its pose: a 90-degree turn replaced halfway by
    // one of 30 about the same axis ends at 75.
    turn.Clear();
    turn.SetRotationAngle(angle);
    turn.SetRotationTime(time);
    turn.SetRotationAxis(axis);
}

void RenderManager::Update() {
    for (auto turn = _transDataDic.begin(); turn != _transDataDic.end();) {
        // `erase` yields the next entry, so the walk goes on past a finished turn.
        turn = turn->second.Update() ? _transDataDic.erase(turn) : std::next(turn);
    }
}

}  // namespace ombrix
