/*
 * Advances the clocks and drives the node tree: `RunFrame` sends the phases through `RunPhase`,
 * which calls component hooks, then routines and host systems. `_busy` is set while a phase or a
 * settling pass runs. Whatever is to be destroyed, started or freed waits in four lists, which
 * `Settle` empties between phases. Code called from a pass can change the scene under it, so
 * references are tested before use and stopped tasks are only flagged until the pass ends.
 */
#include "host/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/scene/guarded.h"

namespace ombrix {
namespace {

/// After a stall the game slows down rather than catching up with a burst of fixed steps.
constexpr double kLongestFrameSeconds = 1.0 / 3;
// Each frame moves the smoothed delta a fifth of the way to the new one: from 0.020, a frame of
// 0.030 gives 0.022.
constexpr float kSmoothingWeight = 0.2f;

int CountNodes(const std::vector<Node*>& nodes) {
    int count = 0;
    for (const Node* node : nodes) count += 1 + CountNodes(node->childList());
    return count;
}

// Tests all siblings before going down, so a match at this level wins over a deeper one. Children
// of an inactive node are not entered.
Node* FindActive(const std::vector<Node*>& nodes, std::string_view name) {
    for (Node* node : nodes) {
        if (node->active() && node->name() == name) return node;
    }
    for (const Node* node : nodes) {
        if (Node* found = node->active() ? FindActive(node->childList(), name) : nullptr) return found;
    }
    return nullptr;
}

// References instead of raw pointers let a walk continue when nodes leave the list or are
// destroyed on the way.
std::vector<Ref<Node>> Snapshot(const std::vector<Node*>& nodes) {
    return {nodes.begin(), nodes.end()};
}

}  // namespace

Scene::Scene()
    : _fixedStep{Component::kFixedStepHook, &Component::OnFixedStep, {}},
      _frame{Component::kFrameHook, &Component::OnFrame, {}},
      _lateFrame{Component::kLateFrameHook, &Component::OnLateFrame, {}},
      _gui{Component::kGuiHook, &Component::OnGui, {}} {}

Scene& Scene::Inst() {
    static Scene& scene = *new Scene;  // never freed: no hook must run while statics are being destroyed
    return scene;
}

void Scene::RunFrame(double elapsedSeconds) {
    // `_busy` is also set while the scene settles, so a start or destroy hook cannot run a frame
    // either. The throw comes before any clock moves.
    if (_busy) throw std::logic_error("a frame cannot run inside a frame");
    const double unscaled = std::clamp(elapsedSeconds, 0.0, kLongestFrameSeconds);
    const double scaled = unscaled * _timeScale;
    _unscaledDeltaTime = static_cast<float>(unscaled);
    _deltaTime = static_cast<float>(scaled);
    // The first frame has nothing to blend with. `Clear` zeroes the count, which restarts the
    // smoothing here as well.
    _smoothDeltaTime = _frameCount == 0 ? _deltaTime : std::lerp(_smoothDeltaTime, _deltaTime, kSmoothingWeight);
    _unscaledTime += unscaled;
    _time += scaled;
    ++_frameCount;

    Settle();
    RunPhase(Phase::Input);
    RunFixedSteps(scaled);
    RunPhase(Phase::Frame);
    RunPhase(Phase::LateFrame);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
}

// Time that does not fill a step stays as debt: with steps of 0.02 s, a frame of 0.05 s runs two
// and leaves 0.01 s. The slack admits a step that is short by mere rounding; the debt may then dip
// just below zero.
void Scene::RunFixedSteps(double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    _fixedStepDebt += seconds;
    _inFixedStep = true;
    while (_fixedStepDebt + kRoundingSlack >= _fixedDeltaTime) {
        // Paid before the hooks run, because `fixedTime` subtracts the debt: in a frame from 1.00
        // to 1.05 s the two steps read 1.02 and 1.04.
        _fixedStepDebt -= _fixedDeltaTime;
        RunPhase(Phase::FixedStep);
    }
    _inFixedStep = false;
}

void Scene::RunPhase(Phase phase) {
    _busy = true;
    switch (phase) {
        case Phase::FixedStep: RunHook(_fixedStep); break;
        case Phase::Frame:
            RunHook(_frame);
            RunTasks(_routines);
            break;
        case Phase::LateFrame: RunHook(_lateFrame); break;
        case Phase::Draw: RunHook(_gui); break;
        case Phase::Input:
        case Phase::Layout: break;
    }
    RunTasks(_systems[ToNumber(phase)]);
    // Must drop before `Settle`, which returns at once while it is set.
    _busy = false;
    Settle();
}

void Scene::RunHook(Hook& hook) {
    // With thousands of units the pass waits on memory, so it visits each component only once and asks for what it
    // will read ahead, in two steps: first each component with its liveness, then, once those have arrived, its node.
    constexpr std::size_t kAhead = 8;
    constexpr std::size_t kNodeAhead = kAhead / 2;
    // The base and the first fields of its class, where a component keeps what its hooks read most.
    constexpr std::size_t kComponentBytes = 256;

    // The list grows only while the scene settles.
    std::vector<Ref<Component>>& components = hook.components;
    // The list is compacted during the walk. `kept` never passes `i`, so a survivor lands on a
    // slot already visited: if the second of four goes, the last two move down and the size
    // becomes 3.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i + kAhead < components.size()) components[i + kAhead].Prefetch(kComponentBytes);
        if (i + kNodeAhead < components.size()) {
            if (const Component* soon = components[i + kNodeAhead].get()) __builtin_prefetch(soon->_node);
        }
        const Ref<Component> component = components[i];
        if (component && component->_running) component->Notify(hook.call);
        // Tested again, as the hook may have destroyed the component. One that is merely not
        // running keeps its place.
        if (component && (component->_skippedHooks & hook.bit) == 0) components[kept++] = component;
    }
    components.resize(kept);
}

