#pragma once

#include "game/net/messages/match_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Match`: the queue for cross-server matches.
class MatchMsgRecver {
public:
    static void OnMatchStausMsg(const S2CMatchStausMsg& msg);
    static void OnMatchCompletedMsg(const S2CMatchCompletedMsg& msg);
};

}  // namespace ombrix
