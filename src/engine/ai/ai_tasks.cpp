/*
 * Holds the tasks that spread over several updates or choose between children. A `SwitchSelector`
 * asks its `SwitchState` for an index once per run, lets that child execute, and tells the state
 * whether it has finished. `OnEnd` then makes the selector ready for another choice.
 */
#include "engine/ai/ai_tasks.h"

#include "engine/core/random.h"

namespace ombrix {

using ai::TaskStatus;

TaskStatus ContinueAction::OnUpdate() {
    if (_currentStatus == TaskStatus::Running) return TaskStatus::Running;

    // A subclass ends a running action by setting `_currentStatus` to `Success`. That is answered
    // once, without asking `OnContinueUpdate`, and the status falls back to `Inactive` so that the
    // action can start afresh.
    const TaskStatus status = _currentStatus == TaskStatus::Success ? TaskStatus::Success : OnContinueUpdate();
    _currentStatus = status == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Inactive;
    return status;
}

TaskStatus SwitchState::OnUpdate() {
    SetState(OmbrixRandom::Range(randMin->value, randMax->value));
    return TaskStatus::Success;
}

void SwitchState::SetOnCompletedState(i32 value) {
    if (_bCompleted) curState = std::make_shared<ai::SharedInt>(value);
}

void SwitchSelector::OnAwake() {
    if (conditionalTask) conditionalTask->Awake(owner());
}

void SwitchSelector::OnStart() {
    if (conditionalTask) conditionalTask->OnStart();
}

bool SwitchSelector::CanExecute() {
    if (_childTaskExecuted || !conditionalTask) return false;

    // Asking again within a run would draw another number and could switch children halfway, so
    // the flag stays down until `OnEnd`.
    if (std::exchange(_checkConditionalTask, false)) {
        _conditionalTaskFailed = conditionalTask->OnUpdate() == TaskStatus::Failure;
        _currentChildIndex = conditionalTask->state();
    }
    // With three children, 0 to 2 run one; an index of -1 or 3 runs none.
    if (_conditionalTaskFailed || _currentChildIndex < 0 || _currentChildIndex >= childCount()) return false;
    return _executionStatus == TaskStatus::Inactive || _executionStatus == TaskStatus::Running;
}

void SwitchSelector::OnChildExecuted(TaskStatus status) {
    _executionStatus = status;
    _childTaskExecuted = true;
    if (conditionalTask) conditionalTask->SetCompleted(status != TaskStatus::Running);
}

TaskStatus SwitchSelector::FinalStatus(std::optional<TaskStatus> childStatus) const {
    // A failed conditional outranks any child status, and having no child status counts as failure
    // too.
    return _conditionalTaskFailed ? TaskStatus::Failure : childStatus.value_or(TaskStatus::Failure);
}

void SwitchSelector::OnEnd() {
    _executionStatus = TaskStatus::Inactive;
    _checkConditionalTask = true;
    _conditionalTaskFailed = false;
    _childTaskExecuted = false;
    if (conditionalTask) conditionalTask->OnEnd();
}

}  // namespace ombrix
