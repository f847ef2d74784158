#pragma once

#include <string>

#include "game/types/task_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The day's scheduled activities, a row each in the order of `DailyActivityType`: when it runs, what it pays, and
/// the ways to the activity, to its shop, reward preview or ranking, and to its rules. What it opens opens above it.
class ActivityPanel final : public OmbrixUIPanel<ActivityPanel> {
public:
    /// The description of an activity's row, with the player's counts put in; empty without its row.
    static std::string GetActivityDesc(DailyActivityType type);

private:
    void OnStart(const Args& args) override;

    void InitActivity();
    // Each button carries its row's activity.
    static void OnOpenPanel(Ref<Node> button);
    static void OnOpenMallPanel(Ref<Node> button);
    static void OnShowTips(Ref<Node> button);
};

}  // namespace ombrix
