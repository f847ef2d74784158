#pragma once

#include "engine/time/timer_manager.h"
#include "game/types/battle_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/table_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The tournament's rewards: by final place, and by score. Arguments: the scene rule type.
class GameRankRewardPanel final : public OmbrixUIPanel<GameRankRewardPanel> {
public:
    /// The title of a score band, whose places count from 0.
    static std::string ScoreBandTitle(u32 minValue, u32 maxValue);

private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;
    void ShowTab();
    void ShowRewards(DynamicDataType type);

    TabBar<GameRankPreviewTabType> _tabs;
    SceneRuleType _ruleType = SceneRuleType::XianDaoHui;
};

/// The tournament scene's HUD: the time left in the scene, and the way out.
class XianDaoHuiScenePanel final : public OmbrixUIPanel<XianDaoHuiScenePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;
    void ShowCountdown(u32 endTime);

    TimerHandle _timer;
};

}  // namespace ombrix
