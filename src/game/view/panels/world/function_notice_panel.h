#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCUiConfig;

/// Previews the function that opens next. Arguments: the id of the task that opens it.
class FunctionNoticePanel final : public OmbrixUIPanel<FunctionNoticePanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPanel(const DCUiConfig& row);
    void ShowOpenFuncTask(const DCUiConfig& row);
};

}  // namespace ombrix
