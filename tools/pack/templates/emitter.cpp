/*
 * Flattens a laid-out element tree into a list of node specs, parents before their children. Each
 * element that leaves a node gets its position relative to its parent's anchor, and its attributes
 * are sorted into node fields, layout input and component settings. An attribute that nobody takes
 * fails the pack at its origin. At the end a template is built from the list, and its clicks are
 * checked against the elements, which are matched to nodes by index alone.
 */
#include "pack/templates/emitter.h"

#include "engine/core/string_extension.h"
#include "host/assets/atlas.h"
#include "host/scene/click_operation.h"
#include "pack/templates/expander.h"
#include "pack/templates/layout.h"

namespace ombrix::pack {
namespace {

bool IsNodeAttribute(std::string_view name) {
    static const std::set<std::string_view> kNames = {"name",  "hidden",   "layer", "click",
                                                      "scale", "position", "z",     "rotation"};
    return kNames.contains(name);
}

bool Knows(const ComponentClass& type, std::string_view name) {
    return type.FindProperty(name) != nullptr || type.FindLink(name) != nullptr;
}

/// XML turns line breaks in attributes into blanks, so "\n" stands for one.
std::string WithLineBreaks(std::string text) {
    return StringExtension::ReplaceAll(std::move(text), "\\n", "\n");
}

// Lists properties and links of all parts for an error message; the set sorts them and names a
// shared one once.
std::string KnownNames(const Element& element) {
    std::set<std::string> names;
    for (const Part& part : element.parts) {
        for (const PropertyInfo& property : part.type->properties()) names.insert(property.name);
        for (const LinkInfo& link : part.type->links()) names.insert(link.name);
    }
    return names.empty() ? "it has no component with properties" : fmt::format("it has {}", fmt::join(names, ", "));
}

/// A single number turns about z or scales evenly; two scale x and y.
Vec3 ParseAxes(const Attribute* attribute, Vec3 neutral, bool singleIsZ) {
    // With neutral 0 a rotation of "90" becomes (0, 0, 90). With neutral 1 a scale of "2 3"
    // becomes (2, 3, 1), so z is not flattened by a value that was not written.
    if (attribute == nullptr) return neutral;
    const std::size_t count = SplitWords(attribute->value).size();
    const auto value = attribute->As<Vec3>();
    if (count == 1 && singleIsZ) return {neutral.x, neutral.y, value.z};
    return count == 2 ? Vec3(value.x, value.y, neutral.z) : value;
}

// `_nodes` and `_elements` grow together, one entry each per node. The elements are only pointed
// to, so the tree must outlive the emitter and keep its shape meanwhile.
class Emitter {
public:
    explicit Emitter(Job& job) : _job(job) {}

    std::vector<NodeSpec> Run(const Element& root, int layer) {
        // The root is measured from its own anchor, so its offset is zero unless it is given a
        // "position".
        EmitNode(root, NodeSpec::kNoParent, root.placement.anchor(), layer);
        // Must come before the move, as the proof builds its template from `_nodes`.
        Prove();
        return std::move(_nodes);
    }

private:
    void EmitNode(const Element& element, i32 parent, Vec2 parentAnchor, int layer) {
        // Layout counts y downwards and nodes count it upwards, hence the minus below. With the
        // parent's anchor at (360, 640) and this one at (400, 600), the offset is (40, -40) and
        // the node stands at (40, 40). An explicit "position" replaces all of this, "z" included.
        const Vec2 offset = element.placement.anchor() - parentAnchor;
        NodeSpec node{
            .name = element.nodeName(),
            .parent = parent,
            .active = !element.Get("hidden", false),
            .layer = element.Get("layer", layer),
            .position = element.Get("position", Vec3(offset.x, -offset.y, element.Get("z", 0.0f))),
            .eulerAngles = ParseAxes(element.Find("rotation"), Vec3(0), true),
            .scale = ParseAxes(element.Find("scale"), Vec3(1), false),
            .click = element.Get<std::string>("click", ""),
            .components = ComponentsOf(element),
        };
        // `Locate` splits paths at '/', so such a name could never be reached by one.
        if (node.name.find('/') != std::string::npos) element.origin.Fail("a name cannot hold '/'");

        // Taken before the push, this is the index the node is about to get; its children name it
        // as their parent.
        const auto index = static_cast<i32>(_nodes.size());
        _nodes.push_back(std::move(node));
        _elements.push_back(&element);
        EmitChildren(element, index);
    }

    // Children of an element without a node are hung on the nearest ancestor that has one. Their
    // offsets still come out right, because boxes at every depth share one space. Anchor and layer
    // go on by value, since emitting a child may reallocate `_nodes`.
    void EmitChildren(const Element& element, i32 parent) {
        for (const Element& child : element.children) {
            if (child.leavesNode()) {
                EmitNode(child, parent, _elements[parent]->placement.anchor(), _nodes[parent].layer);
                continue;
            }
            for (const Attribute& attribute : child.attributes) {
                // Layout has already used these. Anything else, such as "hidden", would have no
                // node to act on and be lost silently.
                if (IsLayoutAttribute(child, attribute.name)) continue;
                attribute.origin.Fail(
                    fmt::format("an unnamed {} leaves no node, so it cannot have {}", child.tag, attribute.name));
            }
            EmitChildren(child, parent);
        }
    }

