#pragma once

#include "game/types/battle_records.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class BattleUnit;

/// The layer that lies over the map for as long as the player is in a scene. In a turn battle it shows the rounds, the
/// controls and the damage numbers; outside one it turns taps on the map into walks and challenges. Its template also
/// holds the teams' places on the stage and the units' HP bars, which others fill.
class BattleTrackingPanel final : public OmbrixUIPanel<BattleTrackingPanel> {
private:
    void OnCreate() override;
    void OnStart(const Args&) override;
    void OnUpdate() override;
    void Destroy() override;

    // A battle's controls (battle_tracking_panel.cpp)
    void EnterBattle(SceneRuleType ruleType, u16 idx);
    void EndBattle();
    void UpdateMainChatSize();
    void UpdateRounds();
    i32 shownRound() const;
    void UpdateBtnSkip();
    void OnSkipFight();
    void ShowSpeed();
    void OnChangeSpeed();
    void OnCatchPet();
    void StartAnim();
    void StopAnim();
    void InitBoss();
    void UpdateHp(u32 battleUnitID);

    // The totems' bonuses (battle_tracking_panel_totems.cpp)
    static bool IsShowTotem();
    void OnShowTotemTips();
    void OnCloseTotemTips();

    // Floating numbers (battle_tracking_panel_numbers.cpp)
    void AddHpJump(const DamageData& data);
    static void StartHurtJump(ui::View item, ui::View kind);
    static void ClearHurt(Ref<Node> item);

    // The map (battle_tracking_panel_map.cpp)
    void EnterScene();
    void UpdateRebirthTime();
    void UpdateRebirthTimeLabel();
    void OnRebirth();
    void StartGather(u32 endTime);
    void UpdateGatherSlider(u32 endTime);
    void OnFindPath();
    void OnTapGround(Vec3 point);
    void OnTapUnit(const Ref<BattleUnit>& target);
    void FindPathCallback();
    void ShowChallengeGroup(u32 battleUnitID);
    void OnChallenge();
    void OnCancelChallenge();
    void RemoveBattleUnit(u32 battleUnitID);

    ui::View _info;
    ui::View _challengeGroup;
    i32 _maxRounds = 0;
    Ref<BattleUnit> _boss;
    u32 _selectBattleUnitID = 0;  // 0 for none
    TimerHandle _rebirthTimerObj;
    TimerHandle _gatherTimerObj;
    TimerHandle _autoFindPathTimer;
};

}  // namespace ombrix
