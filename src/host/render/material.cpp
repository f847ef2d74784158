/*
 * Stores a material's values as a flat list of named variants. The public setters all end in
 * `Set`, which decides whether anything changed and renews the revision, and the getters in `Get`,
 * which falls back to a default.
 */
#include "host/render/material.h"

#include <algorithm>

namespace ombrix::gfx {
namespace {

std::string OffsetName(std::string_view textureName) {
    return std::string(textureName) + "Offset";
}

}  // namespace

Material::Material(const Shader* shader) : _shader(shader ? shader : &Shader::Sprite()) {}

void Material::Set(std::string_view name, Value value) {
    // One counter serves all materials, so a revision is never handed out twice. Only copies,
    // which also start with equal properties, can share a nonzero one.
    static u64 lastRevision = 0;

    const auto found = std::ranges::find(_properties, name, &Property::name);
    if (found == _properties.end()) {
        _properties.push_back({std::string(name), std::move(value)});
    } else if (found->value != value) {
        found->value = std::move(value);
    } else {
        // Storing an equal value keeps the revision, so setting the same value every frame does
        // not look like a change.
        return;
    }
    _revision = ++lastRevision;
}

template <class T>
T Material::Get(std::string_view name, T unset) const {
    for (const Property& property : _properties) {
        // The type must match too: a float read as a vector gives the default.
        if (property.name == name && std::holds_alternative<T>(property.value)) return std::get<T>(property.value);
    }
    return unset;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Set(OffsetName(name), Vec4(offset, 0, 0));
}

bool Material::HasProperty(std::string_view name) const {
    return std::ranges::find(_properties, name, &Property::name) != _properties.end();
}

float Material::GetFloat(std::string_view name, float unset) const {
    return Get(name, unset);
}

Vec4 Material::GetVector(std::string_view name) const {
    return Get(name, Vec4());
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = Get(name, Vec4(1));
    return {value.r, value.g, value.b, value.a};
}

Mat4 Material::GetMatrix(std::string_view name) const {
    return Get(name, Mat4(1));
}

TexturePtr Material::GetTexture(std::string_view name) const {
    return Get(name, TexturePtr());
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    return GetVector(OffsetName(name));
}

}  // namespace ombrix::gfx
