#pragma once

#include "game/player/task_data.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The saintess's descent: a one-time package tied to a VIP reward, with her model and skills. It is claimed once its
/// task is done, and leads to recharging before. No arguments.
class SaintessDescendPanel final : public OmbrixUIPanel<SaintessDescendPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowDescendPanel();
    void OnGetPackage();

    ui::View bottom() const { return panel()["BottomGroup"]; }

    TaskPtr _taskData;  // the offer, kept once found
    ModelPreview _showModel;
};

}  // namespace ombrix
