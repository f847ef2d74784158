/*
 * Holds the list of open teams and the player's own team as the server reports them. The request
 * methods only send a message and change nothing here; the local state changes through the update,
 * add, remove and clear methods.
 */
#include "game/social/team_manager.h"

#include <algorithm>

#include "game/net/handlers/scene_msg_sender.h"
#include "game/player/player_unit.h"

namespace ombrix {

TeamPtr TeamManager::GetTeamData(u32 teamID) const {
    const auto team = std::ranges::find(_teamList, teamID, &TeamData::teamID);
    return team != _teamList.end() ? *team : nullptr;
}

void TeamManager::AddSceneTeamMemberData(const StTeamMemberData& record) {
    // Without a team of one's own the record is dropped; no team is created for it.
    if (_teamData) _teamData->AddMember(MakeTeamMember(record));
}

void TeamManager::RemoveSceneTeamMember(u32 playerID) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !_teamData) return;

    if (playerID == player->id()) {
        // Only this manager's hold on the team is released, so a panel that still has the pointer
        // keeps a valid object.
        ClearTeamData();
    } else {
        _teamData->DeleteMember(playerID);
    }
}

void TeamManager::RequestTeamList(SceneRuleType ruleType) {
    SceneMsgSender::RequestTeamList(ruleType);
}

void TeamManager::CreateTeam(SceneRuleType ruleType) {
    SceneMsgSender::CreateTeam(ruleType);
}

void TeamManager::JoinTeam(SceneRuleType ruleType, u32 teamID) {
    SceneMsgSender::JoinTeam(ruleType, teamID);
}

void TeamManager::QuitTeam(u32 targetID) {
    SceneMsgSender::QuitTeam(targetID);
}

void TeamManager::ChangeTeamLimit(u32 fightPower) {
    SceneMsgSender::ChangeTeamLimit(fightPower);
}

void TeamManager::RecruitMember(SceneRuleType ruleType) {
    SceneMsgSender::RecruitMember(ruleType);
}

void TeamManager::Reset() {
    ClearTeamData();
    ClearSceneTeamList();
}

}  // namespace ombrix
