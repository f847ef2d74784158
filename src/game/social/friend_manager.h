#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/types/friend_data.h"
#include "host/base/ordered_map.h"

namespace ombrix {

/// One contact list by player id, in order of arrival.
using FriendMap = OrderedMap<u32, FriendPtr>;

/// A named group of contacts.
struct CustomFriendGroupData {
    std::string groupName;
    u16 count = 0;
    std::vector<u32> customList;

    void AddMembers(std::span<const u32> ids);
    void RemoveMembers(std::span<const u32> ids);
};

/// Mirrors the player's contact lists and the state of the daily gifts. Following is one-sided.
class FriendManager : public OmbrixSingleton<FriendManager> {
public:
    // Requests. None is checked here: ask IsAddFriend before following someone.
    void SendAddFriend(FriendType type, u32 playerID);
    void SendDeleteFriend(FriendType type, u32 playerID);
    /// Asks for a whole list.
    void SendSearchPlayer(FriendType type);
    void SendGiveGift(u32 playerID);
    void SendGetGiftMsg(u32 playerID);

    // What the server reports.
    void RecverAddFriend(FriendType type, FriendPtr data);
    void RecverDeleteFriend(FriendType type, u32 id);
    void UpdateFriendGiveStatus(FriendType type, std::span<const u32> ids, FriendGiveType status);

    void ClearRecommendList();
    void RemoveRecommendList(u32 id);

    /// Null when the player is not on that list.
    FriendPtr GetFriendData(FriendType type, u32 playerID) const;
    const FriendMap& GetFriendList(FriendType type) { return _friendPool[type]; }
    bool IsFriend(FriendType type, u32 playerID) const { return GetFriendData(type, playerID) != nullptr; }
    /// Whether there is room to follow one more player, whoever it is; if not, a notice says which list is full.
    bool IsAddFriend(u32 playerID);

    /// Forgets the last role's contacts.
    void Reset();

private:
    std::map<FriendType, FriendMap> _friendPool;
};

}  // namespace ombrix
