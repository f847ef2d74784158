#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "host/render/draw_list.h"
#include "host/render/material.h"

namespace ombrix::gfx {

/// Quads that reach the device together.
struct DrawCall {
    const Shader* shader = nullptr;
    int pass = 0;
    const Texture* texture = nullptr;    ///< Null is white.
    const Material* uniforms = nullptr;  ///< For a shader that has uniforms.
    Mat4 toClipSpace{1.0f};
    std::optional<Rect> scissor;  ///< In fractions of the target, from its bottom-left corner.
    float alpha = 1;
    std::span<const Quad> quads;
};

/// OpenGL ES 3, reduced to drawing quads back to front: no depth buffer, no culling and premultiplied alpha throughout,
/// which is what a software rasteriser is quickest at. Needs a current context for as long as it lives.
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Null while the host has no graphics.
    static Device* Current();
    /// Frees the device's copy of a texture.
    static void Release(const Texture& texture);

    /// Where the screen lies in the window, in pixels from its bottom-left corner.
    void SetScreenArea(const Rect& area) { _screenArea = area; }
    /// Null is the screen.
    void SetTarget(const RenderTexture* target);
    /// Fills the whole target; for the screen, the window's margins too.
    void Clear(Color color);
    void Draw(const DrawCall& call);

    void CopyScreen(const RenderTexture& destination);
    TexturePtr ReadScreen();

private:
    struct Program {
        u32 handle = 0;
        int toClipSpace = -1;
        int alpha = -1;
    };

    const Program& ProgramOf(const Shader& shader, int pass);
    void SetUniforms(const Program& program, const Material& material);
    void SetScissor(const std::optional<Rect>& scissor) const;
    void Bind(const Texture& texture);
    void Allocate(const Texture& texture) const;
    void UploadStaleRows(const Texture& texture);
    u32 FramebufferOf(const RenderTexture& texture);

    u32 _id;
    u32 _quadIndices = 0;
    std::map<std::pair<const Shader*, int>, Program> _programs;
    Rect _screenArea;
    Rect _viewport;
    bool _targetIsTexture = false;
    std::vector<u8> _premultiplied;
};

}  // namespace ombrix::gfx
