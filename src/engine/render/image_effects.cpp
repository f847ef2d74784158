/*
 * Draws two camera effects, a glow and a radial blur, by working on a shrunken copy of the picture
 * and mixing it back into the full-size one. The shared base decides at start whether the effect
 * can run, builds the material on first use and supplies the working textures. Each Apply copies
 * the picture straight through when one of its key settings is zero. Otherwise it sets the
 * shader's values, runs the passes in order and binds the small result to the material just for
 * the final mix.
 */
#include "engine/render/image_effects.h"

#include "host/render/renderer.h"

namespace ombrix {

using gfx::Blit;
using gfx::PixelFormat;
using gfx::RenderTexturePtr;

OMBRIX_COMPONENT(OmbrixBloom);
OMBRIX_COMPONENT(OmbrixRadialBlur);

void ShaderEffect::OnStarted() {
    // Without a shader the effect is switched off here, before material() has a null one to build
    // from.
    if (!gfx::CanApplyImageEffects() || FindShader() == nullptr) SetEnabled(false);
}

const gfx::MaterialPtr& ShaderEffect::material() {
    if (!_material) _material = std::make_shared<gfx::Material>(FindShader());
    return _material;
}

RenderTexturePtr ShaderEffect::Shrunk(const gfx::Texture& source, int divisor, PixelFormat format) {
    // Integer division drops the remainder: 1920 x 1080 with a divisor of 4 gives 480 x 270.
    const auto texture = gfx::RenderTexture::GetTemporary(source.width() / divisor, source.height() / divisor, format);
    texture->SetFilterMode(gfx::FilterMode::Bilinear);
    return texture;
}

PixelFormat ShaderEffect::workFormat() {
    return gfx::SupportsRenderFormat(PixelFormat::Rgb565) ? PixelFormat::Rgb565 : PixelFormat::Rgba8;
}

void OmbrixBloom::Describe(ClassBuilder<OmbrixBloom> type) {
    type.Property("bloomShader", &OmbrixBloom::bloomShader)
        .Property("colorMix", &OmbrixBloom::colorMix)
        .Property("threshold", &OmbrixBloom::threshold)
        .Property("intensity", &OmbrixBloom::intensity)
        .Property("BlurSize", &OmbrixBloom::BlurSize);
}

const gfx::Shader* OmbrixBloom::FindShader() const {
    return bloomShader ? bloomShader : gfx::Shader::Find("Ombrix Shader System/Unlit/OmbrixBloom");
}

void OmbrixBloom::Apply(const RenderTexturePtr& source, const RenderTexturePtr& destination) {
    // The enumerators are handed to Blit as pass numbers, so their order must match the order of
    // passes in the shader.
    enum Pass { kKeepBright, kBlurDown, kBlurAcross, kAddGlow };
    constexpr int kShrink = 4;
    constexpr float kTexelsPerBlurSize = 1.5f;
    constexpr float kHighestFloor = 0.8f;

    if (threshold == 0 || intensity == 0) return Blit(source, destination);

    const gfx::MaterialPtr& bloom = material();
    bloom->SetColor("_ColorMix", colorMix);
    // The last component is the brightness floor, which falls as threshold rises: the default 0.25
    // gives 0.8 - 0.25 = 0.55.
    bloom->SetVector("_Parameter", {BlurSize * kTexelsPerBlurSize, 0, intensity, kHighestFloor - threshold});

    RenderTexturePtr glow = source;
    for (const Pass pass : {kKeepBright, kBlurDown, kBlurAcross}) {
        // Sized from source and not from glow, so the three steps all work at a quarter of the
        // side length instead of shrinking further each time.
        const RenderTexturePtr next = Shrunk(*source, kShrink, workFormat());
        Blit(glow, next, bloom, pass);
        // Letting go of the previous step's texture here means that no more than two working
        // textures are held at a time.
        glow = next;
    }
    bloom->SetTexture("_Bloom", glow);
    Blit(source, destination, bloom, kAddGlow);
    bloom->SetTexture("_Bloom", nullptr);  // back to the pool
}

void OmbrixRadialBlur::Describe(ClassBuilder<OmbrixRadialBlur> type) {
    type.Property("radialBlurShader", &OmbrixRadialBlur::_radialBlurShader)
        .Property("sampleDist", &OmbrixRadialBlur::sampleDist)
        .Property("sampleStrength", &OmbrixRadialBlur::sampleStrength);
}

const gfx::Shader* OmbrixRadialBlur::FindShader() const {
    return _radialBlurShader ? _radialBlurShader : gfx::Shader::Find("Ombrix Shader System/Unlit/OmbrixRadialBlur");
}

void OmbrixRadialBlur::Apply(const RenderTexturePtr& source, const RenderTexturePtr& destination) {
    enum Pass { kSmear, kMixIn };
    constexpr int kShrink = 8;

    if (sampleDist == 0 || sampleStrength == 0) return Blit(source, destination);

    const gfx::MaterialPtr& blur = material();
    blur->SetFloat("_SampleDist", sampleDist);
    blur->SetFloat("_SampleStrength", sampleStrength);

    const RenderTexturePtr small = Shrunk(*source, kShrink, PixelFormat::Rgba8);
    // A second texture is needed because the smear pass reads small while it draws.
    const RenderTexturePtr smeared = Shrunk(*source, kShrink, PixelFormat::Rgba8);
    Blit(source, small);
    Blit(small, smeared, blur, kSmear);
    blur->SetTexture("_BlurTex", smeared);
    Blit(source, destination, blur, kMixIn);
    blur->SetTexture("_BlurTex", nullptr);  // back to the pool
}

}  // namespace ombrix
