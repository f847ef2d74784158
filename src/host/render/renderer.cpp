/*
 * Manages which materials a renderer owns and which it shares. The list is never empty and its
 * first `_ownCount` entries are the renderer's own; the rest may be in use elsewhere and are
 * copied only when `materials()` asks for changeable ones. Being enabled puts the renderer in the
 * roster, and being disabled takes it out.
 */
#include "host/render/renderer.h"

#include "host/assets/assets.h"
#include "host/scene/roster.h"

namespace ombrix::gfx {
namespace {

// Shared by every renderer without a material of its own, so it must not be changed through
// `sharedMaterials()`.
const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr material = std::make_shared<Material>();
    return material;
}

}  // namespace

void Renderer::Describe(ClassBuilder<Renderer> type) {
    type.Property("sortingOrder", &Renderer::sortingOrder)
        .Property("color", &Renderer::color)
        .Property<const Shader*>("shader",
                                 [](Renderer& self, const Shader* shader) {
                                     // Read through the shared list, to avoid copying a material
                                     // that is about to be replaced. Only the main texture
                                     // survives a change of shader; other properties start unset.
                                     const TexturePtr texture = self.sharedMaterials().front()->mainTexture();
                                     self.SetMaterial(std::make_shared<Material>(shader));
                                     self.material()->SetMainTexture(texture);
                                 })
        .Property<TexturePtr>("mainTexture", [](Renderer& self, TexturePtr texture) {
            self.material()->SetMainTexture(std::move(texture));
        });
}

Renderer::Renderer() : _materials{DefaultMaterial()} {}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      color(other.color),
      lightmapIndex(other.lightmapIndex),
      lightmapScaleOffset(other.lightmapScaleOffset),
      _materials(other._materials),
      _ownCount(other._ownCount) {
    // The clone gets copies of the owned materials, so that changing one renderer leaves the other
    // alone. Shared ones stay shared.
    for (size_t i = 0; i < _ownCount; ++i) _materials[i] = std::make_shared<Material>(*_materials[i]);
}

std::span<const MaterialPtr> Renderer::materials() {
    // Copying resumes after the owned ones: with 1 of 3 owned, only the second and third are
    // copied. Pointers to owned materials therefore stay valid across calls.
    for (; _ownCount < _materials.size(); ++_ownCount) {
        _materials[_ownCount] = std::make_shared<Material>(*_materials[_ownCount]);
    }
    return _materials;
}

void Renderer::SetMaterial(MaterialPtr material) {
    _materials.front() = material ? std::move(material) : std::make_shared<Material>();
    _ownCount = std::max<size_t>(_ownCount, 1);
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    std::erase(_materials, nullptr);
    // Counted before the fallback is added, so the default material stays marked as shared and is
    // copied before any change.
    _ownCount = _materials.size();
    if (_materials.empty()) _materials.push_back(DefaultMaterial());
}

void Renderer::AddSharedMaterial(MaterialPtr material) {
    // Appending keeps the owned materials in front, as `_ownCount` requires.
    if (material) _materials.push_back(std::move(material));
}

void Renderer::OnEnable() {
    Roster<Renderer>::Enter(*this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(*this);
}

std::vector<Lightmap>& Lightmaps() {
    static std::vector<Lightmap> lightmaps;
    return lightmaps;
}

bool ParseProperty(std::string_view text, const Shader*& shader) {
    shader = Shader::Find(text);
    return shader != nullptr;
}

}  // namespace ombrix::gfx
