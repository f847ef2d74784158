#pragma once

#include <span>
#include <vector>

#include "host/render/draw_list.h"
#include "host/render/material.h"
#include "host/scene/node.h"

namespace ombrix::gfx {

/// Base of the components that cameras draw. Each of its materials draws the whole shape once.
///
/// Order: render queue, sorting order, far before near, higher on the screen before lower. A renderer below a UI panel
/// is instead drawn just above that panel's widgets, whatever its own layer, and is clipped and faded with them.
class Renderer : public Component {
public:
    static constexpr bool kCopyOnClone = true;
    static constexpr int kNoLightmap = -1;
    static void Describe(ClassBuilder<Renderer> type);

    int sortingOrder = 0;
    /// Multiplies the material's tint.
    Color color = kWhite;
    /// An index into `Lightmaps()`, and the scale (x, y) and offset (z, w) of the mesh's second coordinates in it.
    int lightmapIndex = kNoLightmap;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    /// This renderer's own materials, never none: one that is shared with anything else is copied first.
    std::span<const MaterialPtr> materials();
    const MaterialPtr& material() { return materials().front(); }
    std::span<const MaterialPtr> sharedMaterials() const { return _materials; }

    /// These become the renderer's own, so later changes through the caller's pointers show.
    void SetMaterial(MaterialPtr material);
    void SetMaterials(std::vector<MaterialPtr> materials);
    /// Appends a material that other renderers may have too.
    void AddSharedMaterial(MaterialPtr material);

    /// Appends the shape's quads in world coordinates. Returns the texture to draw them with, when that is not the
    /// material's.
    virtual const Texture* BuildQuads(Color tint, std::vector<Quad>& quads) const = 0;

protected:
    Renderer();
    Renderer(const Renderer& other);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialPtr> _materials;
    /// How many of the first materials are this renderer's alone.
    size_t _ownCount = 0;
};

/// Baked light for static meshes. Drawing multiplies by `color`; `direction` is for lit shaders.
struct Lightmap {
    TexturePtr color;
    TexturePtr direction;
};

/// The scene's light maps.
std::vector<Lightmap>& Lightmaps();

/// A shader as a template property: its name.
bool ParseProperty(std::string_view text, const Shader*& shader);

}  // namespace ombrix::gfx
