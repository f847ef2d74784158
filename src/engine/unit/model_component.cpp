/*
 * Registers both components and names their fields for the engine, plain values as properties and
 * node references as links, so a new field needs its own entry here.
 */
#include "engine/unit/model_component.h"

namespace ombrix {

OMBRIX_COMPONENT(ModelComponent);
OMBRIX_COMPONENT(BoneComponent);

void ModelComponent::Describe(ClassBuilder<ModelComponent> type) {
    type.Property("showScale", &ModelComponent::showScale)
        .Property("zForward", &ModelComponent::zForward)
        .Property("offsetY", &ModelComponent::offsetY)
        .Property("particleScale", &ModelComponent::particleScale)
        .Property("centerPos", &ModelComponent::centerPos)
        .Property("mountCenterPos", &ModelComponent::mountCenterPos);
}

void BoneComponent::Describe(ClassBuilder<BoneComponent> type) {
    type.Link("wingBone", &BoneComponent::wingBone)
        .Link("weaponBone", &BoneComponent::weaponBone)
        .Link("mountBone", &BoneComponent::mountBone);
}

bool FacesForward(const Node& model) {
    const Ref<ModelComponent> description = model.Get<ModelComponent>();
    // A missing component counts as facing forward, so only a model whose `zForward` is false gets
    // false.
    return !description || description->zForward;
}

}  // namespace ombrix
