/*
 * Runs the private conversations: a list of partners on one side and the lines exchanged with the
 * selected one on the other. `_targetID` ties them together, with 0 for no partner; switching tabs
 * changes it and redraws the lines, while arriving lines are appended when they belong to it.
 * Lines are stacked downwards by `_posY`, which starts at 0 and falls with each line. The panel
 * can be hidden, which keeps the player's private chat flag set, or closed, which clears it.
 */
#include "game/view/panels/social/private_chat_panel.h"

#include <algorithm>

#include "engine/event/event_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/social/chat_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/toggle.h"

namespace ombrix {
namespace {

constexpr TextId kChannelNames{59};
constexpr TextId kPresence{37};
constexpr int kOnlinePart = 0;
constexpr int kOfflinePart = 2;
/// Own lines stand a little further in from the right.
constexpr float kOwnRowX = -35;
/// The panel goes once its last partner is closed, after the row has gone.
constexpr u32 kCloseDelayMs = 10;

std::string Presence(bool online) {
    return TextPart(kPresence, online ? kOnlinePart : kOfflinePart);
}

bool IsOwn(const ChatData& line) {
    // Before there is a main player, no line counts as own.
    return MainPlayer() && line.id == MainPlayer()->playerID();
}

}  // namespace

void PrivateChatPanel::Describe(ClassBuilder<PrivateChatPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnSend", &PrivateChatPanel::OnSend);
}

void PrivateChatPanel::OnStart(const Args& args) {
    _targetID = args.Get<u32>(0, 0);
    _type = ChatChannelEnum::PrivateChat;
    _posY = 0;
    MainPlayer()->SetIsPrivateChat(true);

    // The partners come first, because this step picks the partner whose lines ShowChat then draws
    // when the caller named none.
    ShowPartners();
    ShowChat();
    _emoticons.Bind(this, panel()["ExpressGroup"], panel()["InputGroup/ExpressBtn"],
                    panel().Find<ui::TextInput>("InputGroup/Input"));
    OnClick("Panel/ReturnBtn", &PrivateChatPanel::OnHidePanel);
    OnClick("Panel/CloseBtn", &PrivateChatPanel::OnClosePanel);
    Dispatch<EventTypes::Whisper>();

    Listen<EventTypes::ChatEvent>(&PrivateChatPanel::ChatEvent);
    Listen<EventTypes::WhisperPlayer>(&PrivateChatPanel::UpdataPlayerSatus);
}

void PrivateChatPanel::Destroy() {
    // Once the panel is gone the manager must not go on treating its last partner as the one being
    // read.
    ChatManager::Inst().SetCurPrivateChatTaget(0);
}

void PrivateChatPanel::ShowPartners() {
    ChatManager& chat = ChatManager::Inst();
    std::vector<ChatTargetPtr> targets;
    for (const auto& [id, conversation] : chat.GetPrivateChatList()) {
        // A conversation whose partner has no target data gets no row.
        if (const ChatTargetPtr target = chat.GetPrivateTargetData(id)) targets.push_back(target);
    }
    // A partner named by the caller is kept; the first in the list is just the fallback.
    if (_targetID == 0 && !targets.empty()) _targetID = targets.front()->id;

    _partnerRows.clear();
    FillRows(partners(), "PrivateChatItem", targets, [this](Row row, const ChatTargetPtr& target) {
        const u32 id = target->id;
        _partnerRows.push_back({id, row});
        row.Text("Name", target->name)
            .Text("Status", Presence(target->onlineStatus))
            .Sprite("Head/Icon", GameHelper::GetHeadIconRes(target->sex, target->job))
            .OnClick(this, [this, id] { OnChangeTab(id); })
            .OnClick("CloseMark", this, [this, id] { OnClosePrivateItem(id); });
        if (const auto toggle = NodeAs<ui::Toggle>(row)) toggle->SetValue(id == _targetID);
        PlayerManager::Inst().PlayerGameSatusMsg(id);
    });
}

void PrivateChatPanel::ShowChat() {
    ChatManager& chat = ChatManager::Inst();
    chat.SetCurPrivateChatTaget(_targetID);
    UIManager::ClearGroup(lines());
    // The old lines are gone, so stacking begins at the top again.
    _posY = 0;
    if (_targetID != 0) {
        for (const ChatPtr& line : chat.GetTargetChatList(_targetID)) {
            if (line->channelType == ChatChannelEnum::PrivateChat) AddChatItem(line);
        }
    }
    PlaceView();
}

void PrivateChatPanel::OnChangeTab(u32 partnerID) {
    if (partnerID == _targetID) return;
    _targetID = partnerID;
    ShowChat();
}

void PrivateChatPanel::ChatEvent(const ChatPtr& data) {
    // Lines of other channels arrive through the same event and are dropped here.
    if (data->channelType != ChatChannelEnum::PrivateChat || _targetID == 0) return;
    const bool fromPartner = data->id == _targetID;
    // An own line carries the player's id as sender, so it is matched by its target. With partner
    // 7 selected, a line from 7 or an own line to 7 is added, and an own line to 9 is not.
    const bool toPartner = IsOwn(*data) && data->targetID == _targetID;
    if (!fromPartner && !toPartner) return;
    AddChatItem(data);
    PlaceView();
}

void PrivateChatPanel::AddChatItem(const ChatPtr& data) {
    const bool own = IsOwn(*data);
    const Row row = AddRow(lines(), own ? "ChatPlayerItem" : "OtherChatPlayerItem");
    // The vertical place is the running total left by the lines above.
    row->SetLocalPosition({own ? kOwnRowX : 0, static_cast<float>(_posY), 0});
    row.Text("Content", data->message);
    // The line is fitted after its text is set, and its height is read at the end, when the
    // content is final.
    chat_parts::FitPlayerLine(row, /*withEmoticons=*/true);
    chat_parts::ShowSender(row, *data);
    row.Text("Name", data->name);
    if (own) chat_parts::AlignOwnLine(row);

    // A conversation has one channel, so the name takes the place of its badge.
    row.Text("Channel", TextPart(kChannelNames, ToNumber(data->channelType))).Hide("Channel");
    Vec3 name = row["Name"]->localPosition();
    name.x = row["Channel"]->localPosition().x;
    row["Name"]->SetLocalPosition(name);
    // With `_posY` at -100 and a label 40 high, the next line starts at -140 less the gap.
    _posY -= row.Find<ui::Label>("Content")->height() + chat_parts::kPlayerRowGap;
}

void PrivateChatPanel::PlaceView() {
    chat_parts::PlaceView(panel().Find<ui::ScrollView>("ChatView/ScrollView"), _posY);
}

void PrivateChatPanel::UpdataPlayerSatus(u32 playerID, bool online) {
    // A player without a row here gives an empty Row, and the change is ignored.
    if (const Row row = RowOf(playerID)) row.Text("Status", Presence(online));
}

void PrivateChatPanel::OnClosePrivateItem(u32 partnerID) {
    // The row is looked up before its entry is erased, since RowOf searches `_partnerRows`.
    const Row closed = RowOf(partnerID);
    ChatManager::Inst().RemoveTargetData(partnerID);
    std::erase_if(_partnerRows, [partnerID](const PartnerRow& row) { return row.id == partnerID; });
    if (partnerID == _targetID) {
        // With no partner left this stays 0, and then OnSend and ChatEvent do nothing.
        _targetID = 0;
        UIManager::ClearGroup(lines());
        if (!_partnerRows.empty()) {
            const PartnerRow& next = _partnerRows.front();
            // The toggle is set by hand because no tap has moved the selection; OnChangeTab then
            // loads the lines.
            if (const auto toggle = NodeAs<ui::Toggle>(next.row)) toggle->SetValue(true);
            OnChangeTab(next.id);
        }
    }
    if (closed) UIManager::ClearItem(closed);
    if (const auto grid = partners().Find<ui::Grid>("")) grid->Reposition();
    After(kCloseDelayMs, [this] {
        // The list is tested when the delay has passed, not when the row was closed, so a panel
        // that has partners again by then stays open.
        if (_partnerRows.empty()) OnClosePanel();
    });
}

Row PrivateChatPanel::RowOf(u32 partnerID) const {
    const auto found = std::ranges::find(_partnerRows, partnerID, &PartnerRow::id);
    return found != _partnerRows.end() ? found->row : Row();
}

void PrivateChatPanel::OnSend() {
    // Without a partner there is nobody to send it to.
    if (_targetID == 0) return;
    chat_parts::Send(panel().Find<ui::TextInput>("InputGroup/Input"), [this](const std::string& text) {
        ChatManager::Inst().SendChatMessage(text, ChatChannelEnum::PrivateChat, ChatInfoType::Normal, 0, 0, _targetID);
    });
}

void PrivateChatPanel::OnHidePanel() {
    // The talks read here since the panel opened no longer count as unread on the main screen's button.
    Dispatch<EventTypes::Whisper>();
    Close();
}

void PrivateChatPanel::OnClosePanel() {
    // This is what separates closing from hiding: OnHidePanel leaves the flag set.
    MainPlayer()->SetIsPrivateChat(false);
    Dispatch<EventTypes::Whisper>();
    Close();
}

}  // namespace ombrix
