#pragma once

#include "game/net/messages/scene_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Scene`. What names a unit or a boss that the client does not hold changes nothing.
class SceneMsgRecver {
public:
    // The scene and its units.
    static void OnSceneEnterMsg(const S2CSceneEnterMsg& msg);
    static void OnSceneRuleEndMsg(const S2CSceneRuleEndMsg& msg);
    static void OnAddPlayerMsg(const S2CAddPlayerMsg& msg);
    static void OnAddMonsterMsg(const S2CAddMonsterMsg& msg);
    static void OnRemoveBattleUnitMsg(const S2CRemoveBattleUnitMsg& msg);
    static void OnMoveMsg(const S2CMoveMsg& msg);
    static void OnStopMoveMsg(const S2CStopMoveMsg& msg);

    // Bosses and standings.
    static void OnBossDataMsg(const S2CBossDataMsg& msg);
    static void OnBossDeadMsg(const S2CBossDeadMsg& msg);
    static void OnUpdateBossDataMsg(const S2CUpdateBossDataMsg& msg);
    static void OnSceneRankMsg(const S2CSceneRankMsg& msg);
    static void OnXianDaoZhiZunMsg(const S2CXianDaoZhiZunMsg& msg);

    // Teams.
    static void OnTeamListMsg(const S2CTeamListMsg& msg);
    static void OnUpdateTeamDataMsg(const S2CUpdateTeamDataMsg& msg);
    static void OnAddTeamMemberMsg(const S2CAddTeamMemberMsg& msg);
    static void OnRemoveTeamMemberMsg(const S2CRemoveTeamMemberMsg& msg);
    static void OnRecruitMemberMsg(const S2CRecruitMemberMsg& msg);

    // The client has no use for these.
    static void OnMonsterAffectMsg(const S2CMonsterAffectMsg&) {}
    static void OnAddPetMsg(const S2CAddPetMsg&) {}
};

}  // namespace ombrix
