#pragma once

#include "game/net/handlers/msg_sender.h"
#include "game/types/social_enums.h"

namespace ombrix {

/// Requests about the friend lists and gifts.
class FriendMsgSender : public MsgSender {
public:
    static void SendAddFriend(FriendType type, u32 playerID);
    static void SendDeleteFriend(FriendType type, u32 playerID);
    static void SendSearchPlayer(FriendType type);
    static void SendGiveGift(u32 playerID);
    static void SendGetGiftMsg(u32 playerID);
};

}  // namespace ombrix
