#pragma once

#include "host/ai/shared_variable.h"
#include "host/ai/task.h"

namespace ombrix {

class EmptySuccess final : public ai::Action {
public:
    ai::TaskStatus OnUpdate() override { return ai::TaskStatus::Success; }
};

class EmptyFailure final : public ai::Action {
public:
    ai::TaskStatus OnUpdate() override { return ai::TaskStatus::Failure; }
};

/// An action that, once it has answered `Running`, is not asked again: it runs until `_currentStatus` is `Success`.
class ContinueAction : public ai::Action {
public:
    ai::TaskStatus OnUpdate() final;

protected:
    virtual ai::TaskStatus OnContinueUpdate() = 0;

    ai::TaskStatus _currentStatus = ai::TaskStatus::Inactive;
};

/// Draws the index of the child that a `SwitchSelector` is to run, from `randMin` to `randMax - 1`.
class SwitchState : public ai::Conditional {
public:
    std::shared_ptr<ai::SharedInt> curState = std::make_shared<ai::SharedInt>();
    std::shared_ptr<ai::SharedInt> randMin = std::make_shared<ai::SharedInt>();
    std::shared_ptr<ai::SharedInt> randMax = std::make_shared<ai::SharedInt>();

    ai::TaskStatus OnUpdate() override;
    void OnReset() override { SetState(0); }

    i32 state() const { return curState->value; }
    void SetState(i32 value) { curState->value = value; }
    /// Whether the chosen child has finished.
    bool HasCompleted() const { return _bCompleted; }
    void SetCompleted(bool completed) { _bCompleted = completed; }
    /// Once the child has finished, takes a new variable of its own with that value; the one it shared is left as it
    /// is.
    void SetOnCompletedState(i32 value);

private:
    bool _bCompleted = false;
};

/// Runs the one child that its conditional picks, and ends as that child does. Without such a child it fails.
class SwitchSelector final : public ai::Composite {
public:
    std::shared_ptr<SwitchState> conditionalTask;

    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;
    void OnReset() override { conditionalTask = nullptr; }

private:
    bool CanExecute() override;
    int CurrentChildIndex() const override { return _currentChildIndex; }
    void OnChildExecuted(ai::TaskStatus status) override;
    ai::TaskStatus FinalStatus(std::optional<ai::TaskStatus> childStatus) const override;

    ai::TaskStatus _executionStatus = ai::TaskStatus::Inactive;  // of the child that ran last
    bool _checkConditionalTask = true;
    bool _conditionalTaskFailed = false;
    bool _childTaskExecuted = false;
    int _currentChildIndex = 0;
};

}  // namespace ombrix
