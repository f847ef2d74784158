/*
 * Maintains the scene tree: names, order, activity, parents, lookup by path and destruction in
 * stages. `Link` and `Unlink` keep a node's parent pointer and the list that holds it in step, and
 * `Touch` carries news of a change up to the root and the scene. `SetActive` and `SetParent`
 * settle the flags of the whole subtree before they run hooks. `DestroyNow` marks the subtree,
 * finishes its components, unlinks it, empties its handles and leaves the storage to the scene's
 * graveyard.
 */
#include "host/scene/node.h"

#include <algorithm>

#include "host/base/log.h"
#include "host/scene/scene.h"
#include "host/scene/type_name.h"

namespace ombrix {

Node::Node(std::string name) : _name(std::move(name)) {}

// Frees the whole subtree, as each child does the same in turn. It does not take the node off its
// parent's list, so that must have happened before, unless the parent is being deleted too.
Node::~Node() {
    for (const Node* child : _children) delete child;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    auto* node = new Node(std::move(name));
    if (parent) {
        node->_layer = parent->_layer;
        node->_stored = parent->_stored;
        // The new node's own flag starts true, so the parent's effective state is also the
        // child's.
        node->_activeInHierarchy = parent->_activeInHierarchy;
    }
    node->Link(parent.get());
    if (parent) parent->NotifyChildrenChanged();
    return node;
}

void Node::SetName(std::string name) {
    if (_name == name) return;
    _name = std::move(name);
    Touch();
    if (_parent != nullptr) _parent->NotifyChildrenChanged();
}

std::string Node::path() const {
    return _parent == nullptr ? _name : _parent->path() + '/' + _name;
}

void Node::SetLayer(int layer) {
    if (_layer == layer) return;
    _layer = layer;
    Touch();
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Node* child : _children) child->SetLayerRecursively(layer);
}

void Node::Touch() {
    // A change to Grid in "Panel/Grid" raises the counts of Grid, Panel and the scene, so
    // comparing one number at any level reveals changes below it.
    for (Node* node = this; node != nullptr; node = node->_parent) ++node->_revision;
    ++Scene::Inst()._revision;
}

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    Touch();

    // All flags first, then the hooks, so that each hook sees the final state and may change it again.
    std::vector<Component*> affected;
    RefreshActivity(affected);
    for (Component* component : affected) component->SyncRunning();
    if (_parent != nullptr) _parent->NotifyChildrenChanged();
}

void Node::RefreshActivity(std::vector<Component*>& affected) {
    const bool active = _active && (_parent == nullptr || _parent->_activeInHierarchy);
    // The descendants depend on this node only through the effective flag, so the walk can stop
    // where that stays the same. Hiding a child of a hidden panel ends here, and no component is
    // collected.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (Node* child : _children) child->RefreshActivity(affected);
}

