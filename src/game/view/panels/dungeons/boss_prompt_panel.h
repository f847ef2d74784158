#pragma once

#include <memory>

#include "game/types/ui_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCSceneRule;

/// What is known of bosses, on one of three pages by `BossPromptType`: the world bosses with a switch each to be
/// reminded of their revival, who killed a boss, or a boss scene's damage ranking. Arguments: the page, then the rule
/// it is about (an empty one for the reminders).
class BossPromptPanel final : public OmbrixUIPanel<BossPromptPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowPage();
    void ShowDamageRank();
    void ShowKillRecord();
    void ShowReminders();
    /// The row for position `index`, with its texts in the columns and no switch.
    Row RecordRow(int index) const;

    BossPromptType _tapType{};
    std::shared_ptr<const DCSceneRule> _cfg;
};

}  // namespace ombrix
