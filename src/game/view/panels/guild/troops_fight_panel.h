#pragma once

#include "engine/time/timer_manager.h"
#include "game/types/battle_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct LastTroopsBattleWinerData;

/// The guild war's entry. Outside the war's hours: its rewards, the last winner and when it opens. During the war:
/// the south gate with its health and shield, the damage ranking, and the attack on the gate or, once it has fallen,
/// the way into the war. The page state is decided once, when the panel starts. No arguments.
class TroopsFightPanel final : public OmbrixUIPanel<TroopsFightPanel> {
public:
    void OnEnter();
    void OnAttack();
    void OnOpenRewardPreviewPanel();

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanelInfo();
    void UpdateTroopsWarTime();
    void UpdateBoss(SceneRuleType ruleType, u16 index);
    void UpdateShieldTime(u32 endTime);
    void UpdateDamageRank();
    void LastTroopsBattleWiner(const LastTroopsBattleWinerData& data);

    bool _isInTime = false;
    TimerHandle _timerObj;
    TimerHandle _shieldTimerObj;
    TimerHandle _damageTimerObj;
};

}  // namespace ombrix
