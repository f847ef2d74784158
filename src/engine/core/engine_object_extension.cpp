#include "engine/core/engine_object_extension.h"

#include "engine/res/res_manager.h"
#include "host/scene/scene.h"

namespace ombrix::EngineObjectExtension {

void Destroy(const Ref<Node>& node, float seconds) {
    if (!node) return;
    if (seconds > 0) {
        node->DestroyAfter(seconds);
    } else {
        node->Destroy();
    }
}

void Destroy(const Ref<Component>& component, float seconds) {
    if (!component) return;
    const auto removeWhenDue = [component, due = Scene::Inst().time() + seconds] {
        if (Scene::Inst().time() < due) return true;
        component->Remove();
        return false;
    };
    if (removeWhenDue()) component->StartRoutine(removeWhenDue);
}

void DestroyImmediate(const Ref<Node>& node) {
    if (node) node->DestroyNow();
}

void DestroyImmediate(const Ref<Component>& component) {
    if (component) component->RemoveNow();
}

void DestroyRes(const Ref<Node>& node, bool immediate, float time) {
    ResManager::Inst().DestroyRes(node, immediate, time);
}

void DestroyRes(const std::shared_ptr<Asset>& asset) {
    ResManager::Inst().DestroyRes(asset);
}

}  // namespace ombrix::EngineObjectExtension
