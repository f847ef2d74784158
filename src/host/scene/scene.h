#pragma once

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "host/scene/node.h"

namespace ombrix {

/// The phases of a frame, in order.
enum class Phase : u8 { Input, FixedStep, Frame, LateFrame, Layout, Draw };

/// Owns the nodes, runs the frame and keeps game time. Main thread only.
///
/// After each phase the scene settles: deferred destructions, then pending starts, then the storage of whatever was
/// destroyed is freed. Until then `this` stays valid in a handler that has destroyed its own node.
class Scene {
public:
    static constexpr float kFixedStepSeconds = 0.02f;

    static Scene& Inst();

    /// Runs every phase once, with as many fixed steps as are due. The caller advances a virtual clock.
    void RunFrame(double elapsedSeconds);
    /// For use between frames; does nothing inside a phase.
    void Settle();
    /// Tells every component that the application ends, then destroys all nodes.
    void Quit();
    /// Destroys all nodes and restarts game time. Systems stay.
    void Clear();
    /// Destroys the roots that were not marked to be kept across scenes.
    void ClearTransient();

    /// Calls `system` in every such phase, after the components' hooks, for as long as its owner lives.
    void AddSystem(Phase phase, std::function<void()> system, Owner owner = {});
    /// Runs `routine` after the frame hooks of every frame until it returns false or its owner is gone.
    void StartRoutine(Owner owner, Routine routine);
    void StopRoutines(Owner owner);

    /// The live list of nodes without a parent, oldest first.
    const std::vector<Node*>& roots() const { return _roots; }
    /// The active node at a path that starts with a root's name; a single name is also sought at any depth.
    Ref<Node> TryFind(std::string_view path) const;
    template <class T>
    std::vector<Ref<T>> GetAll(bool includeInactive = false) const;

    /// Changes whenever the revision of any node does, or the list of roots.
    u32 revision() const { return _revision; }
    int nodeCount() const;

    /// Scaled seconds since the last frame; inside a fixed step, the length of that step.
    float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float smoothDeltaTime() const { return _smoothDeltaTime; }
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// Scaled seconds since start, as of this frame.
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    /// The time of the latest fixed step.
    double fixedTime() const { return _time - _fixedStepDebt; }
    /// Scaled seconds since the transient nodes last made way for another scene.
    double timeSinceLoad() const { return _time - _loadTime; }
    u64 frameCount() const { return _frameCount; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

private:
    friend class Component;
    friend class Node;

    struct Task {
        Owner owner;
        Routine step;
        bool stopped = false;
    };
    struct Hook {
        u8 bit;
        void (Component::*call)();
        std::vector<Ref<Component>> components;
    };
    static constexpr std::size_t kPhaseCount = 6;

    Scene();

    void RunPhase(Phase phase);
    void RunFixedSteps(double seconds);
    static void RunHook(Hook& hook);
    static void RunTasks(std::list<Task>& tasks);
    void DestroyDoomed();
    void StartPending();

    std::vector<Node*> _roots;  // owned
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<std::unique_ptr<Object>> _graveyard;

    Hook _fixedStep;
    Hook _frame;
    Hook _lateFrame;
    Hook _gui;
    std::array<std::list<Task>, kPhaseCount> _systems;
    std::list<Task> _routines;

    u32 _revision = 1;
    bool _busy = false;
    bool _inFixedStep = false;
    float _timeScale = 1;
    float _deltaTime = 0;
    float _smoothDeltaTime = 0;
    float _fixedDeltaTime = kFixedStepSeconds;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    double _loadTime = 0;
    double _fixedStepDebt = 0;
    u64 _frameCount = 0;
};

template <class T>
std::vector<Ref<T>> Scene::GetAll(bool includeInactive) const {
    std::vector<Ref<T>> found;
    for (const Node* root : _roots) {
        if (includeInactive || root->active()) {
            root->Collect(includeInactive, found);
        }
    }
    return found;
}

}  // namespace ombrix
