#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/social_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/ui/countdown.h"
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
    void OnChallenge();

    ui::View _topGroup;
    ModelPreview _modelShow;
    Countdown _seekHelpCD{this};
};

}  // namespace ombrix
