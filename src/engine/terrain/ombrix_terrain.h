#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/engine_component.h"
#include "host/render/mesh.h"

namespace ombrix {

class OmbrixCamera;
class TerrainData;

/// Draws a map from the square clips of its picture. Only those that the current camera sees are loaded.
class OmbrixTerrain final : public OmbrixEngineComponent {
public:
    void Init(std::shared_ptr<TerrainData> data);
    /// Releases the clips and clears the map's data.
    void Destroy();

private:
    /// Columns (x) and rows (y), both ends included.
    struct ClipRange {
        Vec2i begin;
        Vec2i end;

        bool operator==(const ClipRange&) const = default;
    };

    void OnFrame() override;
    ClipRange VisibleRange(const OmbrixCamera& camera) const;
    void Rebuild(const ClipRange& range);
    /// Empty when the clip has no picture.
    Ref<Node> CreateClip(Vec2i place);
    void ReleaseClips();

    std::shared_ptr<TerrainData> _terrainData;
    gfx::MeshPtr _mesh;
    std::optional<ClipRange> _curRange;
    std::map<u32, Ref<Node>> _renderImgs;  // by clip key
};

}  // namespace ombrix
