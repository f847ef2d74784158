/*
 * Passes a finished message on to the shared network manager.
 */
#include "game/net/handlers/msg_sender.h"

#include "game/net/game_net_manager.h"

namespace ombrix {

void MsgSender::Send(const OmbrixNetMessage& message) {
    GameNetManager::Inst().SendMsg(message);
}

}  // namespace ombrix
