#pragma once

#include "game/net/messages/login_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Login`.
class LoginMsgRecver {
public:
    static void OnPlayerLoginMsg(const S2CPlayerLoginMsg& msg);
    static void OnPlayerDataMsg(const S2CPlayerDataMsg& msg);
    static void OnKickPlayerMsg(const S2CKickPlayerMsg& msg);
};

}  // namespace ombrix
