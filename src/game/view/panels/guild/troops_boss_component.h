#pragma once

#include "engine/time/timer_manager.h"
#include "game/types/battle_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

/// The entry page of a boss that a guild or the servers fight at set hours: its model, drops and owner, its opening
/// hours or the time left, and the way in. A host includes or loads the template "TroopsBossComponent" and calls
/// `Init` once.
class TroopsBossComponent final : public UIComponent {
public:
    /// Serves the boss of `ruleType` (always its first index) and asks for its state.
    void Init(SceneRuleType ruleType);

    void OnChallenge();
    void OnOpenRewardPreviewPanel();

private:
    /// The drops, and the request for the boss.
    void ShowPanel();
    void UpdateBoss(SceneRuleType ruleType, u16 index);
    void ShowBossData();
    void ShowOpenTime();
    /// The time left to `endTime`, in part `part` of the time texts; at the end the count stops and the text stays.
    void UpdateTime(u32 endTime, u32 part);
    void StartTime(u32 endTime, u32 part);

    SceneRuleType _ruleType = SceneRuleType::Max;
    TimerHandle _timerObj;
    ModelPreview _model;
};

}  // namespace ombrix
