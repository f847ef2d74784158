#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/base/types.h"
#include "host/scene/component.h"
#include "host/scene/component_class.h"
#include "host/scene/ref.h"
#include "host/scene/scene_memory.h"

namespace ombrix {

/// What stays the same when a node gets another parent.
enum class Keep : u8 { Local, World };

using ClickHandler = std::function<void(Ref<Node> clicked)>;

/// A named object of the scene: a transform, ordered children and components. The scene owns every node; hold one by
/// `Ref<Node>`. Axes: x right, y up, z away from the viewer. Angles are in degrees.
class Node final : public Object {
public:
    /// A new, active node; a root of the scene unless it is given a parent, whose layer it then takes.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    static void* operator new(std::size_t bytes) { return SceneMemory::Allocate(bytes); }
    static void operator delete(void* node, std::size_t bytes) noexcept { SceneMemory::Release(node, bytes); }

    const std::string& name() const { return _name; }
    void SetName(std::string name);
    /// The names from the root down to this node, joined by '/'.
    std::string path() const;

    int layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// The node's own flag; `activeInHierarchy` also needs that of every ancestor.
    bool active() const { return _active; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Part of a loaded template rather than of the scene: it gets no hooks and exists to be cloned.
    bool stored() const { return _stored; }

    /// Changes whenever this node or anything below it is moved, shown, hidden, renamed, added, removed or touched.
    u32 revision() const { return _revision; }
    /// Counts as a change of this node; a component calls it when its looks change.
    void Touch();

    /// From now on every change of this node's own rotation is reported to the scene's turn listener, for a system
    /// that keeps things in step with the rotation of chains of nodes without visiting them every frame.
    void WatchTurns() { _turnsWatched = true; }
    /// The one turn listener; null for none.
    static void SetTurnListener(void (*listener)(Node& turned)) { turnListener = listener; }

    // Hierarchy

    Ref<Node> parent() const { return _parent; }
    Ref<Node> root() const;
    /// Makes this the last child of `parent`, or a root. A node's own descendant is refused with an exception.
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    /// Empty when there is no such child.
    Ref<Node> Child(int index) const;
    /// A snapshot, so the loop over it may add, move and destroy nodes.
    std::vector<Ref<Node>> children() const;
    /// The live list, for walks that change nothing and must not allocate.
    const std::vector<Node*>& childList() const { return _children; }

    int siblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);

    /// The node at a path of child names ("Panel/Grid"), active or not, or its component `T`. The empty path is this
    /// node. A miss gives an empty handle and is reported as a fault; use `TryFind` for what may be absent.
    template <class T = Node>
    Ref<T> Find(std::string_view path) const;
    template <class T = Node>
    Ref<T> TryFind(std::string_view path) const;
    /// The first node of that name at any depth below this one.
    Ref<Node> FindDescendant(std::string_view name) const;

    // Components

    /// Attaches a new component and runs its create hook.
    template <std::derived_from<Component> T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments);
    Ref<Component> Add(const ComponentClass& type);

    /// The first component that is a `T`, or an empty handle.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetOrAdd();
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// Searches this node, then its ancestors.
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    std::vector<Ref<T>> GetAllInParents() const;
    /// Search this node, then its descendants depth first, passing over hidden branches unless told otherwise.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& componentList() const { return _components; }

    // Transform

