#include "game/view/panels/dialogs/bulletin_panel.h"

#include "engine/core/not_built.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

constexpr TextId kNoNews{863};

void BulletinPanel::OnStart(const Args&) {
    NOT_BUILT("PlatformManager::GetLocalNote");
    const std::string notes;
    panel().Text("ScrollView/Desc", notes.empty() ? TextOf(kNoNews) : notes);
}

}  // namespace ombrix
