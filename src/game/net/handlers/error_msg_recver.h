#pragma once

#include "game/net/messages/error_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Error`: each turns the refusals of one family that the player can act on into a
/// floating notice, and drops the rest.
class ErrorMsgRecver {
public:
    static void OnLoginErrorMsg(const S2CLoginErrorMsg& msg);
    static void OnFriendErrorMsg(const S2CFriendErrorMsg& msg);
    static void OnBattleErrorMsg(const S2CBattleErrorMsg& msg);
    static void OnTroopsErrorMsg(const S2CTroopsErrorMsg& msg);
    static void OnChangeNameErrorMsg(const S2CChangeNameErrorMsg& msg);
    static void OnSceneErrorMsg(const S2CSceneErrorMsg& msg);
    static void OnSkillErrorMsg(const S2CSkillErrorMsg& msg);
    static void OnMarriageErrorMsg(const S2CMarriageErrorMsg& msg);
    static void OnMentorAndPupilErrorMsg(const S2CMentorAndPupilErrorMsg& msg);
    static void OnTeamErrorMsg(const S2CTeamErrorMsg& msg);

    // These families show nothing.
    static void OnMallErrorMsg(const S2CMallErrorMsg&) {}
    static void OnTaskErrorMsg(const S2CTaskErrorMsg&) {}
    static void OnMailErrorMsg(const S2CMailErrorMsg&) {}
    static void OnItemErrorMsg(const S2CItemErrorMsg&) {}
    static void OnChatErrorMsg(const S2CChatErrorMsg&) {}
};

}  // namespace ombrix
