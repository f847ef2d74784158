/*
 * Takes a component through creation, enabling, disabling and destruction, calling its hooks on
 * the way. Changes to the flags end in SyncRunning, which compares the wanted state with the
 * current one and calls a hook only when they differ. Remove merely queues the component in the
 * scene, while RemoveNow finishes and detaches it.
 */
#include "host/scene/component.h"

#include "host/scene/guarded.h"
#include "host/scene/scene.h"

namespace ombrix {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_node != nullptr) _node->Touch();
    SyncRunning();
}

void Component::SetActive(bool active) {
    _node->SetActive(active);
}

void Component::StartRoutine(Routine routine) {
    Scene::Inst().StartRoutine(this, std::move(routine));
}

void Component::StopRoutines() {
    Scene::Inst().StopRoutines(this);
}

void Component::Remove() {
    Scene::Inst()._doomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (_finished) return;
    Finish();
    if (!alive()) return;  // its destroy hook destroyed the whole node

    Expire();
    auto& attached = _node->_components;
    const auto self = std::ranges::find(attached, this, &std::unique_ptr<Component>::get);
    // The graveyard takes ownership before the erase, so this object outlives the calls still
    // running on it.
    Scene::Inst()._graveyard.push_back(std::move(*self));
    attached.erase(self);
    _node->Touch();
}

void Component::Create() {
    if (_created || _finished || _node->_stored) return;
    // Set before the hook, because Notify skips components that are not created.
    _created = true;
    Notify(&Component::OnCreate);
    SyncRunning();
}

void Component::SyncRunning() {
    const bool shouldRun = _created && !_finished && _enabled && _node->_activeInHierarchy;
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (shouldRun && !_started) Scene::Inst()._pendingStarts.emplace_back(this);
    Guarded(_class->name(), [this] { _running ? OnEnable() : OnDisable(); });
}

void Component::Notify(void (Component::*hook)()) {
    if (_created && !_finished) Guarded(_class->name(), [&] { (this->*hook)(); });
}

void Component::Finish() {
    if (_finished) return;
    // Set first, so that SyncRunning sees a component that must stop and OnDisable precedes
    // OnDestroy.
    _finished = true;
    SyncRunning();
    if (_created) Guarded(_class->name(), [this] { OnDestroy(); });
}

}  // namespace ombrix
