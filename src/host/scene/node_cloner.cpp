/*
 * Clones a node tree in stages: copy everything, point links inside the tree at the copies, attach
 * the result to its parent, then run the create hooks. While copying, each source node remembers
 * its copy in `_twin`, a temporary mark that is cleared before the constructor ends. Callers may
 * place the copy before `Wake`, so that the hooks already find it in position.
 */
#include "host/scene/node_cloner.h"

namespace ombrix {

Ref<Node> Node::Clone(Ref<Node> parent, Keep keep) const {
    NodeCloner cloner(*this, false);
    if (keep == Keep::World) {
        Node& copy = cloner.copy();
        copy._localPosition = position();
        copy._localRotation = rotation();
        copy._localScale = worldScale();
        // The copy has no parent yet, so the world values just stored as local ones are its world
        // values; `RebaseOn` turns them into values relative to the new parent.
        copy.RebaseOn(parent.get());
    }
    cloner.Adopt(parent.get());
    return cloner.Wake();
}

Ref<Node> Node::Clone(const Vec3& position, const Quat& rotation, Ref<Node> parent) const {
    NodeCloner cloner(*this, false);
    // Must precede the two setters, which convert world values through the parent the copy has by
    // then.
    cloner.Adopt(parent.get());
    cloner.copy().SetPosition(position);
    cloner.copy().SetRotation(rotation);
    return cloner.Wake();
}

// `CopyTree` reads `_stored` and fills both vectors while `_copy` is being initialised, so `_copy`
// has to stay the last member declared in the class.
NodeCloner::NodeCloner(const Node& source, bool stored) : _stored(stored), _copy(CopyTree(source, nullptr)) {
    if (!_linked.empty()) RedirectLinks();
    ForgetTwins(source);
}

Node* NodeCloner::CopyTree(const Node& source, Node* parent) {
    auto* node = new Node(source._name);
    source._twin = node;
    node->_parent = parent;
    node->_localPosition = source._localPosition;
    node->_localRotation = source._localRotation;
    node->_localScale = source._localScale;
    node->_layer = source._layer;
    node->_stored = _stored;
    node->_active = source._active;
    node->_activeInHierarchy = source._active && (parent == nullptr || parent->_activeInHierarchy);
    if (source._click && source._click->inherited) node->_click = source._click;

    node->_components.reserve(source._components.size());
    for (const auto& component : source._components) CopyComponent(*component, *node);
    // Settings are applied only once all components of this node exist, though its children do not
    // yet.
    for (const auto& component : node->_components) {
        if (!component->_settings) continue;
        for (const PropertySetting& setting : *component->_settings) setting.property->set(*component, setting.text);
    }

    node->_children.reserve(source._children.size());
    for (const Node* child : source._children) node->_children.push_back(CopyTree(*child, node));
    // Appended after the recursion, which is what puts the components of children ahead of those
    // of their parent.
    for (const auto& component : node->_components) _childrenFirst.push_back(component.get());
    return node;
}

void NodeCloner::CopyComponent(const Component& source, Node& node) {
    const ComponentClass& type = *source._class;
    // A component that was constructed with arguments exists only where code put it.
    if (type._copy == nullptr && type._create == nullptr) return;

    Component* copy = type._copy != nullptr ? type._copy(source) : type._create();
    node._components.emplace_back(copy);
    copy->_node = &node;
    copy->_class = &type;
    copy->_enabled = source._enabled;
    copy->_settings = source._settings;
    if (!type.links().empty()) _linked.push_back({&source, copy});
}

void NodeCloner::RedirectLinks() const {
    for (const auto& [source, copy] : _linked) {
        for (const LinkInfo& link : source->componentClass().links()) {
            std::vector<Ref<Node>> targets = link.get(*source);
            for (Ref<Node>& target : targets) {
                // A target outside the copied tree has no twin, so the copy keeps pointing at the
                // same node as the source.
                if (target && target->_twin != nullptr) target = target->_twin;
            }
            link.set(*copy, targets);
        }
    }
}

void NodeCloner::ForgetTwins(const Node& source) {
    source._twin = nullptr;
    for (const Node* child : source._children) ForgetTwins(*child);
}

void NodeCloner::Adopt(Node* parent) {
    _copy->Link(parent);
    _copy->InvalidateWorld();
    std::vector<Component*> notYetCreated;
    _copy->RefreshActivity(notYetCreated);
}

Ref<Node> NodeCloner::Wake() {
    // A weak handle taken before the hooks, so the test below notices if one of them destroyed the
    // copy.
    const Ref<Node> copy = _copy;
    for (Component* component : _childrenFirst) component->Create();
    if (copy && copy->_parent != nullptr) copy->_parent->NotifyChildrenChanged();
    return copy;
}

}  // namespace ombrix
