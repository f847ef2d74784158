#pragma once

#include "game/player/cool_down.h"
#include "game/types/numerical_enums.h"
#include "game/types/social_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The current stage: its boss and what it drops, the next chapter reward, the ranking, and calls for help.
class PassLevelPanel final : public OmbrixUIPanel<PassLevelPanel> {
private:
    void OnStart(const Args&) override;

    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateRankList(RankListArea area, RankListType type);
    void UpdateTask(TaskEventType, TaskType type, TaskSubType subType);

    void RequestRankList();
    void ShowPassLevelRank();
    void ShowAssitInfo();
    void ShowPassInfo();
    void ShowChallengeBtn();
    void ShowPassReward();

    void OnOpenCustomsRankPanel();
    void OnHelp();
    void UpdateSeekHelpCD() { _seekHelpCD.Update(); }
    void OnChallenge();

    ui::View _topGroup;
    ModelPreview _modelShow;
    /// Counted by its own ticks, so that the next call waits five whole seconds from the press.
    CoolDown _seekHelpCD;
};

}  // namespace ombrix
