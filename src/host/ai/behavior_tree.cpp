/*
 * Runs task trees and delivers events to their listeners. The manager visits the running trees,
 * and each passes its tick to its root task. Since tasks and listeners may change the tree while
 * it works, loops go over copies and a run stopped in mid-tick is ended after the task returns.
 */
#include "host/ai/behavior_tree.h"

#include "host/scene/guarded.h"
#include "host/scene/roster.h"

namespace ombrix::ai {
namespace {

/// A visit may add, stop and destroy trees.
void ForEachTree(const std::function<void(BehaviorTree&)>& visit) {
    for (const Ref<BehaviorTree>& tree : std::vector(Roster<BehaviorTree>::all())) {
        if (tree && tree->running()) visit(*tree);
    }
}

}  // namespace

void BehaviorTree::SetRoot(TaskPtr root) {
    // The old root ends before it is replaced, and the status returns to `Inactive`, so the new
    // root runs even without `repeats`.
    EndRun();
    _root = std::move(root);
    if (_root) _root->Awake(*this);
}

void BehaviorTree::Tick() {
    const bool ended = _status == TaskStatus::Success || _status == TaskStatus::Failure;
    if (!_root || (ended && !repeats)) return;

    // This copy keeps the root alive if one of its tasks replaces it during the tick.
    const TaskPtr root = _root;
    TaskStatus status = TaskStatus::Failure;
    _ticking = true;
    const bool completed = Guarded("a behaviour tree", [&] { status = root->Tick(); });
    _ticking = false;

    // A task may have stopped the tree or replaced its root; its run is ended only now that it has returned.
    const bool interrupted = root != _root || !running();
    // Harmless if the run has already ended, since `Task::End` then returns at once.
    if (interrupted || !completed) root->End();
    _status = interrupted ? TaskStatus::Inactive : status;
}

void BehaviorTree::RegisterEvent(std::string name, Owner owner, EventListener listener) {
    std::erase_if(_subscriptions, [](const Subscription& entry) { return !entry.owner.alive(); });
    _subscriptions.push_back({std::move(name), owner, std::move(listener)});
}

void BehaviorTree::SendEvent(std::string_view name, const EventArgs& args) {
    // Listeners added during delivery miss this event; the owner is checked just before each call
    // because an earlier listener may have destroyed it.
    for (const Subscription& entry : std::vector(_subscriptions)) {
        if (entry.name == name && entry.owner.alive()) entry.listener(args);
    }
}

void BehaviorTree::OnEnable() {
    Roster<BehaviorTree>::Enter(*this);
}

void BehaviorTree::OnDisable() {
    Roster<BehaviorTree>::Leave(*this);
    EndRun();
}

void BehaviorTree::EndRun() {
    // During a tick the call to `End` is left to `Tick`.
    if (_root && !_ticking) _root->End();
    _status = TaskStatus::Inactive;
}

void BehaviorManager::Tick() {
    ForEachTree(&BehaviorTree::Tick);
}

void BehaviorManager::Broadcast(std::string_view name, const EventArgs& args) {
    ForEachTree([&](BehaviorTree& tree) { tree.SendEvent(name, args); });
}

}  // namespace ombrix::ai
