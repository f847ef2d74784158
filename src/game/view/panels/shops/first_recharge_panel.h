#pragma once

#include "game/player/dyn_task_data.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The first recharge of all time: what it earns, with a showpiece model, and four recharge tiers to choose from. Once
/// a recharge has been made it offers the reward, and it closes when the reward is claimed. No arguments.
class FirstRechargePanel final : public OmbrixUIPanel<FirstRechargePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanelInfo();
    static void OnOpenPayPanel(Ref<Node> btn);
    static void GetReward();
    void UpdateDynTask(DynTaskType type, Subtype subType);
    void DestroyModelShow();

    ModelPreview _modelShow;
};

}  // namespace ombrix
