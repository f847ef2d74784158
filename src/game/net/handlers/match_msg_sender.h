#pragma once

#include "game/net/handlers/msg_sender.h"
#include "game/types/battle_enums.h"

namespace ombrix {

/// Requests to the queue for cross-server matches.
class MatchMsgSender : public MsgSender {
public:
    static void SendStartMatch(CrossMatchType matchType);
    static void SendQuitMatch();
};

}  // namespace ombrix
