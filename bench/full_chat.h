#pragma once

#include "game/social/chat_manager.h"
#include "game/types/social_records.h"

namespace ombrix {

/// Fills the chat to its limit, as a real server's players soon do. In the sandbox only a tip every five minutes adds a
/// line, which for the first hours would pass for a leak.
inline void FillChat() {
    constexpr int kMoreThanItKeeps = 100;
    for (int line = 0; line < kMoreThanItKeeps; ++line) {
        ChatManager::Inst().RecverChatMessage(std::make_shared<ChatData>(
            ChatData{.channelType = ChatChannelEnum::SystemChat, .message = "The valley is quiet tonight."}));
    }
}

}  // namespace ombrix
