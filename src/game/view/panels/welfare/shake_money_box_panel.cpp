/*
 * Fills the panel once at start from the task passed in; with no task the content is left
 * untouched, though both buttons still close the panel.
 */
#include "game/view/panels/welfare/shake_money_box_panel.h"

#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kShakesToGo{543};

}  // namespace

void ShakeMoneyBoxPanel::OnStart(const Args& args) {
    _taskData = args.Get<TaskPtr>(0);
    ShowPanel();
    OnClick("Panel/ConfirmBtn", &ShakeMoneyBoxPanel::OnClosePanel);
    OnClick("Panel/CloseBtn", &ShakeMoneyBoxPanel::OnClosePanel);
}

void ShakeMoneyBoxPanel::ShowPanel() {
    if (!_taskData) return;
    // With 3 of 10 shakes done, the text gets 7.
    panel().Text("Desc", TextOf(kShakesToGo, ShakesLeft(_taskData->firstProgress())));
    GameHelper::ShowCapitalData(panel()["ItemGroup"], _taskData->taskCfgEx()->rewards, {.isShowName = false});
}

}  // namespace ombrix
