#pragma once

#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// What can be won from the guild boss, the cross-server boss or the guild war. Arguments: the `RewardPreviewType`.
class RewardPreviewPanel final : public OmbrixUIPanel<RewardPreviewPanel> {
private:
    void OnStart(const Args& args) override;

    /// A tab's list is built when it first shows.
    void ShowTab();
    void ShowPreview(ui::View list) const;
    void ShowRanks(ui::View list) const;
    static void ShowDamageRanks(ui::View list);

    RewardPreviewType _type = RewardPreviewType::TroopsBoss;
    TabBar<RewardPreviewTabType> _tabs;
};

}  // namespace ombrix
