#pragma once

#include "host/base/ray.h"
#include "host/render/mesh.h"
#include "host/render/renderer.h"

namespace ombrix::gfx {

/// Draws a mesh with its material's main texture.
class MeshRenderer final : public Renderer {
public:
    MeshPtr mesh = Mesh::UnitQuad();

    const Texture* BuildQuads(Color tint, std::vector<Quad>& quads) const override;
    /// The same shape with its coordinates in the light map, which is returned; nothing when it has none.
    const Texture* BuildLightmapQuads(std::vector<Quad>& quads) const;

private:
    void Build(const std::vector<Vec2>& uv, Vec4 scaleOffset, Color tint, std::vector<Quad>& quads) const;
};

/// Draws its material over the meshes of the layers it reaches. The material's shader places the projected picture.
class Projector final : public Component {
public:
    static void Describe(ClassBuilder<Projector> type);

    MaterialPtr material = std::make_shared<Material>(Shader::Find("Ombrix Shader System/Shadow/Projected"));
    LayerMask receivingLayers = kAllLayers;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ombrix::gfx
