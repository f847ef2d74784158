#pragma once

#include <memory>
#include <vector>

#include "host/assets/asset.h"
#include "host/base/numbers.h"

namespace ombrix::gfx {

/// Triangles, seen from both sides. Texture coordinates start at the picture's bottom-left corner.
class Mesh final : public Asset {
public:
    std::vector<Vec3> vertices;
    /// One per vertex; missing ones count as zero.
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    /// Three vertex indices each.
    std::vector<int> triangles;

    /// A square of side 1 round the origin of the x-y plane.
    static const std::shared_ptr<Mesh>& UnitQuad();

    /// Calls `visit(a, b, c)` with the indices of each triangle whose vertices exist.
    template <class Visit>
    void ForEachTriangle(Visit visit) const {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            if (HasIndex(vertices, a) && HasIndex(vertices, b) && HasIndex(vertices, c)) visit(a, b, c);
        }
    }
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace ombrix::gfx