    const Vec3& localPosition() const { return _localPosition; }
    const Quat& localRotation() const { return _localRotation; }
    const Vec3& localScale() const { return _localScale; }
    Vec3 localEulerAngles() const;
    void SetLocalPosition(const Vec3& position);
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalZ(float z);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& degrees);
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 worldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees);

    Vec3 right() const;
    Vec3 up() const;
    Vec3 forward() const;
    /// Turns about an axis of the node's own space.
    void Rotate(const Vec3& axis, float degrees);
    /// Orbits a world point about a world axis.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& worldUp = {0, 1, 0});

    /// Local to world; cached until the node or an ancestor moves.
    const Mat4& worldMatrix() const;
    Vec3 ToWorld(const Vec3& localPoint) const;
    /// An axis along which the node has no extent (a scale of zero) gives 0.
    Vec3 ToLocal(const Vec3& worldPoint) const;

    // Clicks

    /// Replaces the node's one click handler, also one named by its template. Clones do not inherit it.
    void SetOnClick(ClickHandler handler) { SetOnClick({}, std::move(handler)); }
    void SetOnClick(Owner owner, ClickHandler handler);
    /// Binds the click to "OnClose", "OnTab(2)" or "BagPanel.OnClose": an operation listed by the `Describe` of the
    /// nearest component at or above this node that has it. Clones keep this binding.
    void SetClickOperation(std::string_view operation);
    bool hasClickHandler() const;
    /// Runs the handler as one guarded host call. False when there is none or its owner is gone.
    bool Click();

    // Copying and destruction

    /// A copy of this node and all below it, under the same name. Its create hooks run before this returns.
    Ref<Node> Clone(Ref<Node> parent = {}, Keep keep = Keep::Local) const;
    Ref<Node> Clone(const Vec3& position, const Quat& rotation, Ref<Node> parent = {}) const;

    /// Destroys the node and all below it when the scene next settles, or after some game time. Harmless twice, and on
    /// a stored node, which goes with its template.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Runs the destroy hooks and empties the handles now. Storage lasts until the scene settles.
    void DestroyNow();
    /// True from the call of `Destroy` on.
    bool doomed() const { return _doomed; }

    /// Lets this node's root survive the loading of another scene.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class NodeCloner;
    friend class Scene;
    friend class Template;

    struct ClickBinding {
        Owner owner;
        ClickHandler handler;
        bool inherited;  // by clones
    };

    explicit Node(std::string name);

    Node* Resolve(std::string_view path) const;
    void ReportMiss(std::string_view path, const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component, const ComponentClass& type);
    template <class T>
    void Collect(bool includeInactive, std::vector<Ref<T>>& found) const;

    void Link(Node* parent);
    void Unlink();
    std::vector<Node*>& siblings() const;
    void Moved();
    void RebaseOn(const Node* parent);
    void InvalidateWorld();
    void RefreshActivity(std::vector<Component*>& affected);
    void CollectComponents(std::vector<Component*>& found) const;
    void NotifyChildrenChanged();
    void MarkDying(std::vector<Component*>& unfinished);
    void ExpireTree();

    // What a frame of moving, posing and turning reads comes first, so that it mostly finds the first cache line of
    // each node, after the identity and its cell: the parent, the flags that a change of the transform looks at, the
    // revision, the position and the scale. The rotation follows in the second line.
    Node* _parent = nullptr;
    mutable bool _worldStale = true;
    bool _turnsWatched = false;
    bool _active = true;
    bool _activeInHierarchy = true;
    u32 _revision = 1;
    Vec3 _localPosition{0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    int _layer = 0;
    Quat _localRotation{1, 0, 0, 0};
    bool _stored = false;
    bool _persistent = false;
    bool _doomed = false;
    bool _dying = false;
    std::vector<Node*> _children;  // owned
    mutable Mat4 _world;

    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;

    static inline void (*turnListener)(Node& turned) = nullptr;
    std::shared_ptr<const ClickBinding> _click;
    mutable Node* _twin = nullptr;  // the copy, while this node is being cloned
};

/// The rotation about z, then x, then y by these angles, and back (each in 0..360).
Quat FromEulerAngles(const Vec3& degrees);
Vec3 ToEulerAngles(const Quat& rotation);

/// The node itself for `T = Node`, else its component `T`; empty for an empty handle.
template <class T>
Ref<T> NodeAs(const Ref<Node>& node) {
    if constexpr (std::same_as<T, Node>) {
        return node;
    } else {
        return node ? node->Get<T>() : Ref<T>();
    }
}

template <class T>
Ref<T> Node::TryFind(std::string_view path) const {
    return NodeAs<T>(Resolve(path));
}

template <class T>
Ref<T> Node::Find(std::string_view path) const {
    Ref<T> found = TryFind<T>(path);
    if (!found) {
        ReportMiss(path, typeid(T));
    }
    return found;
}

template <std::derived_from<Component> T, class... Arguments>
Ref<T> Node::Add(Arguments&&... arguments) {
    std::unique_ptr<Component> created(new T(std::forward<Arguments>(arguments)...));
    Component& component = Attach(std::move(created), ComponentClass::Of<T>());
    component.Create();
    return static_cast<T&>(component);
}

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : _components) {
        if constexpr (std::is_final_v<T>) {
            // A class without subclasses is known by its description, which is much cheaper to compare than a cast.
            if (component->_class == &ComponentClass::Of<T>()) return static_cast<T*>(component.get());
        } else if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return {};
}

template <class T>
Ref<T> Node::GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
}

template <class T>
std::vector<Ref<T>> Node::GetAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match);
        }
    }
    return found;
}

template <class T>
Ref<T> Node::GetInParents() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (const Ref<T> match = node->Get<T>()) {
            return match;
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Node::GetAllInParents() const {
    std::vector<Ref<T>> found;
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        const std::vector<Ref<T>> matches = node->GetAll<T>();
        found.insert(found.end(), matches.begin(), matches.end());
    }
    return found;
}

template <class T>
Ref<T> Node::GetInChildren(bool includeInactive) const {
    Ref<T> match = Get<T>();
    for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
        if (includeInactive || (*child)->_active) {
            match = (*child)->GetInChildren<T>(includeInactive);
        }
    }
    return match;
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    Collect(includeInactive, found);
    return found;
}

template <class T>
void Node::Collect(bool includeInactive, std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.emplace_back(match);
        }
    }
    for (const Node* child : _children) {
        if (includeInactive || child->_active) {
            child->Collect(includeInactive, found);
        }
    }
}

template <class T>
Ref<T> Component::Find(std::string_view path) const {
    return _node->Find<T>(path);
}

template <class T>
Ref<T> Component::TryFind(std::string_view path) const {
    return _node->TryFind<T>(path);
}

template <class T>
Ref<T> Component::Get() const {
    return _node->Get<T>();
}

}  // namespace ombrix
