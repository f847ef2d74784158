/*
 * Parses the built-in shader sources into a table on the first `Find`, and looks shaders up there
 * by name. Settings come from lines such as `//! queue 2000`; a key that is missing keeps the
 * default in `Shader`, and an unknown one is ignored.
 */
#include "host/render/shader.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace ombrix::gfx {
namespace {

constexpr std::string_view kSources[] = {
#include "shader_sources.inc"
};

void ApplySetting(Shader& shader, const std::string& key, const std::string& value) {
    if (key == "name") shader.name = value;
    if (key == "queue") shader.queue = std::stoi(value);
    if (key == "blend") shader.blend = ParseEnum<BlendMode>(value).value();
    if (key == "passes") shader.passCount = std::stoi(value);
    if (key == "tint") shader.tintProperty = value;
    // The key alone is enough; its value is not read.
    if (key == "flatten") shader.flatten = true;
}

Shader Parse(std::string_view source) {
    // Matches `uniform` only at the very start of a line, and not on the first line.
    Shader shader{.source = std::string(source), .hasUniforms = source.find("\nuniform ") != std::string_view::npos};
    std::istringstream lines(shader.source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mark, key, value;
        if (!(words >> mark >> key) || mark != "//!") continue;
        // Takes the rest of the line, so that names with spaces stay whole.
        std::getline(words >> std::ws, value);
        ApplySetting(shader, key, value);
    }
    return shader;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    // Never freed: materials in other static objects point at them.
    static const auto& shaders = *[] {
        auto* parsed = new std::vector<Shader>;
        for (std::string_view source : kSources) parsed->push_back(Parse(source));
        return parsed;
    }();
    const auto found = std::ranges::find(shaders, name, &Shader::name);
    return found == shaders.end() ? nullptr : &*found;
}

const Shader& Shader::Sprite() {
    static const Shader& shader = *Find("Sprites/Default");
    return shader;
}

}  // namespace ombrix::gfx
