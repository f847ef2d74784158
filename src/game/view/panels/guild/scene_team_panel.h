#pragma once

#include "game/types/battle_enums.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The open teams of a war scene, to join or to found one. Argument: the scene's `SceneRuleType`, else the current
/// scene's. Gives way to `SceneTeamInfoPanel` as soon as the player has a team.
class SceneTeamPanel final : public OmbrixUIPanel<SceneTeamPanel> {
public:
    void OnJoin(u32 teamID);
    void OnCreateTeam();

private:
    void OnStart(const Args& args) override;

    void ShowTeamList();
    void UpdateSceneTeamList(SceneRuleType ruleType);
    void UpdateSceneTeamData();
    /// To the player's own team.
    void ShowOwnTeam();

    SceneRuleType _ruleType = SceneRuleType::Max;
};

/// The player's team in a war scene: its members, and the captain's limit on the power to join. No arguments.
class SceneTeamInfoPanel final : public OmbrixUIPanel<SceneTeamInfoPanel> {
public:
    void OnKick(u32 playerID);
    void OnExit();
    void OnChangeFightLimit();
    void OnRecruit();

private:
    void OnStart(const Args& args) override;

    void ShowInfo();
    void UpdateSceneTeamData();

    SceneRuleType _ruleType = SceneRuleType::Max;
};

}  // namespace ombrix
