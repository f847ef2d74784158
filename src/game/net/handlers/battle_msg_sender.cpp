/*
 * Builds the client's battle and team room requests. Each method fills one message struct and
 * hands it to the inherited `Send`; nothing is checked or remembered here, and no method returns
 * an outcome to its caller.
 */
#include "game/net/handlers/battle_msg_sender.h"

#include "game/net/messages/battle_messages.h"
#include "game/net/messages/scene_messages.h"

namespace ombrix {

void BattleMsgSender::BattleAttackMsg(u32 attackerUintID) {
    Send(C2SBattleAttackMsg{.targetID = attackerUintID});
}

void BattleMsgSender::RequestRebirth() {
    Send(C2SRebirthMsg{});
}

void BattleMsgSender::RequestArenaObject(SceneRuleType ruleType) {
    // `isRefresh` is fixed to false, so a caller cannot ask for a refresh through this method.
    Send(C2SGetBattleObjectMsg{.type = ruleType, .isRefresh = false});
}

void BattleMsgSender::SelectBattleObject(SceneRuleType ruleType, u32 objectID) {
    Send(C2SSelectBattleObjectMsg{.type = ruleType, .objectID = objectID});
}

void BattleMsgSender::SendCreateTeamRoom(SceneRuleType ruleType, u16 ruleIdx) {
    Send(C2SCreateTeamRoomMsg{.ruleType = ruleType, .ruleIdx = ruleIdx});
}

void BattleMsgSender::SendJoinTeamRoom(SceneRuleType ruleType, u16 ruleIdx, u32 roomID, u32 /*serverID*/) {
    Send(C2SJoinTeamRoomMsg{.ruleType = ruleType, .ruleIdx = ruleIdx, .roomID = roomID});
}

void BattleMsgSender::RequestTeamRoom(SceneRuleType ruleType, u16 ruleIdx) {
    Send(C2SRequestTeamRoomMsg{.ruleType = ruleType, .ruleIdx = ruleIdx});
}

void BattleMsgSender::SendQuitTeamRoom(SceneRuleType ruleType) {
    // Only the rule type goes out, without a room id, so the server must know which room the
    // player is in.
    Send(C2SQuitTeamRoomMsg{.ruleType = ruleType});
}

void BattleMsgSender::SendKickTeamRoom(SceneRuleType ruleType, u32 playerID) {
    Send(C2STeamRoomKickOutMsg{.ruleType = ruleType, .targetID = playerID});
}

void BattleMsgSender::SendEnterTeamRoomRule(SceneRuleType ruleType) {
    Send(C2STeamRoomEnterRuleMsg{.ruleType = ruleType});
}

// The index is a `u8` here, while the team room requests take a `u16`. A larger value is cut on
// the way in: 256 would be sent as 0.
void BattleMsgSender::RequestDamageRank(SceneRuleType type, u8 index) {
    Send(C2SSceneRankMsg{.ruleType = type, .ruleIndex = index});
}

}  // namespace ombrix
