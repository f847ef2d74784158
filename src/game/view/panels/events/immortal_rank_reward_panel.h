#pragma once

#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// What the immortal rank brings, to read only: the rank's achievements with their rewards, and each rank's daily
/// rewards. No arguments; it starts on the achievements.
class XianWeiRewardPanel final : public OmbrixUIPanel<XianWeiRewardPanel> {
public:
    /// The highest rank whose daily rewards are listed.
    static constexpr u32 kMaxLevel = 25;

private:
    void OnStart(const Args& args) override;

    void ShowTab();
    void OnChangeTab(int tab);
    void ShowLevelRewards();
    void ShowDailyRewards();

    TabBar<int> _tabs;  // 0 the achievements, 1 the daily rewards
};

}  // namespace ombrix
