#pragma once

#include "game/net/messages/battle_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Battle`: the server's turn battles, and team rooms.
class BattleMsgRecver {
public:
    static void OnEnterBattleMsg(const S2CEnterBattleMsg& msg);
    static void OnSyncRoundDataMsg(const S2CSyncRoundDataMsg& msg);
    static void OnBattleResultMsg(const S2CBattleResultMsg& msg);
    static void OnXianMoTopRankMsg(const S2CXianMoTopRankMsg& msg);

    // The rooms on offer.
    static void OnTeamRoomListMsg(const S2CTeamRoomListMsg& msg);
    static void OnAddTeamRoomMsg(const S2CAddTeamRoomMsg& msg);
    static void OnUpdateTeamRoomMsg(const S2CUpdateTeamRoomMsg& msg);
    static void OnRemoveTeamRoomMsg(const S2CRemoveTeamRoomMsg& msg);

    // The player's own room.
    static void OnTeamRoomInfoMsg(const S2CTeamRoomInfoMsg& msg);
    static void OnAddTeamRoomPlayerMsg(const S2CAddTeamRoomPlayerMsg& msg);
    static void OnQuitTeamRoomMsg(const S2CQuitTeamRoomMsg& msg);
    static void OnTeamRoomChangeCaptainMsg(const S2CTeamRoomChangeCaptainMsg& msg);
};

}  // namespace ombrix
