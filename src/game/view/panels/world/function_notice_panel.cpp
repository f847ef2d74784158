/*
 * Looks up the function's row by the task id, then fills the level picture and the rewards, and
 * last either an icon or a model. Without a row the panel is left as its template has it.
 */
#include "game/view/panels/world/function_notice_panel.h"

#include "game/player/task_manager.h"
#include "game/view/panels/world/function_preview.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr FunctionPreview::Staging kStaging{
    .player = {0.5f, 45}, .monsterScale = 0.33f, .companionScale = 0.28f, .emptyScale = 0.2f};
const Vec2 kIconSize{120, 120};
const Vec2 kBannerSize{200, 52};

}  // namespace

void FunctionNoticePanel::OnStart(const Args& args) {
    const DCUiConfig* row = FunctionPreview::RowOf(args.Get<u16>(0));
    if (!row) return;
    ShowPanel(*row);
    ShowOpenFuncTask(*row);
}

void FunctionNoticePanel::ShowPanel(const DCUiConfig& row) {
    panel().Sprite("TopGroup/OpenLevel", row.res);
    // The rewards come from the player's task data, so they are filled only when that task is
    // found.
    if (const TaskPtr task = TaskManager::Inst().GetTaskData(row.subtype)) {
        GameHelper::ShowCapitalData(panel()["TopGroup/RewardGroup"], task->taskCfgEx()->rewards);
    }
}

void FunctionNoticePanel::ShowOpenFuncTask(const DCUiConfig& row) {
    const bool hasIcon = !row.configs.empty();
    // The effect and the second model start hidden; `FunctionPreview` switches them on for the
    // looks that use them.
    panel().Show("ModelShow", !row.desc.empty()).Show("OpenIcon", hasIcon).Hide("EffectShow").Hide("ModelShow2");
    if (!hasIcon) return FunctionPreview(panel()).ShowFunction(row, kStaging);

    panel().Sprite("OpenIcon", row.configs);
    Find<ui::Sprite>("Panel/OpenIcon")->SetSize(row.subtype == FunctionPreview::kBannerTask ? kBannerSize : kIconSize);
}

}  // namespace ombrix
