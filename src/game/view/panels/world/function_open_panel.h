#pragma once

#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/table_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class TaskData;
struct DCUiConfig;

/// Celebrates a function that has opened or a growth line's new stage, and closes by itself. Arguments: the function's
/// `TaskPtr`; or nothing, the line's `NumericalType`, its `ModelType`, the look's id and its `UIConfigType`.
class FunctionOpenPanel final : public OmbrixUIPanel<FunctionOpenPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanel(const TaskData& task);
    void ShowAdvancePanel(u32 showID);
    void ShowAdvanceModel(const std::string& res);
    void StartCountdown();
    void UpdateTime();

    NumericalType _numType{};
    ModelType _modelType{};
    UIConfigType _configType{};
    u32 _autoTime = 5;  // seconds left
};

}  // namespace ombrix
