#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/social/team_data.h"
#include "game/types/battle_enums.h"

namespace ombrix {

/// Mirrors the open teams of one activity and the player's own team. The scene handlers raise the events.
class TeamManager : public OmbrixSingleton<TeamManager> {
public:
    // The open teams.
    void UpdateTeamList(std::vector<TeamPtr> list) { _teamList = std::move(list); }
    void ClearSceneTeamList() { _teamList.clear(); }
    const std::vector<TeamPtr>& GetSceneTeamList() const { return _teamList; }
    TeamPtr GetTeamData(u32 teamID) const;

    // The player's own team; null when in none.
    void UpdateSceneMainTeamData(TeamPtr data) { _teamData = std::move(data); }
    TeamPtr GetSceneMainTeamData() const { return _teamData; }
    void ClearTeamData() { _teamData.reset(); }
    void AddSceneTeamMemberData(const StTeamMemberData& record);
    /// The main player's own id drops the whole team.
    void RemoveSceneTeamMember(u32 playerID);

    // Requests.
    void RequestTeamList(SceneRuleType ruleType);
    void CreateTeam(SceneRuleType ruleType);
    void JoinTeam(SceneRuleType ruleType, u32 teamID);
    /// The player's own id leaves the team; a member's id, sent by the captain, removes that member.
    void QuitTeam(u32 targetID);
    void ChangeTeamLimit(u32 fightPower);
    void RecruitMember(SceneRuleType ruleType);

    /// Forgets the last role's teams.
    void Reset();

private:
    TeamPtr _teamData;
    std::vector<TeamPtr> _teamList;
};

}  // namespace ombrix
