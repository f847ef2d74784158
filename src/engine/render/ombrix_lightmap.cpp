/*
 * Restores baked lighting on renderers from stored records of map index, scale and offset. One
 * component brings its own maps: they are merged into the scene's list, and its local indices are
 * translated to places in that list. The other stores scene indices directly and applies them
 * unchanged. Both keep their records in the base class as parallel lists, which are packed into
 * RendererInfo values for use and unpacked again for saving.
 */
#include "engine/render/ombrix_lightmap.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/debug.h"
#include "host/assets/assets.h"
#include "host/render/mesh_renderer.h"
#include "host/scene/scene.h"

namespace ombrix {
namespace {

constexpr int kNumbersPerRenderer = Vec4::length();

void Apply(const RendererInfo& info, i32 sceneIndex) {
    if (!info.renderer) return;
    info.renderer->lightmapIndex = sceneIndex;
    info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
}

/// The place of a light map among the scene's, where it is appended if its colour map is new.
i32 JoinScene(const gfx::Lightmap& lightmap) {
    std::vector<gfx::Lightmap>& scene = gfx::Lightmaps();
    // Only the colour map is compared, so merging the same component again finds the maps it added
    // before and does not append them twice.
    for (i32 index = Count(scene) - 1; index >= 0; --index) {
        if (scene[index].color == lightmap.color) return index;
    }
    scene.push_back(lightmap);
    return Count(scene) - 1;
}

}  // namespace

OMBRIX_COMPONENT(OmbrixLightmap);
OMBRIX_COMPONENT(OmbrixLightmapData);

void BakedLightComponent::DescribeLists(ClassBuilder<BakedLightComponent> type, std::string_view renderersName) {
    type.Link(renderersName, &BakedLightComponent::_renderers)
        .Property("lightmapIndex", &BakedLightComponent::_indices)
        .Property("lightmapOffsetScale", &BakedLightComponent::_offsetScales);
}

std::vector<RendererInfo> BakedLightComponent::rendererInfo() const {
    std::vector<RendererInfo> infos;
    for (int index = 0; index < Count(_renderers); ++index) {
        RendererInfo& info = infos.emplace_back(RendererInfo{_renderers[index], ValueAt(_indices, index)});
        // A renderer whose four numbers are not all present keeps the default scale of 1 and
        // offset of 0. Index 1, for example, needs at least 8 numbers and reads those at 4 to 7.
        if (Count(_offsetScales) >= (index + 1) * kNumbersPerRenderer) {
            info.lightmapOffsetScale = glm::make_vec4(&_offsetScales[index * kNumbersPerRenderer]);
        }
    }
    return infos;
}

// Replaces the three lists together, since an entry is identified only by its position in them.
void BakedLightComponent::SetRendererInfo(const std::vector<RendererInfo>& infos) {
    _renderers.clear();
    _indices.clear();
    _offsetScales.clear();
    for (const auto& [renderer, index, place] : infos) {
        _renderers.push_back(renderer);
        _indices.push_back(index);
        _offsetScales.insert(_offsetScales.end(), {place.x, place.y, place.z, place.w});
    }
}

void OmbrixLightmap::Describe(ClassBuilder<OmbrixLightmap> type) {
    DescribeLists(type, "m_RendererInfo");
    type.Property("m_Lightmaps", &OmbrixLightmap::m_Lightmaps).Property("m_Lightmaps2", &OmbrixLightmap::m_Lightmaps2);
}

void OmbrixLightmap::UpdateLightmaps() {
    for (const Ref<OmbrixLightmap>& component : Scene::Inst().GetAll<OmbrixLightmap>()) component->MergeIntoScene();
    OmbrixDebug::Log("OmbrixLightmap: the scene now has {0} light maps.", gfx::Lightmaps().size());
}

void OmbrixLightmap::MergeIntoScene() const {
    const std::vector<RendererInfo> infos = rendererInfo();
    // With no renderers to light, the component's maps are not added to the scene either.
    if (infos.empty()) return;

    // Entry i is the scene place of this component's map i. If the scene holds two maps and three
    // new ones join, this becomes 2, 3, 4, and a renderer recorded with index 1 is given 3.
    std::vector<i32> sceneIndices;
    for (int own = 0; own < Count(m_Lightmaps); ++own) {
        sceneIndices.push_back(JoinScene({m_Lightmaps[own], ValueAt(m_Lightmaps2, own)}));
    }
    for (const RendererInfo& info : infos) {
        // The lookup uses the recorded local index, not the renderer's current one, which Apply
        // has overwritten with a scene index; that is what makes a repeated merge come out right.
        const i32* sceneIndex = At(sceneIndices, info.lightmapIndex);
        Apply(info, sceneIndex ? *sceneIndex : gfx::Renderer::kNoLightmap);
    }
}

void OmbrixLightmapData::Describe(ClassBuilder<OmbrixLightmapData> type) {
    DescribeLists(type, "rendererInfo");
}

void OmbrixLightmapData::OnCreate() {
    // The indices are used as they stand, so the scene's light maps must be in the same order as
    // when they were recorded.
    for (const RendererInfo& info : rendererInfo()) Apply(info, info.lightmapIndex);
}

void OmbrixLightmapData::SaveLightmap() {
    std::vector<RendererInfo> infos;
    for (const Ref<gfx::MeshRenderer>& mesh : node().GetAllInChildren<gfx::MeshRenderer>()) {
        // Unlit meshes are left out, so creation later does not touch them.
        if (mesh->lightmapIndex == gfx::Renderer::kNoLightmap) continue;
        infos.push_back({mesh, mesh->lightmapIndex, mesh->lightmapScaleOffset});
    }
    SetRendererInfo(infos);
}

}  // namespace ombrix
