/*
 * Writes the text it is opened with on a card, then makes the card as tall as that text needs.
 */
#include "game/view/panels/dialogs/rule_tips_panel.h"

#include "game/view/ui/panel_kit.h"

namespace ombrix {

void RuleTipsPanel::OnStart(const Args& args) {
    constexpr int kFrameHeight = 100;
    if (args.empty()) return;
    panel().Text("Desc", WithLineBreaks(args[0].ToString()));
    ResizeCard(panel(), Find<ui::Label>("Panel/Desc")->height() + kFrameHeight);
}

}  // namespace ombrix
