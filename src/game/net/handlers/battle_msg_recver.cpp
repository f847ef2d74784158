/*
 * Carries the server's battle and team room messages to the `BattleManager` singleton. The
 * handlers keep no state: each unpacks its message into one manager call. Where an event follows,
 * it is dispatched after that call, so a listener that reads the manager finds the new data.
 */
#include "game/net/handlers/battle_msg_recver.h"

#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/types/event_types.h"

namespace ombrix {

void BattleMsgRecver::OnEnterBattleMsg(const S2CEnterBattleMsg& msg) {
    BattleManager::Inst().EnterBattle(msg.ruleType, msg.ruleIndex, msg.attackerDatas, msg.defenderDatas,
                                      msg.attackSubbeds, msg.defendSubbeds);
}

void BattleMsgRecver::OnSyncRoundDataMsg(const S2CSyncRoundDataMsg& msg) {
    BattleManager::Inst().UpdateBattleRoundData(msg.datas, msg.resultType);
}

void BattleMsgRecver::OnBattleResultMsg(const S2CBattleResultMsg& msg) {
    // `GameNetManager::OnClose` ends a battle through the same call, but with
    // `BattleResultType::None` in place of a result from the server.
    BattleManager::Inst().EndBattle(msg.resultType, true);
}

void BattleMsgRecver::OnXianMoTopRankMsg(const S2CXianMoTopRankMsg& msg) {
    BattleManager::Inst().XianMoTopRank(msg.datas, msg.value);
    Dispatch<EventTypes::UpdateXianMoTopRank>();
}

void BattleMsgRecver::OnTeamRoomListMsg(const S2CTeamRoomListMsg& msg) {
    BattleManager::Inst().UpdateTeamRoomList(msg.ruleType, msg.ruleIdx, msg.roomList);
}

void BattleMsgRecver::OnAddTeamRoomMsg(const S2CAddTeamRoomMsg& msg) {
    // The last argument separates a new room from a changed one: false here, true in
    // `OnUpdateTeamRoomMsg`.
    BattleManager::Inst().AddTeamRoom(msg.ruleType, msg.ruleIdx, msg.roomData, false);
}

void BattleMsgRecver::OnUpdateTeamRoomMsg(const S2CUpdateTeamRoomMsg& msg) {
    BattleManager::Inst().AddTeamRoom(msg.ruleType, msg.ruleIdx, msg.roomData, true);
}

void BattleMsgRecver::OnRemoveTeamRoomMsg(const S2CRemoveTeamRoomMsg& msg) {
    BattleManager::Inst().RemoveTeamRoom(msg.ruleType, msg.ruleIdx, msg.roomID);
}

void BattleMsgRecver::OnTeamRoomInfoMsg(const S2CTeamRoomInfoMsg& msg) {
    BattleManager::Inst().UpdateTeamRoomInfoData(msg.ruleType, msg.ruleIdx, msg.datas);
    // This is raised for every room info message, so a second one for the same room raises it
    // again.
    Dispatch<EventTypes::JoinTeamRoom>();
}

// From here on the calls pass no rule or room id, unlike those for the rooms on offer, because
// they concern the room the player is in.
void BattleMsgRecver::OnAddTeamRoomPlayerMsg(const S2CAddTeamRoomPlayerMsg& msg) {
    BattleManager::Inst().AddTeamRoomMember(msg.data);
}

void BattleMsgRecver::OnQuitTeamRoomMsg(const S2CQuitTeamRoomMsg& msg) {
    BattleManager::Inst().RemoveTeamRoomMember(msg.playerID, msg.isKickOut);
}

void BattleMsgRecver::OnTeamRoomChangeCaptainMsg(const S2CTeamRoomChangeCaptainMsg& msg) {
    BattleManager::Inst().TeamRoomChangeCaptain(msg.playerID);
}

}  // namespace ombrix
