#pragma once

#include <vector>

#include "host/render/renderer.h"

namespace ombrix {

/// Where one renderer finds its baked light.
struct RendererInfo {
    Ref<gfx::Renderer> renderer;
    i32 lightmapIndex = 0;
    /// Scale (x, y) and offset (z, w).
    Vec4 lightmapOffsetScale{1, 1, 0, 0};
};

/// Keeps `RendererInfo`s for the copies of a template. The template gives them as three parallel lists: the renderers'
/// paths, "lightmapIndex", and "lightmapOffsetScale" with four numbers each.
class BakedLightComponent : public Component {
public:
    static constexpr bool kCopyOnClone = true;

    std::vector<RendererInfo> rendererInfo() const;
    void SetRendererInfo(const std::vector<RendererInfo>& infos);

protected:
    static void DescribeLists(ClassBuilder<BakedLightComponent> type, std::string_view renderersName);

private:
    std::vector<Ref<gfx::Renderer>> _renderers;
    std::vector<i32> _indices;
    std::vector<float> _offsetScales;
};

/// Brings light maps of its own: on creation they join the scene's, and its renderers are pointed at them.
class OmbrixLightmap final : public BakedLightComponent {
public:
    static void Describe(ClassBuilder<OmbrixLightmap> type);
    /// Merges again for every such component in the scene.
    static void UpdateLightmaps();

    /// The colour maps, and the direction maps that go with them.
    std::vector<gfx::TexturePtr> m_Lightmaps;
    std::vector<gfx::TexturePtr> m_Lightmaps2;

private:
    void OnCreate() override { MergeIntoScene(); }
    void MergeIntoScene() const;
};

/// Points its renderers at light maps that the scene has already.
class OmbrixLightmapData final : public BakedLightComponent {
public:
    static void Describe(ClassBuilder<OmbrixLightmapData> type);

    /// For authoring: records every mesh renderer below that has a light map.
    void SaveLightmap();

private:
    void OnCreate() override;
};

}  // namespace ombrix
