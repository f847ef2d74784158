/*
 * Draws one pass of a material over a whole target for picture effects, and holds the flag, false
 * until the host sets it, that tells whether such effects can run.
 */
#include "host/render/image_effect.h"

#include "host/render/device.h"

namespace ombrix::gfx {
namespace {

bool effectsSupported = false;

}  // namespace

void Blit(const TexturePtr& source, const RenderTexturePtr& destination, const MaterialPtr& material, int pass) {
    Device* device = Device::Current();
    if (!device) return;

    const Shader* shader = material ? &material->shader() : Shader::Find("Unlit/Texture");
    const Quad whole = MakeQuad({-1, -1}, {1, 1}, {}, {});
    device->SetTarget(destination.get());
    // An out-of-range pass is drawn as the nearest real one: pass 5 of a two-pass shader draws
    // pass 1.
    device->Draw({.shader = shader,
                  .pass = std::clamp(pass, 0, shader->passCount - 1),
                  .texture = source.get(),
                  .uniforms = material.get(),
                  .quads = {&whole, 1}});
}

bool CanApplyImageEffects() {
    return effectsSupported;
}

void SetSupportsImageEffects(bool supported) {
    effectsSupported = supported;
}

}  // namespace ombrix::gfx
