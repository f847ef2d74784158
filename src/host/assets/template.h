#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/assets/asset.h"
#include "host/scene/node.h"

namespace ombrix {

/// A property or link of a component, as text.
struct SettingSpec {
    std::string name;
    std::string value;

    void Fields(auto& io) { io(name, value); }
};

struct ComponentSpec {
    /// The one setting that every component has.
    static constexpr std::string_view kEnabled = "enabled";

    std::string type;
    std::vector<SettingSpec> settings;

    void Fields(auto& io) { io(type, settings); }
};

/// One node of a template, with styles, includes and layout already resolved.
struct NodeSpec {
    static constexpr i32 kNoParent = -1;

    std::string name;
    /// The index of an earlier node; the first node is the root.
    i32 parent = kNoParent;
    bool active = true;
    i32 layer = 0;
    Vec3 position{0, 0, 0};
    Vec3 eulerAngles{0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::string click;
    std::vector<ComponentSpec> components;

    void Fields(auto& io) { io(name, parent, active, layer, position, eulerAngles, scale, click, components); }
};

/// A node that cannot be built: an unknown component or property, a bad value, a link that leads nowhere.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::size_t index, const std::string& message) : std::runtime_error(message), nodeIndex(index) {}

    std::size_t nodeIndex;
};

/// An object template: a stored tree of nodes, built once, of which the scene gets clones.
class Template final : public Asset {
public:
    static constexpr std::string_view kKind = "template";
    /// The payload is a list of `NodeSpec`s.
    static std::shared_ptr<Template> Decode(std::span<const u8> payload);

    /// Throws `TemplateError`.
    explicit Template(const std::vector<NodeSpec>& nodes);
    /// Stores a copy of a tree that was built in code.
    explicit Template(const Node& model);

    /// The stored tree: read it or clone it. It lives as long as the template.
    Ref<Node> root() const { return _root.get(); }
    Ref<Node> Instantiate(Ref<Node> parent = {}) const { return _root->Clone(parent); }

private:
    void Build(const std::vector<NodeSpec>& specs);

    std::unique_ptr<Node> _root;
};

}  // namespace ombrix
