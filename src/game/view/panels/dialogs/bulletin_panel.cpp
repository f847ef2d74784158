/*
 * Fills the notes text when the panel starts, using a fixed text when the platform has no local
 * note.
 */
#include "game/view/panels/dialogs/bulletin_panel.h"

#include "game/net/platform_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {

constexpr TextId kNoNews{863};

void BulletinPanel::OnStart(const Args&) {
    const std::string notes = PlatformManager::Inst().GetLocalNote();
    panel().Text("ScrollView/Desc", notes.empty() ? TextOf(kNoNews) : notes);
}

}  // namespace ombrix
