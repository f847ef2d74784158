#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "host/scene/ref.h"
#include "host/scene/scene_memory.h"

namespace ombrix {

class ComponentClass;
struct PropertySetting;
template <class T>
class ClassBuilder;

/// One step of a routine, called once a frame; it returns true to be called again.
using Routine = std::function<bool()>;

/// A behaviour attached to a node, which owns it. Include "host/scene/node.h" to use one.
///
/// Hooks, in order: `OnCreate` (while the node is cloned or the component added, shown or not, children first),
/// `OnEnable`, `OnStarted` (once, when the scene next settles with the component running), the per-frame hooks,
/// `OnDisable`, `OnDestroy`. An exception ends only the hook that threw it.
class Component : public Object {
public:
    /// How a clone of the node gets this component. False: a new instance with the template's properties set again,
    /// which suits behaviours. True: the copy constructor, which suits widgets and renderers, whose state is the point.
    static constexpr bool kCopyOnClone = false;

    Component() = default;
    Component& operator=(const Component&) = delete;

    static void* operator new(std::size_t bytes) { return SceneMemory::Allocate(bytes); }
    static void operator delete(void* component, std::size_t bytes) noexcept { SceneMemory::Release(component, bytes); }

    /// Valid from `OnCreate` (and in property setters) until the end of the phase in which the node is destroyed.
    Node& node() const { return *_node; }
    const ComponentClass& componentClass() const { return *_class; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy: true between `OnEnable` and `OnDisable`.
    bool running() const { return _running; }
    bool started() const { return _started; }

    /// Short forms of the node's operations of the same names.
    template <class T = Node>
    Ref<T> Find(std::string_view path) const;
    template <class T = Node>
    Ref<T> TryFind(std::string_view path) const;
    template <class T>
    Ref<T> Get() const;
    void SetActive(bool active);

    /// Runs `routine` after the frame hooks of every frame until it returns false or this component is destroyed.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Destroys this component alone: when the scene next settles, or at once.
    void Remove();
    void RemoveNow();

protected:
    /// Copies the enabled flag; the copy is not yet created, started or attached.
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStarted() {}
    virtual void OnDisable() {}
    /// Handles to the nodes and components that are destroyed together with this one are still valid here.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    /// A direct child was added, removed, moved among its siblings, renamed, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// This node, or one of its ancestors, has another parent.
    virtual void OnParentChanged() {}

private:
    friend class ComponentClass;
    friend class Node;
    friend class NodeCloner;
    friend class Scene;

    // Override these to be called while running. The defaults take the component off the phase's list, so an idle
    // component costs nothing; they are private so that an override cannot call them by accident.
    virtual void OnFixedStep() { _skippedHooks |= kFixedStepHook; }
    virtual void OnFrame() { _skippedHooks |= kFrameHook; }
    virtual void OnLateFrame() { _skippedHooks |= kLateFrameHook; }
    /// Once a frame, just before drawing.
    virtual void OnGui() { _skippedHooks |= kGuiHook; }

    static constexpr u8 kFixedStepHook = 1;
    static constexpr u8 kFrameHook = 2;
    static constexpr u8 kLateFrameHook = 4;
    static constexpr u8 kGuiHook = 8;

    void Create();
    void SyncRunning();
    void Notify(void (Component::*hook)());
    void Finish();

    Node* _node = nullptr;
    const ComponentClass* _class = nullptr;
    std::shared_ptr<const std::vector<PropertySetting>> _settings;
    u8 _skippedHooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
};

}  // namespace ombrix