// A step may add tasks to this list or stop some in it: a linked list keeps `task` valid
// meanwhile, and erasing waits for the end.
void Scene::RunTasks(std::list<Task>& tasks) {
    // Tasks added during the pass wait for the next one.
    auto task = tasks.begin();
    for (std::size_t left = tasks.size(); left > 0; --left, ++task) {
        if (task->stopped || !task->owner.alive()) continue;
        bool again = false;
        Guarded("a routine", [&] { again = task->step(); });
        if (!again) task->stopped = true;
    }
    tasks.remove_if([](const Task& done) { return done.stopped || !done.owner.alive(); });
}

// Loops until all four lists are empty, since destroy hooks, start hooks and destructors can fill
// them again.
void Scene::Settle() {
    if (_busy) return;
    _busy = true;
    while (!_doomedNodes.empty() || !_doomedComponents.empty() || !_pendingStarts.empty() || !_graveyard.empty()) {
        DestroyDoomed();
        StartPending();
        // Moved out first: a destructor may destroy further nodes.
        std::exchange(_graveyard, {}).clear();
    }
    _busy = false;
}

// Each list is taken out before its walk, so whatever the hooks doom meanwhile collects in a fresh
// one for the next round.
void Scene::DestroyDoomed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->RemoveNow();
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void Scene::StartPending() {
    for (const Ref<Component>& component : std::exchange(_pendingStarts, {})) {
        // What an earlier start hook closed goes first, so that it neither starts nor ends after its successor starts.
        DestroyDoomed();
        // `_started` keeps a component that was queued twice from starting twice.
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        // Entered in all four lists; `RunHook` later drops it from those whose bit is set in
        // `_skippedHooks`.
        for (Hook* hook : {&_fixedStep, &_frame, &_lateFrame, &_gui}) hook->components.push_back(component);
        component->Notify(&Component::OnStarted);
    }
}

void Scene::Quit() {
    for (const Ref<Component>& component : GetAll<Component>(true)) {
        if (component) component->Notify(&Component::OnQuit);
    }
    Clear();
}

void Scene::Clear() {
    // Reads the front anew each round, because destroy hooks may change the list; the loop relies
    // on `DestroyNow` taking the root out of it.
    while (!_roots.empty()) {
        Node* const oldest = _roots.front();
        if (oldest->_dying) break;  // called from a destroy hook
        oldest->DestroyNow();
    }
    // Flagged rather than erased, as `RunTasks` may be walking this list.
    for (Task& routine : _routines) routine.stopped = true;
    Settle();
    _timeScale = 1;
    _deltaTime = _unscaledDeltaTime = 0;
    _time = _unscaledTime = _loadTime = _fixedStepDebt = 0;
    _frameCount = 0;
}

void Scene::ClearTransient() {
    _loadTime = _time;
    for (const Ref<Node>& root : Snapshot(_roots)) {
        if (root && !root->_persistent) root->DestroyNow();
    }
}

// The wrapper returns true after the call, so a system, unlike a routine, does not end by its own
// result but goes with its owner.
void Scene::AddSystem(Phase phase, std::function<void()> system, Owner owner) {
    auto everyFrame = [system = std::move(system)] {
        Guarded("a host system", system);
        return true;
    };
    _systems[ToNumber(phase)].push_back({owner, std::move(everyFrame)});
}

void Scene::StartRoutine(Owner owner, Routine routine) {
    _routines.push_back({owner, std::move(routine)});
}

void Scene::StopRoutines(Owner owner) {
    for (Task& routine : _routines) {
        if (routine.owner == owner) routine.stopped = true;
    }
}

// For "a/b/c", the roots named "a" are asked for "b/c" in turn, so an inactive match under one
// does not hide an active match under the next.
Ref<Node> Scene::TryFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return FindActive(_roots, path);
    for (const Node* root : _roots) {
        if (root->name() != path.substr(0, slash)) continue;
        const Ref<Node> found = root->TryFind(path.substr(slash + 1));
        if (found && found->activeInHierarchy()) return found;
    }
    return {};
}

int Scene::nodeCount() const {
    return CountNodes(_roots);
}

// A step of zero would keep `RunFixedSteps` looping forever. NaN fails the comparison and also
// gets the shortest step.
void Scene::SetFixedDeltaTime(float seconds) {
    constexpr float kShortest = 0.001f;
    _fixedDeltaTime = seconds > kShortest ? seconds : kShortest;
}

// Negative and NaN scales stop time. At the cap, the longest frame spans 33.3 s, some 1,667 steps
// of 0.02 s.
void Scene::SetTimeScale(float scale) {
    constexpr float kFastest = 100;
    _timeScale = scale > 0 ? std::min(scale, kFastest) : 0;
}

}  // namespace ombrix