    // Makes one spec per part in the same order, so index `i` means the same component in
    // `components` and `element.parts`. Layout's settings come first, then the element's
    // attributes, then those addressed to a part alone.
    std::vector<ComponentSpec> ComponentsOf(const Element& element) {
        const Placement& placement = element.placement;
        std::vector<ComponentSpec> components;
        for (const Part& part : element.parts) {
            ComponentSpec& component = components.emplace_back(ComponentSpec{.type = part.type->name()});
            if (!part.isBoxed()) continue;
            // Zero on both axes means the widget sizes itself, as a free label does. If only one
            // axis is zero, both numbers are written.
            if (placement.size != Vec2(0)) {
                component.settings.push_back({"size", fmt::format("{} {}", placement.size.x, placement.size.y)});
            }
            component.settings.push_back({"pivot", std::string(PivotName(placement.pivot))});
        }

        for (const Attribute& attribute : element.attributes) {
            if (IsNodeAttribute(attribute.name) || IsLayoutAttribute(element, attribute.name)) continue;
            Distribute(element, attribute, components);
        }
        for (std::size_t i = 0; i < components.size(); ++i) {
            for (const Attribute& attribute : element.parts[i].attributes) {
                if (!Offer(*element.parts[i].type, attribute, attribute.name, true, components[i])) {
                    attribute.origin.Fail(fmt::format("{} has no property {}", components[i].type, attribute.name));
                }
            }
        }
        return components;
    }

    /// "group" goes to every component that knows it, "Toggle.group" to that one alone.
    void Distribute(const Element& element, const Attribute& attribute, std::vector<ComponentSpec>& components) {
        // "Toggle.group" has its dot at 6, so the type is "Toggle" and the name "group". Without a
        // dot the whole name is kept.
        const std::size_t dot = attribute.name.find('.');
        const bool addressed = dot != std::string::npos;
        const std::string name = attribute.name.substr(addressed ? dot + 1 : 0);
        bool taken = false;
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (addressed && components[i].type != attribute.name.substr(0, dot)) continue;
            // With a single component there is no doubt who is meant, so `kEnabled` needs no
            // prefix there; with several it does.
            taken |= Offer(*element.parts[i].type, attribute, name, addressed || components.size() == 1, components[i]);
        }
        // An element without components never enters the loop, so any attribute left for them ends
        // in the failure below.
        if (taken) return;
        attribute.origin.Fail(
            fmt::format("{} has no property {}; {}", element.tag, attribute.name, KnownNames(element)));
    }

    // Adds the setting if the component knows the name, and otherwise returns false so that the
    // caller can try others or fail. `kEnabled` is accepted without being a property, but only
    // when addressed.
    bool Offer(const ComponentClass& type, const Attribute& attribute, const std::string& name, bool addressed,
               ComponentSpec& component) {
        if (!Knows(type, name) && !(addressed && name == ComponentSpec::kEnabled)) return false;
        if ((name == "sprite" || name.ends_with("Sprite")) && !attribute.value.empty()) {
            // Recorded before the lookup, so the dependency exists whether or not the sprite is
            // found. An empty name skips both.
            _job.DependOn(kSpriteFact, attribute.value);
            if (TryFindSprite(attribute.value) == nullptr) {
                attribute.origin.Fail(fmt::format("there is no sprite \"{}\"", attribute.value));
            }
        }
        component.settings.push_back({name, WithLineBreaks(attribute.value)});
        return true;
    }

    void Prove() {
        try {
            const Template built(_nodes);
            std::size_t index = 0;
            CheckClicks(*built.root(), index);
        } catch (const TemplateError& error) {
            // The error carries only a node index; the element at that index knows the place in
            // the XML.
            _elements[error.nodeIndex]->origin.Fail(error.what());
        }
    }

    /// Nodes were emitted depth first, so `index` follows the walk.
    void CheckClicks(const Node& node, std::size_t& index) {
        // The index advances for every node, with a click or without. Skipping one would pair all
        // later nodes with the wrong elements.
        if (const Attribute* click = _elements[index++]->Find("click"); click != nullptr && !click->value.empty()) {
            const ClickOperation operation = ClickOperation::Parse(click->value);
            const HandlerInfo* handler = operation.FindTarget(node).handler;
            // No handler was found from this node, but a click that names a class still passes if
            // that class has the handler. Its target need not be in this template.
            if (handler == nullptr && !operation.className.empty()) {
                _job.DependOn(kComponentFact, operation.className);
                const ComponentClass* type = ComponentClass::Named(operation.className);
                handler = type != nullptr ? type->FindHandler(operation.name) : nullptr;
            }
            if (handler == nullptr) click->origin.Fail(fmt::format("no component here has a handler {}", click->value));
            if (!handler->accepts(operation.argument)) click->Refuse();
        }
        for (const Node* child : node.childList()) CheckClicks(*child, index);
    }

    Job& _job;
    std::vector<NodeSpec> _nodes;
    std::vector<const Element*> _elements;  // by node index
};

}  // namespace

std::vector<NodeSpec> EmitNodes(Job& job, const Element& root, int layer) {
    return Emitter(job).Run(root, layer);
}

}  // namespace ombrix::pack
