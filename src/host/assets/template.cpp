/*
 * Builds a stored tree of nodes from a flat list of specs, in two passes. The first creates the
 * nodes and their components, and the second applies settings and links, which may point at nodes
 * later in the list. Both passes rely on a node having the same index as its spec, and an error
 * carries that index to the caller.
 */
#include "host/assets/template.h"

#include "host/assets/payload.h"
#include "host/scene/node_cloner.h"

namespace ombrix {
namespace {

void ApplyTransform(const NodeSpec& spec, Node& node) {
    node.SetActive(spec.active);
    node.SetLayer(spec.layer);
    node.SetLocalPosition(spec.position);
    node.SetLocalScale(spec.scale);
    if (spec.eulerAngles != Vec3(0)) node.SetLocalEulerAngles(spec.eulerAngles);
}

void AddComponents(const NodeSpec& spec, Node& node, std::size_t index) {
    for (const ComponentSpec& component : spec.components) {
        const ComponentClass* type = ComponentClass::Named(component.type);
        if (type == nullptr) throw TemplateError(index, fmt::format("there is no component {}", component.type));
        node.Add(*type);
    }
}

Ref<Node> LinkTarget(const Node& from, std::string_view path) {
    // A leading slash starts the search at the root of the tree, without the slash; other paths
    // start at the component's own node, for which "." stands.
    if (path == ".") return from.TryFind("");
    return path.starts_with('/') ? from.root()->TryFind(path.substr(1)) : from.TryFind(path);
}

bool SetLink(Component& component, const LinkInfo& link, std::string_view paths) {
    std::vector<Ref<Node>> targets;
    for (std::size_t start = 0; start <= paths.size();) {
        // For a list, "A;B" gives "A" from 0 to 1, then "B" from 2 to the size 3, and start 4 ends
        // the loop. Because start may equal the size, an empty text still gives one target, and so
        // does the end of a text after its last semicolon.
        const std::size_t end = link.isList ? std::min(paths.find(';', start), paths.size()) : paths.size();
        targets.push_back(LinkTarget(component.node(), paths.substr(start, end - start)));
        start = end + 1;
    }
    return link.set(component, targets);
}

void Configure(const ComponentSpec& spec, Component& component, std::size_t index) {
    for (const auto& [name, value] : spec.settings) {
        if (const LinkInfo* link = component.componentClass().FindLink(name)) {
            if (SetLink(component, *link, value)) continue;
            throw TemplateError(index, fmt::format("{}.{}: nothing suitable is at \"{}\"", spec.type, name, value));
        }
        // A class with its own property of this name gets the value through
        // `ComponentClass::Configure` instead. Here, only the exact text "false" disables.
        if (name == ComponentSpec::kEnabled && component.componentClass().FindProperty(name) == nullptr) {
            component.SetEnabled(value != "false");
        } else if (!ComponentClass::Configure(component, name, value)) {
            throw TemplateError(index, fmt::format("{}.{} cannot be \"{}\"", spec.type, name, value));
        }
    }
}

}  // namespace

OMBRIX_ASSET_KIND(Template);

std::shared_ptr<Template> Template::Decode(std::span<const u8> payload) {
    return std::make_shared<Template>(FromPayload<std::vector<NodeSpec>>(payload));
}

Template::Template(const std::vector<NodeSpec>& nodes) {
    if (nodes.empty()) throw TemplateError(0, "a template needs a root");
    _root.reset(new Node(nodes.front().name));
    // Marked before `Build`, so the root is already a stored node when children and components are
    // added to it.
    _root->_stored = true;
    Build(nodes);
}

// The template takes ownership of the copy; the model is only read.
Template::Template(const Node& model) : _root(&NodeCloner(model, true).copy()) {}

void Template::Build(const std::vector<NodeSpec>& specs) {
    std::vector<Node*> nodes{_root.get()};
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const NodeSpec& spec = specs[i];
        if (i > 0) {
            // The cast turns a negative parent such as -1 into a huge index, so the one comparison
            // rejects it along with the node itself and later nodes.
            const auto parent = static_cast<std::size_t>(spec.parent);
            if (parent >= i) throw TemplateError(i, "a node comes before its parent");
            nodes.push_back(Node::Create(spec.name, nodes[parent]).get());
        }
        ApplyTransform(spec, *nodes[i]);
        if (!spec.click.empty()) nodes[i]->SetClickOperation(spec.click);
        AddComponents(spec, *nodes[i], i);
    }

    // Only now is everything there that a link may lead to.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Slots match specs to components by position, so `AddComponents` must add them in the
        // order of the specs.
        for (std::size_t slot = 0; slot < specs[i].components.size(); ++slot) {
            Configure(specs[i].components[slot], *nodes[i]->componentList()[slot], i);
        }
    }
}

}  // namespace ombrix
