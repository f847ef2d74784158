#pragma once

#include <vector>

#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"
#include "game/types/task_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCSceneRule;

/// The HUD of the cross-server boss and the guild boss (health, time left, damage ranking, switches) and of the guild's
/// map (the station tasks).
class ScenePanel final : public OmbrixUIPanel<ScenePanel> {
public:
    static void Describe(ClassBuilder<ScenePanel> type);

private:
    using TimeDisplay = void (ScenePanel::*)(u32 endTime);

    void OnStart(const Args&) override;
    void InitPanel();
    /// `Normal` when the scene has no rule.
    SceneRuleType sceneType() const;

    using SwitchOperation = void (ScenePanel::*)(ui::View button);
    /// A button whose mark "Select" shows a switch, and the operation that its click runs.
    void BindSwitch(std::string_view path, SaveValuesType setting, SwitchOperation operation);
    /// The switch's new state.
    static bool FlipSwitch(ui::View button, SaveValuesType setting);
    void OnHideBoss(ui::View button) { FlipSwitch(button, SaveValuesType::HideBoss); }
    void OnHidePlayer(ui::View button) { FlipSwitch(button, SaveValuesType::HidePlayer); }
    void OnAutoChallenge(ui::View button);
    void OnAutoRevive(ui::View button) { FlipSwitch(button, SaveValuesType::AutoRevive); }
    void OnAutoTroopsTask(ui::View button);
    void SetAutomatic(bool on);
    void OnExit();
    void OnShowTips();
    void OnHelpShowTips();
    void UpdateMainChatSize();

    // The boss (scene_panel_boss.cpp)
    void InitBoss();
    void UpdateSingleBoss(SceneRuleType ruleType, u16 index, u64, u16) { UpdateHp(ruleType, index); }
    void UpdateHp(SceneRuleType ruleType, u16 index);
    void ShowBar(std::string_view group, float amount, u64 percent);
    void ShowTimeCaption(bool isBossDown);
    void ShowTime();
    void StartTimeDisplay(TimeDisplay display, u32 endTime);
    /// Leaves the scene at the end, unless it is still open.
    void UpdateTime(u32 endTime);
    /// Goes on to the next count at the end.
    void UpdataCrossBossTime(u32 endTime);
    /// False once the time is up, which ends the display.
    bool ShowTimeLeft(u32 endTime);

    void RequestDamageRecord();
    void ShowDageData() { ShowDamageRankList(); }
    void ShowDamageRankList();
    void ShowHideHeadList();
    void OnOpenDamageRank();
    void OnShowRankPanel();

    // The station tasks (scene_panel_station.cpp)
    void InitTroopsTask();
    void UpdateTask(TaskEventType, TaskType type, TaskSubType subType);
    void GetTaskRewwaard(int row);
    void OnHideTroopsStationTask();
    void OnOpenTroopsExchangePanel();

    const DCSceneRule* _sceneCfg = nullptr;
    TimerHandle _timerObj;
    bool _isTimedWithoutBoss = false;
    std::vector<u16> _stationTaskIDs;  // by row
};

}  // namespace ombrix
