#pragma once

#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The release notes.
class BulletinPanel final : public OmbrixUIPanel<BulletinPanel> {
private:
    void OnStart(const Args&) override;
};

}  // namespace ombrix
