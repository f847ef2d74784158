/*
 * Keeps several player lists in step between client and server, each chosen by a `FriendType`, and
 * passes gifts between players. A request names a player by id alone, and the server answers an
 * addition with the full record. Whole lists replace what the client holds, while the status
 * messages touch single properties of players already listed.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/social_records.h"
#include "game/types/social_enums.h"

// Main protocol `Friend`: the friend lists and gifts.
namespace ombrix {

struct C2SAddFriendMsg {
    static constexpr u16 kKey = KeyOf(C2SFriendMsg::AddFriend);

    u32 playerID = 0;
    FriendType listType{};

    void Fields(auto& io) { io(playerID, listType); }
};

struct C2SDeleteFriendMsg {
    static constexpr u16 kKey = KeyOf(C2SFriendMsg::DeleteFriend);

    u32 playerID = 0;
    FriendType listType{};

    void Fields(auto& io) { io(playerID, listType); }
};

/// Asks for a whole list.
struct C2SSearchFriendMsg {
    static constexpr u16 kKey = KeyOf(C2SFriendMsg::SearchFriend);

    FriendType listType{};

    void Fields(auto& io) { io(listType); }
};

struct C2SGiveGiftMsg {
    static constexpr u16 kKey = KeyOf(C2SFriendMsg::GiveGift);

    u32 playerID = 0;

    void Fields(auto& io) { io(playerID); }
};

// Has the same layout as `C2SGiveGiftMsg`; only the key tells giving from taking.
struct C2SGetGiftMsg {
    static constexpr u16 kKey = KeyOf(C2SFriendMsg::GetGift);

    u32 playerID = 0;

    void Fields(auto& io) { io(playerID); }
};

struct S2CAddFriendMsg {
    static constexpr u16 kKey = KeyOf(S2CFriendMsg::AddFriend);

    // The full record, since the request held just an id and the client may know nothing else
    // about the player.
    StFriendData friendData;
    FriendType listType{};

    void Fields(auto& io) { io(friendData, listType); }
};

struct S2CDeleteFriendMsg {
    static constexpr u16 kKey = KeyOf(S2CFriendMsg::DeleteFriend);

    u32 playerID = 0;
    FriendType listType{};

    void Fields(auto& io) { io(playerID, listType); }
};

struct S2CSyncFriendListMsg {
    static constexpr u16 kKey = KeyOf(S2CFriendMsg::SyncFriendList);

    std::vector<StFriendData> friends;
    FriendType listType{};

    // The entries come before the list type, so their layout cannot depend on it.
    void Fields(auto& io) { io(Counted<u8>(friends), listType); }
};

// Names no list, so a player who stands in more than one has to be updated in each. An
// `offlineTime` of 0 means online, so no separate flag is needed.
struct S2CUpdateGameStatusMsg {
    static constexpr u16 kKey = KeyOf(S2CFriendMsg::UpdateGameStatus);

    u32 playerID = 0;
    u32 offlineTime = 0;  ///< 0 while online.
    std::string name;     ///< The player's partner.

    void Fields(auto& io) { io(playerID, offlineTime, name); }
};

// One `state` holds for all the ids, so players whose states differ need separate messages.
struct S2CUpdateGiveStatusMsg {
    static constexpr u16 kKey = KeyOf(S2CFriendMsg::UpdateGiveStatus);

    std::vector<u32> playerIDs;
    FriendType listType{};
    FriendGiveType state{};

    void Fields(auto& io) { io(Counted<u8>(playerIDs), listType, state); }
};

}  // namespace ombrix
