/*
 * Turns its node 210 degrees a second, scaled by frame time so that frame rate does not matter.
 */
#include "game/view/ui/rotate_around_component.h"

#include "host/scene/scene.h"

namespace ombrix {

OMBRIX_COMPONENT(RotateAroundComponent);

void RotateAroundComponent::OnFrame() {
    constexpr float kDegreesPerSecond = 210;
    node().Rotate({0, 1, 0}, Scene::Inst().deltaTime() * kDegreesPerSecond);
}

}  // namespace ombrix
