/*
 * Keeps the contact lists in one pool, keyed by list type and then by player id. Requests go
 * straight to FriendMsgSender and leave the pool alone; it changes when the Recver methods and
 * UpdateFriendGiveStatus bring in a report, or when the recommended list is trimmed. Adding or
 * deleting a contact raises no event here, while gift updates and changes to the recommended list
 * tell the views themselves. IsAddFriend measures the same pool against the configured limits.
 */
#include "game/social/friend_manager.h"

#include <algorithm>

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/friend_msg_sender.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kFollowedListFull{47};
constexpr TextId kFollowersListFull{48};
constexpr TextId kGiftNotices{841};
constexpr int kGiftSent = 0;
constexpr int kGiftCollected = 1;

// Only the step from one status to the next is announced, so a report that repeats the present
// status stays silent. Collecting concerns the Fans list and sending the Attention list.
void AnnounceGift(FriendType list, FriendGiveType before, FriendGiveType after) {
    using enum FriendGiveType;
    if (list == FriendType::Fans && before == CanGet && after == HasGet) {
        AddBroadcast(TextPart(kGiftNotices, kGiftCollected));
    } else if (list == FriendType::Attention && before == Give && after == HasGive) {
        AddBroadcast(TextPart(kGiftNotices, kGiftSent));
    }
}

}  // namespace

// Ids that are already in the group are added again; RemoveMembers takes out every copy.
void CustomFriendGroupData::AddMembers(std::span<const u32> ids) {
    customList.insert(customList.end(), ids.begin(), ids.end());
}

void CustomFriendGroupData::RemoveMembers(std::span<const u32> ids) {
    std::erase_if(customList, [ids](u32 id) { return std::ranges::find(ids, id) != ids.end(); });
}

void FriendManager::SendAddFriend(FriendType type, u32 playerID) {
    FriendMsgSender::SendAddFriend(type, playerID);
}

void FriendManager::SendDeleteFriend(FriendType type, u32 playerID) {
    FriendMsgSender::SendDeleteFriend(type, playerID);
}

void FriendManager::SendSearchPlayer(FriendType type) {
    FriendMsgSender::SendSearchPlayer(type);
}

void FriendManager::SendGiveGift(u32 playerID) {
    FriendMsgSender::SendGiveGift(playerID);
}

void FriendManager::SendGetGiftMsg(u32 playerID) {
    FriendMsgSender::SendGetGiftMsg(playerID);
}

void FriendManager::RecverAddFriend(FriendType type, FriendPtr data) {
    // The id is read first because the move leaves data null. An entry already stored under that
    // id is replaced.
    const u32 id = data->id;
    _friendPool[type][id] = std::move(data);
}

void FriendManager::RecverDeleteFriend(FriendType type, u32 id) {
    if (const auto list = _friendPool.find(type); list != _friendPool.end()) list->second.erase(id);
}

void FriendManager::UpdateFriendGiveStatus(FriendType type, std::span<const u32> ids, FriendGiveType status) {
    for (const u32 id : ids) {
        const FriendPtr entry = GetFriendData(type, id);
        if (!entry) continue;
        // Compares the old status with the new one, so it has to run before the assignment below.
        AnnounceGift(type, entry->giveStatus, status);
        entry->giveStatus = status;
    }

    // A single player is redrawn alone, whether or not the list holds them.
    if (ids.size() == 1) {
        Dispatch<EventTypes::UpdateFriendGiveStatus>(type, ids.front());
    } else {
        // Also taken for an empty span, which changes no entry but still redraws the list.
        Dispatch<EventTypes::UpdateFriendList>(type);
    }
    // Gifts wait to be collected on the Fans list, so only its changes can affect the prompt.
    if (type == FriendType::Fans) UpdatePrompt(PromptType::Friend);
}

void FriendManager::ClearRecommendList() {
    // Without this test operator[] would create an empty list, and an event would go out for
    // nothing.
    if (!_friendPool.contains(FriendType::Recommend)) return;
    _friendPool[FriendType::Recommend].clear();
    Dispatch<EventTypes::UpdateFriendList>(FriendType::Recommend);
}

void FriendManager::RemoveRecommendList(u32 id) {
    if (!_friendPool.contains(FriendType::Recommend)) return;
    RecverDeleteFriend(FriendType::Recommend, id);
    Dispatch<EventTypes::UpdateFriendList>(FriendType::Recommend);
}

FriendPtr FriendManager::GetFriendData(FriendType type, u32 playerID) const {
    // Uses find because the method is const and operator[] would add a missing list.
    const auto list = _friendPool.find(type);
    return list != _friendPool.end() ? list->second.Get(playerID) : nullptr;
}

bool FriendManager::IsAddFriend(u32 /*playerID*/) {
    // A list at its limit counts as full: with a limit of 50, 49 entries pass and 50 do not. When
    // both lists are full, only this first notice appears.
    if (GetFriendList(FriendType::Attention).size() >= GameConstant::GetValue(ConstantType::MaxAttentionCount)) {
        AddBroadcast(TextOf(kFollowedListFull));
        return false;
    }
    if (GetFriendList(FriendType::Fans).size() >= GameConstant::GetValue(ConstantType::MaxFansCount)) {
        AddBroadcast(TextOf(kFollowersListFull));
        return false;
    }
    return true;
}

void FriendManager::Reset() {
    _friendPool.clear();
}

}  // namespace ombrix
