/*
 * Each method packs its arguments into one message struct and passes it to `Send`, inherited from
 * `MsgSender`. Nothing is stored here, no argument is checked except the length of a path, and no
 * method returns a result, so callers must not expect the request to have been answered when a
 * call comes back.
 */
#include "game/net/handlers/scene_msg_sender.h"

#include <algorithm>
#include <limits>

#include "game/net/messages/scene_messages.h"

namespace ombrix {

void SceneMsgSender::EnterSceneRule(SceneRuleType ruleType, u16 index) {
    Send(C2SSceneRuleEnterMsg{.ruleType = ruleType, .index = index});
}

void SceneMsgSender::QuitSceneRule(bool continueRule) {
    Send(C2SSceneRuleQuitMsg{.continueRule = continueRule});
}

void SceneMsgSender::SendMove(u32 battleUnitID, const std::vector<Vec2>& moveList) {
    // Past its one byte the count would wrap, and the server would see a much shorter walk.
    const auto count = std::min<size_t>(moveList.size(), std::numeric_limits<u8>::max());
    // The iterator pair copies the first `count` points: of 300 points, 255 go out and the last 45
    // are dropped, while an empty path sends an empty list. `count` must not exceed
    // `moveList.size()`, or the end iterator would run past the vector.
    Send(C2SMoveMsg{.battleUnitID = battleUnitID, .moveList = {moveList.begin(), moveList.begin() + count}});
}

void SceneMsgSender::StopMove(u32 battleUnitID, Vec2 pos) {
    Send(C2SStopMoveMsg{.battleUnitID = battleUnitID, .position = pos});
}

void SceneMsgSender::RequestRapid(SceneRuleType ruleType, u16 ruleIndex) {
    Send(C2SRapidMsg{.ruleType = ruleType, .ruleIndex = ruleIndex});
}

void SceneMsgSender::RequestBossData(SceneRuleType ruleType, u16 index) {
    Send(C2SBossDataMsg{.ruleType = ruleType, .index = index});
}

void SceneMsgSender::RequestDamageRank(SceneRuleType ruleType, u16 ruleIndex) {
    Send(C2SSceneRankMsg{.ruleType = ruleType, .ruleIndex = ruleIndex});
}

void SceneMsgSender::CreateTeam(SceneRuleType ruleType) {
    Send(C2SCreateTeamMsg{.ruleType = ruleType});
}

void SceneMsgSender::JoinTeam(SceneRuleType ruleType, u32 teamID) {
    Send(C2SJoinTeamMsg{.ruleType = ruleType, .teamID = teamID});
}

// Unlike the join request, this carries no rule type; the id is all that is sent.
void SceneMsgSender::QuitTeam(u32 targetID) {
    Send(C2SQuitTeamMsg{.targetID = targetID});
}

void SceneMsgSender::RequestTeamList(SceneRuleType ruleType) {
    Send(C2SRequestTeamListMsg{.ruleType = ruleType});
}

void SceneMsgSender::ChangeTeamLimit(u32 value) {
    Send(C2SChangeTeamLimitMsg{.value = value});
}

void SceneMsgSender::RecruitMember(SceneRuleType ruleType) {
    Send(C2SRecruitMemberMsg{.ruleType = ruleType});
}

}  // namespace ombrix
