/*
 * Carries out draw calls with OpenGL ES 3 and keeps textures and programs on the device up to
 * date. Programs are built on first use, and textures are allocated and uploaded when they are
 * bound, by comparing device, size and revision with what was uploaded last. Colours are
 * premultiplied by alpha on the way in, as the blend modes require. Textures hold their top row
 * first while OpenGL counts from the bottom, so drawing, clipping and copying into a texture turn
 * y around. A context must be current whenever a device is created or used.
 */
#include "host/render/device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "host/base/log.h"
#include "host/base/numbers.h"

namespace ombrix::gfx {
namespace {

/// As many as 16-bit indices reach.
constexpr size_t kQuadsPerDraw = 0x10000 / 4;
/// The most of a picture that is premultiplied at once on its way to the device.
constexpr size_t kStripeBytes = size_t{256} << 10;

// Alpha scales all four channels, not just the last, because the blend modes expect premultiplied
// colours.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform mat4 toClipSpace;
uniform float alpha;
out vec3 position;
out vec2 uv;
out vec4 color;

void main() {
    position = inPosition;
    uv = inUv;
    color = inColor * alpha;
    gl_Position = toClipSpace * vec4(inPosition, 1.0);
}
)";

// Only this part goes through `fmt::format`, which fills in the pass; the braces of a shader's own
// source would be taken for placeholders. The `#line` makes compile errors count from the first
// line of that source.
constexpr const char* kFragmentPrologue = R"(#version 300 es
#define PASS {}
precision highp float;
in vec3 position;
in vec2 uv;
in vec4 color;
uniform sampler2D _MainTex;
out vec4 result;
#line 1
)";

Device* current = nullptr;
// Raised before use, so the first device gets 1 and a later one can tell its uploads from those of
// an earlier context.
u32 lastDeviceId = 0;

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        // Reported but not fatal: the stage is attached all the same, and the program is kept
        // without another attempt.
        console::Fault(fmt::format("Shader {} does not compile: {}", name, log.data()));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on as long as it is attached to the program.
    glDeleteShader(shader);
}

// With premultiplied colours, Alpha gives source + target * (1 - source alpha), Add gives source +
// target, and Multiply gives source * target.
void SetBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) return glDisable(GL_BLEND);

    glEnable(GL_BLEND);
    if (mode == BlendMode::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (mode == BlendMode::Add) glBlendFunc(GL_ONE, GL_ONE);
    if (mode == BlendMode::Multiply) glBlendFunc(GL_DST_COLOR, GL_ZERO);
}

GLenum StorageOf(PixelFormat format) {
    if (format == PixelFormat::Alpha8) return GL_R8;
    return format == PixelFormat::Rgb565 ? GL_RGB565 : GL_RGBA8;
}

