/*
 * Reads the floating notices from the nodes of the broadcast panel, and gives an empty list when
 * there is no panel.
 */
#include "support/game/notices.h"

#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"

namespace ombrix {

std::vector<std::string> ShownNotices() {
    const Ref<Node> panel = UIManager::Inst().GetBroadcastPanel();
    if (!panel) return {};
    std::vector<std::string> texts;
    for (const Ref<Node>& notice : panel->Find("Panel/FontGroup")->children()) {
        // A label without readable text throws here instead of passing as an empty notice.
        texts.push_back(ui::PlainText(*notice->Find("LabDes")).value());
    }
    return texts;
}

}  // namespace ombrix
