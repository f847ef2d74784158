/*
 * Drives a task's run from start to end and lets a composite work through its children, several in
 * one tick if they finish at once.
 */
#include "host/ai/task.h"

#include <utility>

#include "host/ai/behavior_tree.h"

namespace ombrix::ai {

void Task::Awake(BehaviorTree& owner) {
    // Set first so that `OnAwake` can use the owner; children wake after their parent.
    _owner = owner;
    OnAwake();
    AwakeChildren();
}

TaskStatus Task::Tick() {
    if (!std::exchange(_started, true)) OnStart();
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) End();
    return status;
}

void Task::End() {
    // Clearing the flag first makes a repeated or nested call do nothing.
    if (!std::exchange(_started, false)) return;
    EndChildren();
    OnEnd();
}

Node& Task::node() const {
    return _owner->node();
}

TaskStatus Composite::OnUpdate() {
    std::optional<TaskStatus> childStatus;
    // A child still running is resumed without asking `CanExecute`.
    while (_runningChild || CanExecute()) {
        if (!_runningChild) _runningChild = _children.at(CurrentChildIndex());
        childStatus = _runningChild->Tick();
        if (childStatus == TaskStatus::Running) return TaskStatus::Running;

        _runningChild = nullptr;
        OnChildExecuted(*childStatus);
    }
    // Empty if no child ran in this tick.
    return FinalStatus(childStatus);
}

void Composite::AwakeChildren() {
    for (const TaskPtr& child : _children) child->Awake(owner());
}

void Composite::EndChildren() {
    if (const TaskPtr child = std::exchange(_runningChild, nullptr)) child->End();
}

}  // namespace ombrix::ai
