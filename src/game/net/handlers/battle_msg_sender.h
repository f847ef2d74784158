#pragma once

#include "game/net/handlers/msg_sender.h"
#include "game/types/battle_enums.h"

namespace ombrix {

/// Requests about battles, opponents and team rooms.
class BattleMsgSender : public MsgSender {
public:
    /// Despite its name, the argument is the unit to attack.
    static void BattleAttackMsg(u32 attackerUintID);
    static void RequestRebirth();
    static void RequestArenaObject(SceneRuleType ruleType);
    static void SelectBattleObject(SceneRuleType ruleType, u32 objectID);
    static void SendCreateTeamRoom(SceneRuleType ruleType, u16 ruleIdx);
    /// `serverID` is not sent.
    static void SendJoinTeamRoom(SceneRuleType ruleType, u16 ruleIdx, u32 roomID, u32 serverID);
    static void RequestTeamRoom(SceneRuleType ruleType, u16 ruleIdx);
    static void SendQuitTeamRoom(SceneRuleType ruleType);
    static void SendKickTeamRoom(SceneRuleType ruleType, u32 playerID);
    static void SendEnterTeamRoomRule(SceneRuleType ruleType);
    static void RequestDamageRank(SceneRuleType type, u8 index);
};

}  // namespace ombrix
