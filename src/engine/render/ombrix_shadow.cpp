/*
 * Renders a shadow picture on the first late frame that needs one, then hands it to the
 * projector's material with a fresh matrix on each late frame while the projector is enabled.
 * Hiding switches the projector off and releases the picture, so showing it again draws a new one.
 * The render texture doubles as the sign that drawing is done.
 */
#include "engine/render/ombrix_shadow.h"

#include "engine/core/format.h"
#include "engine/res/res_manager.h"

namespace ombrix {

OMBRIX_COMPONENT(OmbrixShadow);

void OmbrixShadow::Describe(ClassBuilder<OmbrixShadow> type) {
    type.Link("shadowCamera", &OmbrixShadow::shadowCamera)
        .Property("texture", &OmbrixShadow::texture)
        .Link("projector", &OmbrixShadow::projector);
}

void OmbrixShadow::OnStarted() {
    if (shadowCamera) shadowCamera->SetEnabled(false);  // it draws on demand only
    isShow = true;
}

void OmbrixShadow::OnLateFrame() {
    if (!projector) return;
    if (!isShow) {
        projector->SetEnabled(false);
        projector->SetActive(false);
        ReleaseTexture();
        return;
    }
    if (!shadowCamera) return;
    if (!_shadowTexture) DrawTexture();
    if (projector->enabled()) Project();
}

void OmbrixShadow::DrawTexture() {
    _shadowTexture = std::make_shared<gfx::RenderTexture>(SaturateCast<int>(texture.x), SaturateCast<int>(texture.y));
    _shadowTexture->SetName(Format("shadowTexture{0}", id()));
    shadowCamera->targetTexture = _shadowTexture;
    shadowCamera->Render();
    projector->SetEnabled(true);
}

void OmbrixShadow::Project() {
    // Worked out anew each time although the picture is drawn once, so the projection follows the
    // camera when it moves.
    const Mat4 toTexture = shadowCamera->textureProjectionMatrix() * shadowCamera->worldToCameraMatrix();
    projector->material->SetMatrix("ShadowMatrix", toTexture);
    projector->material->SetTexture("_ShadowTex", _shadowTexture);
    projector->SetActive(true);
}

void OmbrixShadow::ReleaseTexture() {
    if (!_shadowTexture) return;
    // Camera and material let go of the texture before it is destroyed, so neither is left
    // pointing at it.
    if (shadowCamera) shadowCamera->targetTexture = nullptr;
    if (projector) projector->material->SetTexture("_ShadowTex", nullptr);
    ResManager::Inst().DestroyRes(std::exchange(_shadowTexture, nullptr));
}

}  // namespace ombrix
