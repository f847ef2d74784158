#pragma once

#include "engine/core/engine_component.h"
#include "host/render/camera.h"
#include "host/render/mesh_renderer.h"

namespace ombrix {

/// A model's shadow: a camera draws the model once, and a projector throws that picture on the meshes beneath.
class OmbrixShadow final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<OmbrixShadow> type);

    Ref<gfx::Camera> shadowCamera;
    /// The width and height of the picture.
    Vec3 texture{512, 512, 0};
    /// On a node of its own, which is hidden with the shadow.
    Ref<gfx::Projector> projector;
    bool isShow = false;

private:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroy() override { ReleaseTexture(); }
    void DrawTexture();
    void Project();
    void ReleaseTexture();

    gfx::RenderTexturePtr _shadowTexture;
};

}  // namespace ombrix
