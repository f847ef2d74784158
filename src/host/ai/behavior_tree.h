#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ai/task.h"
#include "host/scene/node.h"

namespace ombrix::ai {

using EventArgs = std::vector<std::any>;

/// A tree of tasks on a node. The manager ticks it while it is running; switching it off ends the run under way.
class BehaviorTree final : public Component {
public:
    using EventListener = std::function<void(const EventArgs&)>;

    /// Whether a run that has ended is followed by another in the next tick.
    bool repeats = false;

    /// Wakes the tasks, and runs them from the next tick on.
    void SetRoot(TaskPtr root);
    /// `Inactive` before the first tick, then the root's latest answer.
    TaskStatus status() const { return _status; }
    void Tick();

    /// Hears the tree's events of one name for as long as `owner`, usually a task, lives.
    void RegisterEvent(std::string name, Owner owner, EventListener listener);
    void SendEvent(std::string_view name, const EventArgs& args = {});

private:
    struct Subscription {
        std::string name;
        Owner owner;
        EventListener listener;
    };

    void OnEnable() override;
    void OnDisable() override;
    void EndRun();

    TaskPtr _root;
    TaskStatus _status = TaskStatus::Inactive;
    bool _ticking = false;
    std::vector<Subscription> _subscriptions;
};

/// Ticks every running tree once a frame, oldest first.
class BehaviorManager : public Component {
public:
    void Tick();

    template <class... Arguments>
    void SendEvent(std::string_view name, const Arguments&... arguments) {
        Broadcast(name, {std::any(arguments)...});
    }

private:
    void OnFrame() override { Tick(); }
    void Broadcast(std::string_view name, const EventArgs& args);
};

}  // namespace ombrix::ai
