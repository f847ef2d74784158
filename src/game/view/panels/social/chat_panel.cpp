/*
 * Shows the chat lines of one channel, or of all but private chat, and sends what the player
 * types. Changing tab rebuilds the list from the chat manager, while a new line is appended by the
 * chat event; both go through AddChatItem. Rows are placed by hand: _posY holds the top of the
 * next row and falls as lines are added, and PlaceView then passes it on to the scroll view.
 */
#include "game/view/panels/social/chat_panel.h"

#include "game/player/player_unit.h"
#include "game/social/chat_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/ui_system.h"

namespace ombrix {
namespace {

constexpr TextId kChannelNames{59};
// Max stands for the tab that mixes the channels; it is no channel to send to.
constexpr ChatChannelEnum kTabs[] = {ChatChannelEnum::Max, ChatChannelEnum::WorldChat, ChatChannelEnum::TroopChat,
                                     ChatChannelEnum::CrossChat};

bool IsNotice(const ChatData& line) {
    return line.channelType == ChatChannelEnum::SystemChat ||
           (line.channelType == ChatChannelEnum::TroopChat && line.systemType == ChannelSystemType::Troops);
}

void OnClickChat(Ref<Node> content, const ChatPtr& line) {
    const std::string link = content->Get<ui::Label>()->GetUrlAtPosition(ui::LastPointerPosition());
    ChatManager::Inst().OnChatLink(link, line, false);
}

}  // namespace

void ChatPanel::Describe(ClassBuilder<ChatPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSend", &ChatPanel::OnSend);
}

void ChatPanel::OnStart(const Args&) {
    _type = ChatChannelEnum::Max;
    _posY = 0;
    _tabs.Reset(_type, [this] {
        // The type is copied before the redraw, because ShowTab and AddChatItem choose their lines
        // by it.
        _type = _tabs.current();
        ShowTab();
    });
    FillSlots(panel()["TogglesGroup"], kTabs, [this](Row tab, ChatChannelEnum channel) { _tabs.Add(tab, channel); });
    ShowTab();
    _emoticons.Bind(this, panel()["ExpressGroup"], panel()["InputGroup/ExpressBtn"],
                    panel().Find<ui::TextInput>("InputGroup/Input"));
    Listen<EventTypes::ChatEvent>(&ChatPanel::ChatEvent);
}

void ChatPanel::ShowTab() {
    UIManager::ClearGroup(lines());
    ChatManager& chat = ChatManager::Inst();
    // Goes back to the top together with the clearing of the rows; otherwise the new list would
    // begin below an empty stretch.
    _posY = 0;
    for (const ChatPtr& line : _type == ChatChannelEnum::Max ? chat.GetChatList() : chat.GetChatList(_type)) {
        if (line->channelType != ChatChannelEnum::PrivateChat) AddChatItem(line);
    }
    PlaceView();
}

void ChatPanel::ChatEvent(const ChatPtr& data) {
    if (data->channelType == ChatChannelEnum::PrivateChat) return;
    AddChatItem(data);
    PlaceView();
}

void ChatPanel::AddChatItem(const ChatPtr& data) {
    // The event brings lines of other channels as well: on the world tab a guild line is dropped
    // here and appears when its own tab is rebuilt.
    if (_type != ChatChannelEnum::Max && data->channelType != _type) return;
    const bool notice = IsNotice(*data);
    const bool own = MainPlayer() && data->id == MainPlayer()->playerID();
    // A notice takes the system row even when its id is the player's own.
    const Row row = AddRow(lines(), notice ? "ChatSystemItem" : own ? "ChatPlayerItem" : "OtherChatPlayerItem");
    row->SetLocalPosition({0, static_cast<float>(_posY), 0});

    // A line that shows off an item or a companion carries colour markup of its own and no emoticons.
    const bool shows = data->itemData || data->assistData;
    std::string text = notice ? TextColor::Tag(TextColor::kNeutral) + data->message : data->message;
    if (shows) text = TextColor::Tag(TextColor::kNeutral) + text;
    const Ref<ui::Label> content = row.Find<ui::Label>("Content");
    // The text is set before any height is read, since the next row's position depends on the
    // height of this one.
    content->SetText(text);
    if (shows) content->SetTint(kWhite);
    row.OnClick("Content", this, [data](Ref<Node> label) { OnClickChat(label, data); })
        .Text("Channel", TextPart(kChannelNames, ToNumber(data->channelType)));

    if (notice) {
        if (!shows) chat_parts::ShowEmoticons(content);
        // With a label 40 high and a gap of 10, a row at 0 puts the next one at -50. Notices end
        // here, having no sender to show.
        _posY -= content->height() + chat_parts::kSystemRowGap;
        return;
    }
    // Fitted first, because the height used for the next position is read from the label
    // afterwards.
    chat_parts::FitPlayerLine(row, !shows);
    chat_parts::ShowSender(row, *data);
    row.Text("Name", "[u]" + data->name);
    if (!own) {
        row.OnClick("Name", this, [data] { OpenPanel(PanelEnum::RoleMsgPanel, {false, data->id, data->name}); });
    } else {
        chat_parts::AlignOwnLine(row);
    }
    _posY -= content->height() + chat_parts::kPlayerRowGap;
}

void ChatPanel::PlaceView() {
    chat_parts::PlaceView(panel().Find<ui::ScrollView>("ChatView/ScrollView"), _posY);
}

void ChatPanel::OnSend() {
    chat_parts::Send(panel().Find<ui::TextInput>("InputGroup/Input"), [this](const std::string& text) {
        // From the mixed tab a message goes to world chat; from another tab it goes to that tab's
        // channel.
        const ChatChannelEnum channel = _type == ChatChannelEnum::Max ? ChatChannelEnum::WorldChat : _type;
        ChatManager::Inst().SendChatMessage(text, channel, ChatInfoType::Normal, 0, 0, 0);
    });
}

}  // namespace ombrix
