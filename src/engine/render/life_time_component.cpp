/*
 * Adds up frame times and releases the node once they reach lifeTime; a lifeTime of 0 releases it
 * on the first frame.
 */
#include "engine/render/life_time_component.h"

#include "engine/core/engine_object_extension.h"
#include "engine/time/ombrix_time.h"

namespace ombrix {

OMBRIX_COMPONENT(LifeTimeComponent);

void LifeTimeComponent::Describe(ClassBuilder<LifeTimeComponent> type) {
    type.Property("lifeTime", &LifeTimeComponent::lifeTime);
}

void LifeTimeComponent::OnFrame() {
    _deltaTime += OmbrixTime::deltaTime();
    if (_deltaTime < lifeTime) return;

    // Back to zero, so that this component could time another full span.
    _deltaTime = 0;
    EngineObjectExtension::DestroyRes(node());
}

}  // namespace ombrix
