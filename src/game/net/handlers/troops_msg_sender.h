/*
 * Declares the guild requests as static methods, so callers need no object and the class holds no
 * data. Two requests come in two overloads, to take either a plain number or a typed value.
 */
#pragma once

#include <string>

#include "game/net/handlers/msg_sender.h"
#include "game/types/social_enums.h"

namespace ombrix {

/// Guild requests.
class TroopsMsgSender : public MsgSender {
public:
    static void CreateTroops(const std::string& name, u8 level);
    static void DismissTroops();
    static void QuitTroops();
    static void TroopsApply(u32 troopsID);
    static void TroopsCancelApply(u32 troopsID);
    // A plain `int` literal fits this overload and the `bool` one equally well, so such a call
    // does not compile; pass a `u8` or a `bool`.
    static void TroopsAddMember(u32 id, u8 agree);
    static void TroopsAddMember(u32 id, bool agree);
    static void TroopsKickMember(u32 id);
    static void TroopsChangeJob(u32 id, TroopsMemberJobEnum job);
    // The number is cast to the enum unchecked.
    static void TroopsChangeJob(u32 id, u8 job);
    static void TroopsModifyNotice(u8 noticeType);
    static void TroopsModifyCondition(TroopsJoinCondition condition, u32 limitFight);
    static void TroopsSearch(const std::string& name);
    static void TroopsQueryInfo();
    static void TroopsQueryRecord(TroopsRecordType type);
    static void TroopsQueryList();
    static void SendChangeTroopsName(const std::string& name);
};

}  // namespace ombrix
