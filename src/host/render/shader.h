#pragma once

#include <string>
#include <string_view>

#include "host/base/enum.h"

namespace ombrix::gfx {

/// How a drawn colour, its alpha premultiplied, meets what is already there.
OMBRIX_ENUM(BlendMode, u8, Alpha, Opaque, Add, Multiply);

/// Render queues: lower ones are drawn first.
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

/// A fragment program from content/shaders, which the build compiles into the program, and the settings in its `//!`
/// lines. Shaders live as long as the process.
struct Shader {
    std::string name;
    std::string source;
    int queue = kTransparentQueue;
    BlendMode blend = BlendMode::Alpha;
    int passCount = 1;
    /// The colour property that multiplies the vertex colours.
    std::string tintProperty = "_Color";
    /// Draws a figure laid flat on the ground, away from the light `_LightDir`.
    bool flatten = false;
    /// Reads material properties as uniforms, so that two materials never share a draw call.
    bool hasUniforms = false;

    /// Null when there is no shader of that name.
    static const Shader* Find(std::string_view name);
    /// "Sprites/Default".
    static const Shader& Sprite();
};

}  // namespace ombrix::gfx
