#pragma once

#include "host/render/material.h"

namespace ombrix::gfx {

/// Mixed into a component beside a camera, to rework that camera's picture while the component is running.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;

    /// Must fill `destination` (null is the screen), usually with `Blit`.
    virtual void Apply(const RenderTexturePtr& source, const RenderTexturePtr& destination) = 0;
};

/// Covers `destination` (null is the screen) with `source`: unchanged, or as `_MainTex` of one pass of a material.
/// Does nothing while the host has no graphics.
void Blit(const TexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material = nullptr,
          int pass = 0);

/// False when the host runs without graphics.
bool CanApplyImageEffects();
/// Whether a render texture can have this format.
constexpr bool SupportsRenderFormat(PixelFormat format) {
    return format != PixelFormat::Alpha8;
}

/// For the host.
void SetSupportsImageEffects(bool supported);

}  // namespace ombrix::gfx
