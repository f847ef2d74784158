#pragma once

#include <map>

#include "engine/time/timer_manager.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class MonsterUnit;

/// The guild war's scene display, one floor a life: the first holds four posts that pay war score, the second the
/// cloud dragon, the third the divine cauldron that guilds fight to hold. It shows the floor's ranking, the time
/// left, the war's tasks and the ways up, down and out. No arguments.
class TroopsWarScenePanel final : public OmbrixUIPanel<TroopsWarScenePanel> {
public:
    void OnOpenExitGroup();
    void OnCloseExitGroup();
    void OnLastPass();
    void OnExit();
    void OnGetTaskRewwaard();
    void OnEnterLingXiaoDian();
    void OnEnterLongDian();
    void OnOpenTeamPanel();
    void OnChallenge();
    void OnHelpShowTips();
    void OnAttackMonster(int number);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void RequestScoreRank();
    void RequestAllBossData();
    void ShowPanel();
    void ShowScore();
    void InitMonster();
    void UpdateMonsterRebirthTime();
    void UpdateMonster();
    void UpdateHp();
    void ShowTask();
    void UpdateDamageRank();
    void ShowMap();
    void ShowMemberCount();
    void ShowSceneTroopsMemberCount();
    void ShowTime();

    void OnUpdateTask(TaskEventType event, TaskType type, TaskSubType subType);
    void OnUpdateNumerical(NumericalType type, Subtype subtype);

    int _ruleIdx = 0;
    /// The posts' countdown labels, by post number (1 to 4): a post without its rows has none.
    std::map<int, Ref<Node>> _monsterRebirthDic;
    Ref<MonsterUnit> _dragon;
    Ref<MonsterUnit> _longDing;
    TimerHandle _activeTimerObj;
    TimerHandle _monsterRebirthTimerObj;
    u16 _shownTaskID = 0;
};

}  // namespace ombrix
