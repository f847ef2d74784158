#pragma once

#include "game/net/messages.h"

namespace ombrix {

/// Handlers of the main protocol `Player`. Each group has its own source file, player_msg_recver_<group>.cpp.
class PlayerMsgRecver {
public:
    // Mail.
    static void OnMailNoticeMsg(const S2CMailNoticeMsg& msg);
    static void OnAddMailMsg(const S2CAddMailMsg& msg);
    static void OnUpdateMailMsg(const S2CUpdateMailMsg& msg);

    // Mall.
    static void OnSyncMallListMsg(const S2CSyncMallListMsg& msg);
    static void OnMallBuyMsg(const S2CMallBuyMsg& msg);

    // Rank.
    static void OnRankListMsg(const S2CRankListMsg& msg);
    static void OnRankListIndexMsg(const S2CRankListIndexMsg& msg);

    // Record: histories, other players' profiles and the role's name.
    static void OnQueryRecordMsg(const S2CQueryRecordMsg& msg);
    static void OnAddRecordMsg(const S2CAddRecordMsg& msg);
    static void OnQueryPlayerMsg(const S2CQueryPlayerMsg& msg);
    static void OnPlayerGameSatusMsg(const S2CPlayerGameSatusMsg& msg);
    static void OnChangeNameMsg(const S2CChangeNameMsg& msg);

    // Chat, with what players show off in it, and red packets.
    static void OnSyncChatMsg(const S2CSyncChatMsg& msg);
    static void OnShowItemMsg(const S2CShowItemMsg& msg);
    static void OnShowAssistUnitMsg(const S2CShowAssistUnitMsg& msg);
    static void OnRechargeRedPacketMsg(const S2CRechargeRedPacketMsg& msg);
    static void OnOpenRechargeRedPacketMsg(const S2COpenRechargeRedPacketMsg& msg);
};

}  // namespace ombrix
