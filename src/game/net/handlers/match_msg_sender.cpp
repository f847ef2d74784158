/*
 * Builds the two queue requests and sends them, without recording here whether the role is queued.
 */
#include "game/net/handlers/match_msg_sender.h"

#include "game/net/messages/match_messages.h"

namespace ombrix {

void MatchMsgSender::SendStartMatch(CrossMatchType matchType) {
    Send(C2SStartMatchMsg{.ruleType = matchType});
}

void MatchMsgSender::SendQuitMatch() {
    Send(C2SQuitMatchMsg{});
}

}  // namespace ombrix
