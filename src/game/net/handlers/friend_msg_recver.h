#pragma once

#include "game/net/messages/friend_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Friend`: they keep the lists of `FriendManager` current.
class FriendMsgRecver {
public:
    static void OnAddFriendMsg(const S2CAddFriendMsg& msg);
    static void OnDeleteFriendMsg(const S2CDeleteFriendMsg& msg);
    /// Merges: an entry that the message lacks stays in the list.
    static void OnSyncFriendListMsg(const S2CSyncFriendListMsg& msg);
    static void OnUpdateGameStatusMsg(const S2CUpdateGameStatusMsg& msg);
    static void OnUpdateGiveStatusMsg(const S2CUpdateGiveStatusMsg& msg);
};

}  // namespace ombrix
