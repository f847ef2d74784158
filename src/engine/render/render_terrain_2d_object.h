#pragma once

#include "engine/render/render_object.h"

namespace ombrix {

class TerrainData;

/// The holder of a map's drawing.
class RenderTerrain2DObject final : public RenderObject {
public:
    /// Starts drawing the map. False without one.
    bool SetTerrain(std::shared_ptr<TerrainData> data);
};

}  // namespace ombrix
