/*
 * Turns meshes into world quads for the renderer, once with the picture's coordinates and once
 * with the light map's. Both ways go through `Build` and differ in coordinates, tint and returned
 * texture. Projectors only keep themselves listed in a roster while enabled.
 */
#include "host/render/mesh_renderer.h"

#include "host/scene/roster.h"

namespace ombrix::gfx {

OMBRIX_COMPONENT(MeshRenderer);
OMBRIX_COMPONENT(Projector);

const Texture* MeshRenderer::BuildQuads(Color tint, std::vector<Quad>& quads) const {
    if (mesh) Build(mesh->uv, {1, 1, 0, 0}, tint, quads);
    return nullptr;
}

const Texture* MeshRenderer::BuildLightmapQuads(std::vector<Quad>& quads) const {
    const Lightmap* lightmap = At(Lightmaps(), lightmapIndex);
    if (!mesh || !lightmap || !lightmap->color) return nullptr;

    Build(mesh->uv2.empty() ? mesh->uv : mesh->uv2, lightmapScaleOffset, kWhite, quads);
    return lightmap->color.get();
}

void MeshRenderer::Build(const std::vector<Vec2>& uv, Vec4 scaleOffset, Color tint, std::vector<Quad>& quads) const {
    const auto vertex = [&, color = VertexColor(tint)](int index) {
        const Vec2 placed = ValueAt(uv, index) * Vec2(scaleOffset) + Vec2(scaleOffset.z, scaleOffset.w);
        // Mesh coordinates count up from the bottom and quads down from the top, hence the flip
        // after placing. With scale 0.5 and offset 0.25, y = 1 becomes 0.75 and is stored as 0.25.
        return Vertex{mesh->vertices[index], {placed.x, 1 - placed.y}, color};
    };
    mesh->ForEachTriangle([&](int a, int b, int c) {
        const Vertex last = vertex(c);
        // A triangle becomes a quad whose last corner is doubled, which leaves its second half
        // without area.
        quads.push_back({vertex(a), vertex(b), last, last});
        TransformQuad(quads.back(), node().worldMatrix());
    });
}

void Projector::Describe(ClassBuilder<Projector> type) {
    type.Property("receivingLayers", &Projector::receivingLayers);
}

void Projector::OnEnable() {
    Roster<Projector>::Enter(*this);
}

void Projector::OnDisable() {
    Roster<Projector>::Leave(*this);
}

}  // namespace ombrix::gfx
