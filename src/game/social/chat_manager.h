#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "game/types/social_records.h"
#include "host/base/ordered_map.h"

namespace ombrix {

struct DCBroadcast;

/// The last 30 lines of something, oldest first.
using ChatList = std::vector<ChatPtr>;
using ChatTargetPtr = std::shared_ptr<ChatTargetData>;

/// The chat history, the checks on what the player says, the wording of the server's broadcasts, and what the links in
/// chat lines do. Every new line is announced as `ChatEvent`.
class ChatManager : public OmbrixSingleton<ChatManager> {
public:
    /// Checks the text, masks its bad words, shows it and sends it. `value` and `otherValue` are the type and the index
    /// of the scene rule that an invitation points to; `targetID` is the receiver of a private line.
    void SendChatMessage(const std::string& message, ChatChannelEnum chatType,
                         ChatInfoType infoType = ChatInfoType::Normal, u32 value = 0, u32 otherValue = 0,
                         u32 targetID = 0);
    void RecverChatMessage(const ChatPtr& data);
    /// Returns the line, so that the caller can fill in what its link acts on. A guild notice never sounds the horn.
    ChatPtr AddSystemNotice(const std::string& str, bool troopsNotice = false, bool needHorn = true);

    /// The wording of a server broadcast; empty when it shows nothing, or lacks a text, a number or a row.
    std::string GetSystemMsg(const DCBroadcast& row, std::span<const std::string> texts, std::span<const i32> datas);
    /// Follows the link that the player tapped in a line. Without a path it opens the chat.
    void OnChatLink(std::string_view urlPath, ChatPtr data, bool fromChatPanel = false);

    const ChatList& GetChatList(ChatChannelEnum channel) { return _msgList[channel]; }
    /// Every channel but the private one.
    const ChatList& GetChatList() const { return _chatList; }

    // Private conversations, by the partner's id.
    const OrderedMap<u32, ChatList>& GetPrivateChatList() const { return _privateChatPool; }
    /// Starts the conversation when there is none.
    const ChatList& GetTargetChatList(u32 playerID) { return _privateChatPool[playerID]; }
    ChatTargetPtr GetPrivateTargetData(u32 playerID) const { return _privateChatPlayerPool.Get(playerID); }
    /// Starts a conversation. A partner who is known already keeps the stored record.
    void AddTargetData(u32 playerID, ChatTargetData target);
    void RemoveTargetData(u32 playerID);
    /// The conversation on screen, whose lines count as read; 0 for none.
    void SetCurPrivateChatTaget(u32 playerID);
    const std::set<u32>& GetUnReadMsgPlayerList() const { return _unReadMsgPlayerList; }

    /// Refuses lines until three seconds after `time`.
    void SetCoolTime(u32 time);
    void chatTimeOver() { _coolTime = 0; }
    /// Remembers the text, and tells whether three of the nine before it were much the same.
    bool CheckChatStrInvalid(const std::string& str);

    /// Forgets all that the last role said and heard.
    void Reset();

private:
    bool MaySend(const std::string& message, ChatChannelEnum chatType, ChatInfoType infoType);
    void StoreWhisper(const ChatPtr& data, u32 ownID);

    std::map<ChatChannelEnum, ChatList> _msgList;
    ChatList _chatList;
    std::string _lastChatMsg;
    OrderedMap<u32, ChatList> _privateChatPool;
    OrderedMap<u32, ChatTargetPtr> _privateChatPlayerPool;
    u32 _curPrivateChatTarget = 0;
    std::set<u32> _unReadMsgPlayerList;
    u32 _coolTime = 0;  // the last Unix second in which sending is refused
    std::vector<std::string> _checkChatHistory;
};

}  // namespace ombrix