Ref<Node> Node::root() const {
    return _parent == nullptr ? Ref<Node>(const_cast<Node*>(this)) : _parent->root();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node* const oldParent = _parent;
    if (_dying || parent.get() == oldParent) return;
    if (_stored || (parent && parent->_stored)) {
        throw std::logic_error(fmt::format("{} cannot enter or leave a stored template; clone it first", path()));
    }
    // `IsWithin` is true for the node itself, so this also refuses a node as its own parent. A
    // cycle would make walks up to the root endless.
    if (parent && parent->IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot be put below itself", path()));
    }

    // Must come before `Unlink`, while `_parent` still leads to the old chain of transforms.
    if (keep == Keep::World) RebaseOn(parent.get());
    Unlink();
    Link(parent.get());
    InvalidateWorld();

    std::vector<Component*> affected;
    RefreshActivity(affected);
    for (Component* component : affected) component->SyncRunning();
    affected.clear();
    // Collected afresh, because this hook goes to the whole subtree, not just to components whose
    // activity changed, and the hooks above may have altered the tree.
    CollectComponents(affected);
    for (Component* component : affected) component->Notify(&Component::OnParentChanged);
    if (oldParent != nullptr) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

std::vector<Node*>& Node::siblings() const {
    return _parent == nullptr ? Scene::Inst()._roots : _parent->_children;
}

void Node::Link(Node* parent) {
    _parent = parent;
    // The root of a stored template stays out of the scene's roots. `SetSiblingIndex` therefore
    // does not find it in the list and returns early.
    if (parent != nullptr || !_stored) siblings().push_back(this);
    Touch();
}

void Node::Unlink() {
    // Comes first because the old ancestors are out of reach once `_parent` is cleared. `siblings`
    // needs the old parent as well.
    Touch();
    std::erase(siblings(), this);
    _parent = nullptr;
}

void Node::NotifyChildrenChanged() {
    // By index: a hook may add or remove components.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < childCount() ? _children[index] : nullptr;
}

std::vector<Ref<Node>> Node::children() const {
    return {_children.begin(), _children.end()};
}

int Node::siblingIndex() const {
    const std::vector<Node*>& all = siblings();
    return static_cast<int>(std::ranges::find(all, this) - all.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& all = siblings();
    const auto self = std::ranges::find(all, this);
    if (self == all.end()) return;
    index = std::clamp(index, 0, static_cast<int>(all.size()) - 1);
    if (index == self - all.begin()) return;

    all.erase(self);
    // The index counts positions after the removal: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C. An index of 9 was clamped to 2 above.
    all.insert(all.begin() + index, this);
    Touch();
    if (_parent != nullptr) _parent->NotifyChildrenChanged();
}

Node* Node::Resolve(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name == "..") return _parent == nullptr ? nullptr : _parent->Resolve(rest);

    for (const Node* child : _children) {
        // The first child of a matching name decides. With two children named "Panel", a "Grid"
        // that only the second has is not found by "Panel/Grid".
        if (child->_name == name) return child->Resolve(rest);
    }
    return nullptr;
}

void Node::ReportMiss(std::string_view wanted, const std::type_info& type) const {
    // Resolves the path again to tell a missing node from a node that lacks the component.
    if (Resolve(wanted) == nullptr) {
        console::Fault(fmt::format("{} has no child \"{}\"", path(), wanted));
    } else {
        console::Fault(fmt::format("{}/{} has no {}", path(), wanted, TypeName(type)));
    }
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
        // Depth first: a match below an earlier child wins over a later direct child.
        if (const Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return {};
}

Ref<Component> Node::Add(const ComponentClass& type) {
    if (type._create == nullptr) throw std::logic_error(fmt::format("{} cannot be created by name", type.name()));
    Component& component = Attach(std::unique_ptr<Component>(type._create()), type);
    // Runs after `Attach`, so the create hook finds the node and class already set and the
    // component in the node's list.
    component.Create();
    return component;
}

Component& Node::Attach(std::unique_ptr<Component> component, const ComponentClass& type) {
    component->_node = this;
    component->_class = &type;
    if (_dying) {
        // Too late for a life of its own: it gets no hooks and its handles are empty.
        component->_finished = true;
        component->Expire();
    }
    Touch();
    return *_components.emplace_back(std::move(component));
}

void Node::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : _components) found.push_back(component.get());
    for (const Node* child : _children) child->CollectComponents(found);
}

void Node::KeepAcrossScenes() {
    root()->_persistent = true;
}

void Node::Destroy() {
    if (_doomed || _stored) return;
    // The flag keeps a second call from queueing the node twice. Until the queue is handled, the
    // node stays linked in the tree.
    _doomed = true;
    Scene::Inst()._doomedNodes.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
    Scene& scene = Scene::Inst();
    // The due time is fixed at the call: 2.5 seconds asked for at time 10 gives 12.5. The routine
    // returns true while waiting, then queues the node and returns false.
    scene.StartRoutine(this, [this, due = scene.time() + seconds] {
        if (Scene::Inst().time() < due) return true;
        Destroy();
        return false;
    });
}

void Node::DestroyNow() {
    // Tests `_dying`, not `_doomed`, so a node already queued by `Destroy` still passes, while a
    // call from one of its own destroy hooks returns at once.
    if (_dying || _stored) return;

    // A destroy hook may put new nodes into the dying tree; they get their hooks in another round.
    std::vector<Component*> unfinished;
    do {
        unfinished.clear();
        MarkDying(unfinished);
        for (Component* component : unfinished) component->Finish();
    } while (!unfinished.empty());
    if (!alive()) return;  // a hook destroyed an ancestor, which took this node along

    // Saved because `Unlink` clears it; the parent is told last, when the node is off its list and
    // its handles are empty.
    Node* const parent = _parent;
    Unlink();
    ExpireTree();
    Scene::Inst()._graveyard.emplace_back(this);
    if (parent != nullptr) parent->NotifyChildrenChanged();
}

void Node::MarkDying(std::vector<Component*>& unfinished) {
    _doomed = true;
    _dying = true;
    for (const auto& component : _components) {
        // Components attached to a node that is already dying are born finished, so they never
        // cause another round.
        if (!component->_finished) unfinished.push_back(component.get());
    }
    for (Node* child : _children) child->MarkDying(unfinished);
}

void Node::ExpireTree() {
    Expire();
    _activeInHierarchy = false;
    for (const auto& component : _components) component->Expire();
    // Children stay attached to the expired node, so its destructor later frees them along with
    // it.
    for (Node* child : _children) child->ExpireTree();
}

}  // namespace ombrix
