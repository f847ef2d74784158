#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/scene/ref.h"

namespace ombrix::ai {

class BehaviorTree;

enum class TaskStatus : u8 { Inactive, Failure, Success, Running };

/// A node of a behaviour tree. A run of it is `OnStart`, an `OnUpdate` each tick while it answers `Running`, `OnEnd`.
class Task : public Tracked {
public:
    virtual ~Task() = default;

    /// Joins a tree; once, before the first run.
    void Awake(BehaviorTree& owner);
    /// Begins or continues a run.
    TaskStatus Tick();
    /// Ends the run, if one is under way.
    void End();

    BehaviorTree& owner() const { return *_owner; }
    /// The node that carries the tree.
    Node& node() const;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}
    /// Returns the task's settings to their defaults.
    virtual void OnReset() {}

private:
    virtual void AwakeChildren() {}
    virtual void EndChildren() {}

    Ref<BehaviorTree> _owner;
    bool _started = false;
};

using TaskPtr = std::shared_ptr<Task>;

/// A leaf that does something.
class Action : public Task {};

/// A leaf that tests something.
class Conditional : public Task {};

/// Runs children one after another for as long as it says that one may run. A running child goes on in the next tick.
class Composite : public Task {
public:
    void AddChild(TaskPtr child) { _children.push_back(std::move(child)); }
    int childCount() const { return static_cast<int>(_children.size()); }

    TaskStatus OnUpdate() final;

protected:
    virtual bool CanExecute() = 0;
    virtual int CurrentChildIndex() const = 0;
    virtual void OnChildExecuted(TaskStatus status) = 0;
    /// The result of the run, given that of its last child if any ran.
    virtual TaskStatus FinalStatus(std::optional<TaskStatus> childStatus) const = 0;

private:
    void AwakeChildren() final;
    void EndChildren() final;

    std::vector<TaskPtr> _children;
    TaskPtr _runningChild;
};

}  // namespace ombrix::ai
