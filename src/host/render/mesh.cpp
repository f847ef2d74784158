/*
 * Builds one square on first use and hands the same object to every caller, so a change to it
 * shows wherever it is used.
 */
#include "host/render/mesh.h"

namespace ombrix::gfx {

const MeshPtr& Mesh::UnitQuad() {
    static const MeshPtr quad = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh->uv2 = mesh->uv;
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        return mesh;
    }();
    return quad;
}

}  // namespace ombrix::gfx
