#pragma once

#include <vector>

#include "game/net/handlers/msg_sender.h"
#include "game/types/battle_enums.h"

namespace ombrix {

/// Requests about scene rules, movement, bosses and scene teams.
class SceneMsgSender : public MsgSender {
public:
    static void EnterSceneRule(SceneRuleType ruleType, u16 index);
    static void QuitSceneRule(bool continueRule);
    /// Only the first 255 points of a longer path are sent.
    static void SendMove(u32 battleUnitID, const std::vector<Vec2>& moveList);
    static void StopMove(u32 battleUnitID, Vec2 pos);
    static void RequestRapid(SceneRuleType ruleType, u16 ruleIndex);
    static void RequestBossData(SceneRuleType ruleType, u16 index);
    static void RequestDamageRank(SceneRuleType ruleType, u16 ruleIndex);
    static void CreateTeam(SceneRuleType ruleType);
    static void JoinTeam(SceneRuleType ruleType, u32 teamID);
    static void QuitTeam(u32 targetID);
    static void RequestTeamList(SceneRuleType ruleType);
    static void ChangeTeamLimit(u32 value);
    static void RecruitMember(SceneRuleType ruleType);
};

}  // namespace ombrix
