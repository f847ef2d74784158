#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Greets a new role. Its button is the first step of the guide. No arguments.
class WelcomePanel final : public OmbrixUIPanel<WelcomePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;
};

}  // namespace ombrix
