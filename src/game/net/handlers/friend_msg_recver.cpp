/*
 * Applies the server's friend messages to `FriendManager`. Added and synchronized records both
 * pass through `Store`, which builds a `FriendData` and files it under a list type, while a status
 * message edits the entries already there. Events are dispatched after the change, so a listener
 * that reads the manager sees the new state.
 */
#include "game/net/handlers/friend_msg_recver.h"

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/social/broadcast_manager.h"
#include "game/social/friend_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kContactStates{33};
// Parts count from 0, so this is the third part of the text.
constexpr int kNowFollowed = 2;
constexpr int kNowBlocked = 3;

// The list is a separate argument because it comes from the message and not from the record. A new
// object is built on each call, even for a player who is already listed.
void Store(FriendType list, const StFriendData& record) {
    const auto entry = std::make_shared<FriendData>();
    entry->id = record.id;
    entry->type = list;
    entry->job = record.job;
    entry->sex = record.sex;
    entry->name = record.name;
    entry->partnerName = record.partnerName;
    entry->level = record.level;
    entry->vipLv = record.vipLv;
    entry->power = record.power;
    entry->xianweiLevel = record.xianweiLevel;
    entry->onlineStatus = record.onlineStatus;
    entry->giveStatus = record.giveStatus;
    entry->offlineTime = record.offlineTime;
    entry->SetTroopsName(record.troopsName);
    FriendManager::Inst().RecverAddFriend(list, entry);
}

}  // namespace

void FriendMsgRecver::OnAddFriendMsg(const S2CAddFriendMsg& msg) {
    Store(msg.listType, msg.friendData);
    // Only these two lists bring a notice; an addition to `Fans` or `Recommend` is silent.
    if (msg.listType == FriendType::Black) AddBroadcast(TextPart(kContactStates, kNowBlocked));
    if (msg.listType == FriendType::Attention) AddBroadcast(TextPart(kContactStates, kNowFollowed));
    Dispatch<EventTypes::AddFriend>(msg.listType, msg.friendData.id);
}

void FriendMsgRecver::OnDeleteFriendMsg(const S2CDeleteFriendMsg& msg) {
    FriendManager::Inst().RecverDeleteFriend(msg.listType, msg.playerID);
    // Unlike `AddFriend`, this event does not say which list changed.
    Dispatch<EventTypes::DeleteFriend>(msg.playerID);
}

void FriendMsgRecver::OnSyncFriendListMsg(const S2CSyncFriendListMsg& msg) {
    for (const StFriendData& record : msg.friends) Store(msg.listType, record);
    // One event covers the whole batch, and an empty batch raises it too.
    Dispatch<EventTypes::UpdateFriendList>(msg.listType);
}

void FriendMsgRecver::OnUpdateGameStatusMsg(const S2CUpdateGameStatusMsg& msg) {
    using enum FriendType;
    // The message names no list, and a player may be in several, so all four are searched and each
    // hit raises its own event.
    for (const FriendType list : {Attention, Fans, Black, Recommend}) {
        const FriendPtr entry = FriendManager::Inst().GetFriendData(list, msg.playerID);
        if (!entry) continue;
        entry->offlineTime = msg.offlineTime;
        entry->partnerName = msg.name;
        // An offline time of 0 means the player is online.
        entry->onlineStatus = msg.offlineTime == 0;
        Dispatch<EventTypes::UpdateFriendGameStatus>(list, msg.playerID);
    }
}

void FriendMsgRecver::OnUpdateGiveStatusMsg(const S2CUpdateGiveStatusMsg& msg) {
    FriendManager::Inst().UpdateFriendGiveStatus(msg.listType, msg.playerIDs, msg.state);
}

}  // namespace ombrix
