#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The catalogue of the crimson fate stones, with what each gives at its first level. No arguments.
class FateIllustrationPanel final : public OmbrixUIPanel<FateIllustrationPanel> {
private:
    void OnStart(const Args&) override { ShowList(); }
    void ShowList();
};

}  // namespace ombrix
