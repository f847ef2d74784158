/*
 * Renames the object's node and adds the component that draws the map, handing the data over to
 * it.
 */
#include "engine/render/render_terrain_2d_object.h"

#include "engine/terrain/ombrix_terrain.h"

namespace ombrix {

bool RenderTerrain2DObject::SetTerrain(std::shared_ptr<TerrainData> data) {
    if (!data) return false;
    referGameObj()->SetName("OmbrixTerrain");
    referGameObj()->Add<OmbrixTerrain>()->Init(std::move(data));
    return true;
}

}  // namespace ombrix
