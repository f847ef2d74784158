#pragma once

#include "game/types/social_records.h"
#include "game/view/panels/social/chat_parts.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Whispers: a row for each partner and the conversation with the chosen one. Arguments: optionally, the id of the
/// partner to show; else the first.
class PrivateChatPanel final : public OmbrixUIPanel<PrivateChatPanel> {
public:
    static void Describe(ClassBuilder<PrivateChatPanel> type);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    ui::View partners() const { return panel()["PartnerView/PartnerGrid"]; }
    ui::View lines() const { return panel()["ChatView/ScrollView/ChatGroup"]; }

    void ShowPartners();
    void ShowChat();
    void OnChangeTab(u32 partnerID);
    void ChatEvent(const ChatPtr& data);
    void AddChatItem(const ChatPtr& data);
    void PlaceView();
    void UpdataPlayerSatus(u32 playerID, bool online);
    void OnClosePrivateItem(u32 partnerID);
    /// The row of that partner, or none.
    Row RowOf(u32 partnerID) const;

    void OnSend();
    void OnHidePanel();
    void OnClosePanel() override;

    u32 _targetID = 0;
    ChatChannelEnum _type = ChatChannelEnum::PrivateChat;
    int _posY = 0;
    struct PartnerRow {
        u32 id = 0;
        Row row;
    };
    std::vector<PartnerRow> _partnerRows;  // in the order of the rows
    chat_parts::EmoticonPicker _emoticons;
};

}  // namespace ombrix
