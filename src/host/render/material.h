#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/render/shader.h"
#include "host/render/texture.h"

namespace ombrix::gfx {

/// A shader with values for its named properties. Every shader honours its tint colour, `_MainTex` with its offset,
/// `_Alpha`, and `_ClipRect` (x, y, width, height in the world).
class Material final : public Asset {
public:
    using Value = std::variant<float, Vec4, Mat4, TexturePtr>;

    struct Property {
        std::string name;
        Value value;
    };

    /// A missing shader is replaced by the sprite shader.
    explicit Material(const Shader* shader = nullptr);

    const Shader& shader() const { return *_shader; }
    /// The shader's queue until one is set.
    int renderQueue() const { return _renderQueue.value_or(_shader->queue); }
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }
    void SetTextureOffset(std::string_view name, Vec2 offset);

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name, float unset = 0) const;
    Vec4 GetVector(std::string_view name) const;
    /// White when unset.
    Color GetColor(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;

    /// The shader's tint property.
    Color color() const { return GetColor(_shader->tintProperty); }
    void SetColor(Color color) { SetColor(_shader->tintProperty, color); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

    std::span<const Property> properties() const { return _properties; }
    /// Differs after a property has changed.
    u64 revision() const { return _revision; }

private:
    void Set(std::string_view name, Value value);
    template <class T>
    T Get(std::string_view name, T unset) const;

    const Shader* _shader;
    std::optional<int> _renderQueue;
    std::vector<Property> _properties;
    u64 _revision = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace ombrix::gfx
