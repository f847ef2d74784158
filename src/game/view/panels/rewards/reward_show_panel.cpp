/*
 * Fills its labels and reward group from the arguments, and closes on the button after asking for
 * the reward if the task is claimable.
 */
#include "game/view/panels/rewards/reward_show_panel.h"

#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr int kClaim = 1;
constexpr TextId kTitles{701};

}  // namespace

void RewardShowPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _taskID = args.Get<u16>(2);
    if (CanClaim()) panel().Text("ConfirmBtn/Label", TextPart(CommonText::kGoOrClaim, kClaim));
    panel().Text("PromptLab", args[1].ToString()).Text("TitleLab", TextPart(kTitles, args.Get<i32>(3)));
    if (const auto* rewards = args.Get<const OmbrixDataFunc*>(0)) {
        GameHelper::ShowCapitalData(panel()["RewardGroup"], *rewards);
    }
    OnClick("Panel/ConfirmBtn", &RewardShowPanel::OnReward);
}

bool RewardShowPanel::CanClaim() const {
    // Id 0 means no task and skips the lookup.
    const TaskPtr task = _taskID != 0 ? TaskManager::Inst().GetTaskData(_taskID) : nullptr;
    return task && task->isClaimable();
}

void RewardShowPanel::OnReward() {
    // Asked again at the press, because the task may have changed since the button got its label.
    if (CanClaim()) TaskManager::Inst().SendTaskReward(_taskID);
    Close();
}

}  // namespace ombrix
