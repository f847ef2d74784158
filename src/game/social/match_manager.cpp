/*
 * Hands each request straight to the message sender, keeping no queue state of its own.
 */
#include "game/social/match_manager.h"

#include "game/net/handlers/match_msg_sender.h"

namespace ombrix {

void MatchManager::StartMatch(CrossMatchType type) {
    MatchMsgSender::SendStartMatch(type);
}

void MatchManager::QuitMatch() {
    MatchMsgSender::SendQuitMatch();
}

}  // namespace ombrix