void SetSampling(const Texture& texture) {
    const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The storage has a single level, so the minifying filter must be one that uses no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Premultiply(u8* pixel, const u8* end) {
    for (; pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

/// Whole pixels: x, y, width, height.
glm::ivec4 Snap(const Rect& area) {
    // Rounds the edges rather than the size, so areas that share an edge leave no gap: 0 to 10.4
    // and 10.4 to 20 become 0 to 10 and 10 to 20.
    const Vec2i min(RoundHalfEven(area.x), RoundHalfEven(area.y));
    const Vec2i max(RoundHalfEven(area.max().x), RoundHalfEven(area.max().y));
    // A negative size would be an error for OpenGL, so an inverted area becomes empty.
    return {min, glm::max(max - min, 0)};
}

}  // namespace

Device::Device() : _id(++lastDeviceId) {
    current = this;

    std::vector<u16> indices;
    for (size_t quad = 0; quad < kQuadsPerDraw; ++quad) {
        // Two triangles to a quad: quad 1 uses 4, 5, 6 and 4, 6, 7. The last quad ends at 16383 *
        // 4 + 3 = 65535, the greatest 16-bit index.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<u16>(quad * 4 + corner));
    }
    glGenBuffers(1, &_quadIndices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Count(indices) * GLsizeiptr{sizeof(u16)}, indices.data(), GL_STATIC_DRAW);

    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    // Rows are packed without gaps, so an Alpha8 row 3 pixels wide takes 3 bytes and not the 4
    // that OpenGL assumes by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

Device::~Device() {
    for (const auto& [key, program] : _programs) glDeleteProgram(program.handle);
    glDeleteBuffers(1, &_quadIndices);
    current = nullptr;
}

Device* Device::Current() {
    return current;
}

void Device::Release(const Texture& texture) {
    Texture::Upload& upload = texture._upload;
    // The handles of an earlier device went with its context.
    if (current && upload.device == current->_id) {
        // OpenGL ignores the name 0, so a texture without a framebuffer needs no case of its own.
        glDeleteFramebuffers(1, &upload.framebuffer);
        glDeleteTextures(1, &upload.handle);
    }
    // Forgetting the upload makes the next `Bind` allocate again.
    upload = {};
}

void Device::SetTarget(const RenderTexture* target) {
    _targetIsTexture = target != nullptr;
    _viewport = target ? Rect::FromCorners({}, target->size()) : _screenArea;
    // Getting the framebuffer may allocate the texture and bind other objects, so the final
    // binding comes after it.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? FramebufferOf(*target) : 0);
    const glm::ivec4 area = Snap(_viewport);
    glViewport(area.x, area.y, area.z, area.w);
}

void Device::Clear(Color color) {
    // Clearing obeys the scissor, and one left over from the last draw would spare part of the
    // target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const DrawCall& call) {
    const Program& program = ProgramOf(*call.shader, call.pass);
    glUseProgram(program.handle);

    // Textures keep their top row first, so a texture is drawn into upside down.
    Mat4 flip(1);
    flip[1].y = _targetIsTexture ? -1 : 1;
    const Mat4 toClipSpace = flip * call.toClipSpace;
    glUniformMatrix4fv(program.toClipSpace, 1, GL_FALSE, &toClipSpace[0].x);
    glUniform1f(program.alpha, call.alpha);
    // Comes before the main texture is bound: it works on other texture units and ends by
    // selecting unit 0 again, which `_MainTex` reads by default.
    if (call.uniforms) SetUniforms(program, *call.uniforms);

    // White leaves the vertex colours as they are when a call has no texture.
    Bind(call.texture ? *call.texture : *Texture::White());
    SetBlend(call.shader->blend);
    SetScissor(call.scissor);

    // The indices start at 0 for each portion, so the vertex pointers move instead: 20000 quads go
    // out as 16384 and 3616. The pointers lead into the caller's memory, which must stay valid
    // during the call.
    for (size_t first = 0; first < call.quads.size(); first += kQuadsPerDraw) {
        const Vertex& vertex = call.quads[first].front();
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.uv);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertex.color);
        const size_t count = std::min(kQuadsPerDraw, call.quads.size() - first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

void Device::CopyScreen(const RenderTexture& destination) {
    SetTarget(&destination);
    // The scissor would cut off the copy as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const glm::ivec4 area = Snap(_screenArea);
    // The destination's top and bottom are swapped, which puts the screen's top row first in the
    // texture. The copy also scales if the sizes differ.
    glBlitFramebuffer(area.x, area.y, area.x + area.z, area.y + area.w, 0, destination.height(), destination.width(), 0,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

TexturePtr Device::ReadScreen() {
    const glm::ivec4 area = Snap(_screenArea);
    const RenderTexture upright(area.z, area.w);
    CopyScreen(upright);
    // `CopyScreen` leaves the screen as the framebuffer to read from; this makes it the copy.
    SetTarget(&upright);

    auto picture = std::make_shared<Texture>(area.z, area.w);
    const std::span<u8> pixels = picture->EditPixels();
    glReadPixels(0, 0, picture->width(), picture->height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SetTarget(nullptr);
    return picture;
}

const Device::Program& Device::ProgramOf(const Shader& shader, int pass) {
    // A missing entry is created with handle 0 and built below. The key is the shader's address,
    // so a shader must stay where it is while the device lives.
    Program& program = _programs[{&shader, pass}];
    if (program.handle != 0) return program;

    program.handle = glCreateProgram();
    AttachStage(program.handle, GL_VERTEX_SHADER, kVertexSource, shader.name);
    AttachStage(program.handle, GL_FRAGMENT_SHADER, fmt::format(kFragmentPrologue, pass) + shader.source, shader.name);
    glLinkProgram(program.handle);
    program.toClipSpace = glGetUniformLocation(program.handle, "toClipSpace");
    program.alpha = glGetUniformLocation(program.handle, "alpha");
    return program;
}

void Device::SetUniforms(const Program& program, const Material& material) {
    GLint unit = 0;
    for (const auto& [name, value] : material.properties()) {
        const GLint location = glGetUniformLocation(program.handle, name.c_str());
        // Properties that the shader does not use have no location. `_MainTex` is left to the draw
        // call, which may choose another texture than the material's.
        if (location < 0 || name == "_MainTex") continue;

        if (const auto* number = std::get_if<float>(&value)) glUniform1f(location, *number);
        if (const auto* vector = std::get_if<Vec4>(&value)) glUniform4fv(location, 1, &vector->x);
        if (const auto* matrix = std::get_if<Mat4>(&value)) glUniformMatrix4fv(location, 1, GL_FALSE, &(*matrix)[0].x);
        if (const auto* texture = std::get_if<TexturePtr>(&value)) {
            // Unit 0 belongs to the main texture, so two further textures get units 1 and 2.
            glUniform1i(location, ++unit);
            glActiveTexture(GL_TEXTURE0 + unit);
            Bind(*texture ? **texture : *Texture::White());
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

void Device::SetScissor(const std::optional<Rect>& scissor) const {
    if (!scissor) return glDisable(GL_SCISSOR_TEST);

    // Keeps the area inside the viewport, even when the clip reaches beyond the view.
    Rect part = scissor->Intersection({0, 0, 1, 1});
    // Follows the flip in `Draw`: a part from 0.2 to 0.5 counted from the bottom becomes 0.5 to
    // 0.8.
    if (_targetIsTexture) part.y = 1 - part.max().y;
    const Vec2 origin = _viewport.min();
    const glm::ivec4 area =
        Snap(Rect::FromCorners(origin + part.min() * _viewport.size(), origin + part.max() * _viewport.size()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.z, area.w);
}

void Device::Bind(const Texture& texture) {
    Texture::Upload& upload = texture._upload;
    if (upload.device != _id || upload.width != texture.width() || upload.height != texture.height()) Allocate(texture);
    glBindTexture(GL_TEXTURE_2D, upload.handle);
    // Filter and wrap mode are refreshed only along with the revision, so a change to them takes
    // effect only if it raises that number.
    if (upload.revision == texture.revision()) return;

    SetSampling(texture);
    UploadStaleRows(texture);
    upload.revision = texture.revision();
}

void Device::Allocate(const Texture& texture) const {
    // The storage made below cannot be resized, so a new size needs a new texture, and the old one
    // goes together with its framebuffer.
    Release(texture);
    Texture::Upload& upload = texture._upload;
    upload = {.device = _id, .width = texture.width(), .height = texture.height(), .endStaleRow = texture.height()};
    glGenTextures(1, &upload.handle);
    glBindTexture(GL_TEXTURE_2D, upload.handle);
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(texture.format()), texture.width(), texture.height());
    if (texture.format() != PixelFormat::Alpha8) return;

    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        // Red is repeated in the other three channels, so a value of 128 reads as half-transparent
        // white, already premultiplied.
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void Device::UploadStaleRows(const Texture& texture) {
    Texture::Upload& upload = texture._upload;
    // Taking the range also resets it, so the same rows are not sent again with the next revision.
    const int first = std::exchange(upload.firstStaleRow, 0);
    const int end = std::exchange(upload.endStaleRow, 0);
    if (end <= first || texture.pixels().empty()) return;

    const size_t pitch = static_cast<size_t>(texture.width()) * texture.bytesPerPixel();
    const std::span<const u8> pixels = texture.pixels();
    if (texture.format() == PixelFormat::Alpha8) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), end - first, GL_RED, GL_UNSIGNED_BYTE,
                        &pixels[first * pitch]);
    } else {
        // Premultiplied a stripe at a time, so that the copy never holds more than a stripe of a large page.
        const int stripeRows = std::max(1, static_cast<int>(kStripeBytes / pitch));
        // A picture 4096 pixels wide at 4 bytes each has a pitch of 16384, which makes stripes of
        // 16 rows. A row longer than a stripe still goes out whole.
        for (int row = first; row < end; row += stripeRows) {
            const int rows = std::min(stripeRows, end - row);
            const std::span<const u8> stripe = pixels.subspan(row * pitch, rows * pitch);
            _premultiplied.assign(stripe.begin(), stripe.end());
            Premultiply(_premultiplied.data(), _premultiplied.data() + _premultiplied.size());
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            _premultiplied.data());
        }
    }
    // Comes last, because the uploads above still read these pixels.
    texture.DropPixelsKeptElsewhere();
}

u32 Device::FramebufferOf(const RenderTexture& texture) {
    // Must come first: it may allocate the texture anew, which resets the framebuffer to 0 and has
    // it made again for the new handle.
    Bind(texture);
    Texture::Upload& upload = texture._upload;
    if (upload.framebuffer == 0) {
        glGenFramebuffers(1, &upload.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, upload.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, upload.handle, 0);
    }
    return upload.framebuffer;
}

}  // namespace ombrix::gfx
