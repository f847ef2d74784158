#pragma once

#include "host/render/image_effect.h"
#include "host/scene/node.h"

namespace ombrix {

/// A component beside a camera that reworks its picture with one shader. It switches itself off where that cannot run.
class ShaderEffect : public Component, public gfx::ImageEffect {
protected:
    /// The template's shader, or else the effect's own; null when that is missing.
    virtual const gfx::Shader* FindShader() const = 0;

    /// Made on demand, since it is dropped whenever the effect is switched off.
    const gfx::MaterialPtr& material();
    /// A working texture whose sides are those of `source` divided by `divisor`.
    static gfx::RenderTexturePtr Shrunk(const gfx::Texture& source, int divisor, gfx::PixelFormat format);
    /// The cheapest format that the device can draw into.
    static gfx::PixelFormat workFormat();

private:
    void OnStarted() override;
    void OnDisable() override { _material = nullptr; }

    gfx::MaterialPtr _material;
};

/// Lets the bright parts of the picture glow.
class OmbrixBloom final : public ShaderEffect {
public:
    static void Describe(ClassBuilder<OmbrixBloom> type);

    const gfx::Shader* bloomShader = nullptr;
    Color colorMix = kWhite;
    /// The higher, the more of the picture counts as bright.
    float threshold = 0.25f;
    float intensity = 0.75f;
    float BlurSize = 1;

    void Apply(const gfx::RenderTexturePtr& source, const gfx::RenderTexturePtr& destination) override;

private:
    const gfx::Shader* FindShader() const override;
};

/// Smears the picture towards its centre, the more the further out.
class OmbrixRadialBlur final : public ShaderEffect {
public:
    static void Describe(ClassBuilder<OmbrixRadialBlur> type);

    float sampleDist = 0.17f;
    float sampleStrength = 2.09f;

    void Apply(const gfx::RenderTexturePtr& source, const gfx::RenderTexturePtr& destination) override;

private:
    const gfx::Shader* FindShader() const override;

    const gfx::Shader* _radialBlurShader = nullptr;
};

}  // namespace ombrix
