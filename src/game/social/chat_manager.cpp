/*
 * Keeps the chat history and decides whether the player may speak. A line of the player's own
 * passes the checks in MaySend, has its bad words masked, and then takes the same way through
 * RecverChatMessage as a line from the server before it is sent. That method files lines by
 * channel, files whispers by partner as well, and raises ChatEvent. The last text, the cool time
 * and the recent texts are the state that the checks share.
 */
#include "game/social/chat_manager.h"

#include <algorithm>

#include "engine/core/string_extension.h"
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/history.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

constexpr TextId kSaidThatAlready{57};
constexpr TextId kTalkingTooFast{780};

constexpr u32 kCoolSeconds = 3;
// The new text is one of the ten, so it is compared with up to nine earlier ones.
constexpr size_t kTextsCompared = 10;
constexpr float kAlikeFrom = 0.6f;
constexpr int kMostAlikeTexts = 2;

// Fills in the speaker and the time; the caller adds the text and the channel.
ChatPtr LineSpokenBy(const PlayerUnit& player) {
    const auto line = std::make_shared<ChatData>();
    line->id = player.id();
    line->name = player.name();
    line->job = player.job();
    line->sex = player.sex();
    line->vipLevel = player.vipLevel();
    line->xianwei = player.xianWeiLevel();
    line->time = OmbrixTime::timestamp();
    return line;
}

ChatTargetData SpeakerOf(const ChatData& line) {
    return {.id = line.id,
            .name = line.name,
            .job = line.job,
            .sex = line.sex,
            .vipLv = line.vipLevel,
            .troopsName = line.troopsName,
            .onlineStatus = true};
}

}  // namespace

void ChatManager::SendChatMessage(const std::string& message, ChatChannelEnum chatType, ChatInfoType infoType,
                                  u32 value, u32 otherValue, u32 targetID) {
    // MaySend also makes sure that there is a main player, which is dereferenced below.
    if (!MaySend(message, chatType, infoType)) return;

    const std::string text =
        chatType == ChatChannelEnum::SystemChat ? message : GameHelper::DetectionBadlWords(message);
    const ChatPtr line = LineSpokenBy(*MainPlayer());
    line->message = text;
    line->channelType = chatType;
    line->infoType = infoType;
    line->ruleType = value;
    line->ruleIdx = otherValue;
    line->targetID = targetID;
    _lastChatMsg = text;

    // The server does not send a line back to its speaker.
    RecverChatMessage(line);
    // An own whisper is filed under its receiver here, because RecverChatMessage files whispers by
    // speaker and passes over the player's own.
    if (chatType == ChatChannelEnum::PrivateChat) Remember(_privateChatPool[targetID], line);

    SetCoolTime(line->time);
    PlayerMsgSender::SendChatMassege(text, chatType, infoType, static_cast<SceneRuleType>(value),
                                     static_cast<u16>(otherValue), targetID);
}

bool ChatManager::MaySend(const std::string& message, ChatChannelEnum chatType, ChatInfoType infoType) {
    if (!MainPlayer()) return false;

    // Invitations and other special lines may repeat the last text, but still meet the checks
    // further down.
    if (infoType == ChatInfoType::Normal) {
        if (StringExtension::Trim(message).empty()) return false;
        if (message == _lastChatMsg) {
            AddBroadcast(TextOf(kSaidThatAlready));
            return false;
        }
    }
    if (chatType == ChatChannelEnum::TroopChat && !TroopsManager::Inst().GetMainTroopsData()) return false;
    // After a line at second 100 the cool time is 103: second 103 is still refused, 104 is not.
    if (_coolTime >= OmbrixTime::timestamp()) {
        AddBroadcast(TextOf(kTalkingTooFast));
        return false;
    }
    // This check comes last because it also records the text, so a line refused above leaves no
    // trace in the history. It refuses without a notice.
    return !CheckChatStrInvalid(message);
}

void ChatManager::SetCoolTime(u32 time) {
    _coolTime = time + kCoolSeconds;
}

bool ChatManager::CheckChatStrInvalid(const std::string& str) {
    Remember(_checkChatHistory, str, kTextsCompared);
    const auto isAlike = [&str](const std::string& earlier) {
        return GameHelper::CheckStringSimilarity(str, earlier) >= kAlikeFrom;
    };
    // The last entry is the new text itself and is left out. Three earlier texts with a similarity
    // of 0.6 or more refuse it. A refused text stays in the history and counts against later ones.
    return std::count_if(_checkChatHistory.begin(), _checkChatHistory.end() - 1, isAlike) > kMostAlikeTexts;
}

void ChatManager::RecverChatMessage(const ChatPtr& data) {
    if (!data || data->message.empty()) return;
    Remember(_msgList[data->channelType], data);

    if (data->channelType != ChatChannelEnum::PrivateChat) {
        Remember(_chatList, data);
    } else {
        const Ref<PlayerUnit> player = MainPlayer();
        if (!player) return;
        if (data->id != player->id()) {
            // A whisper from a blacklisted player opens no conversation and raises no event.
            if (FriendManager::Inst().IsFriend(FriendType::Black, data->id)) return;
            StoreWhisper(data, player->id());
        }
    }
    // Raised last, so that listeners find the lists up to date.
    Dispatch<EventTypes::ChatEvent>(data);
}

void ChatManager::StoreWhisper(const ChatPtr& data, u32 ownID) {
    AddTargetData(data->id, SpeakerOf(*data));
    // Lines of the conversation on screen count as read straight away.
    if (data->id != _curPrivateChatTarget) _unReadMsgPlayerList.insert(data->id);
    data->targetID = ownID;
    Remember(_privateChatPool[data->id], data);
}

ChatPtr ChatManager::AddSystemNotice(const std::string& str, bool troopsNotice, bool needHorn) {
    const auto line = std::make_shared<ChatData>();
    line->channelType = ChatChannelEnum::SystemChat;
    line->systemType = troopsNotice ? ChannelSystemType::Troops : ChannelSystemType::None;
    line->message = str;
    // The history holds this same object, so what the caller fills in afterwards shows there too.
    RecverChatMessage(line);

    if (needHorn && !troopsNotice) BroadcastManager::Inst().AddHornBroadcast(str);
    return line;
}

void ChatManager::AddTargetData(u32 playerID, ChatTargetData target) {
    // Neither call touches an existing entry, so a known partner keeps both the lines and the
    // record.
    _privateChatPool.try_emplace(playerID);
    _privateChatPlayerPool.try_emplace(playerID, std::make_shared<ChatTargetData>(std::move(target)));
}

void ChatManager::RemoveTargetData(u32 playerID) {
    _privateChatPool.erase(playerID);
    _privateChatPlayerPool.erase(playerID);
}

void ChatManager::SetCurPrivateChatTaget(u32 playerID) {
    _curPrivateChatTarget = playerID;
    _unReadMsgPlayerList.erase(playerID);
}

void ChatManager::Reset() {
    _msgList.clear();
    _chatList.clear();
    _lastChatMsg.clear();
    _privateChatPool.clear();
    _privateChatPlayerPool.clear();
    _curPrivateChatTarget = 0;
    _unReadMsgPlayerList.clear();
    _checkChatHistory.clear();
    // Lifts the cool time too, so the next role can speak at once.
    chatTimeOver();
}

}  // namespace ombrix
