/*
 * Moves things a little each frame: one component turns its node, the other shifts a texture.
 */
#include "engine/render/motion_effects.h"

#include "engine/time/ombrix_time.h"
#include "host/render/renderer.h"

namespace ombrix {

OMBRIX_COMPONENT(OmbrixRotation);
OMBRIX_COMPONENT(OmbrixUvControl);

void OmbrixRotation::Describe(ClassBuilder<OmbrixRotation> type) {
    type.Property("speed", &OmbrixRotation::speed).Property("axis", &OmbrixRotation::axis);
}

void OmbrixRotation::OnFrame() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 10 degrees a second
    // over 0.5 s turns by 5.
    node().Rotate(axis, speed * OmbrixTime::deltaTime());
}

void OmbrixUvControl::Describe(ClassBuilder<OmbrixUvControl> type) {
    type.Property("right", &OmbrixUvControl::right).Property("scrollSpeed", &OmbrixUvControl::scrollSpeed);
}

void OmbrixUvControl::OnFrame() {
    const Ref<gfx::Renderer> renderer = Get<gfx::Renderer>();
    if (!renderer) return;

    // Worked out from the total time, so no offset is stored: at 3 s with a scrollSpeed of 0.5 it
    // is -1.5. The minus sign makes the picture move towards positive coordinates.
    const float offset = -OmbrixTime::time() * scrollSpeed;
    renderer->material()->SetTextureOffset("_MainTex", right ? Vec2(offset, 0) : Vec2(0, offset));
}

}  // namespace ombrix
