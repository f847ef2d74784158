/*
 * Packs each friend or gift request into its message struct and passes it to the inherited `Send`,
 * with no checks and no state.
 */
#include "game/net/handlers/friend_msg_sender.h"

#include "game/net/messages/friend_messages.h"

namespace ombrix {

void FriendMsgSender::SendAddFriend(FriendType type, u32 playerID) {
    Send(C2SAddFriendMsg{.playerID = playerID, .listType = type});
}

void FriendMsgSender::SendDeleteFriend(FriendType type, u32 playerID) {
    Send(C2SDeleteFriendMsg{.playerID = playerID, .listType = type});
}

void FriendMsgSender::SendSearchPlayer(FriendType type) {
    // Only the list type goes out; the search carries no name or player id.
    Send(C2SSearchFriendMsg{.listType = type});
}

void FriendMsgSender::SendGiveGift(u32 playerID) {
    Send(C2SGiveGiftMsg{.playerID = playerID});
}

void FriendMsgSender::SendGetGiftMsg(u32 playerID) {
    Send(C2SGetGiftMsg{.playerID = playerID});
}

}  // namespace ombrix
