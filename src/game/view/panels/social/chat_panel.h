#pragma once

#include "game/types/social_records.h"
#include "game/view/panels/social/chat_parts.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The public channels, all together or one at a time, with a line to say something.
class ChatPanel final : public OmbrixUIPanel<ChatPanel> {
public:
    static void Describe(ClassBuilder<ChatPanel> type);

private:
    void OnStart(const Args& args) override;

    ui::View lines() const { return panel()["ChatView/ScrollView/ChatGroup"]; }

    void ShowTab();
    void ChatEvent(const ChatPtr& data);
    void AddChatItem(const ChatPtr& data);
    void PlaceView();
    void OnSend();

    TabBar<ChatChannelEnum> _tabs;
    ChatChannelEnum _type = ChatChannelEnum::Max;
    int _posY = 0;
    chat_parts::EmoticonPicker _emoticons;
};

}  // namespace ombrix
