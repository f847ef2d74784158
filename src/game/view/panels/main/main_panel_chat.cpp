#include "game/player/player_unit.h"
#include "game/social/chat_manager.h"
#include "game/social/rich_text_component.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/ui_system.h"

namespace ombrix {
namespace {

constexpr TextId kChannelSprites{412};
constexpr int kSystemSprite = 0;
constexpr int kWorldSprite = 1;
constexpr int kCrossSprite = 3;

/// The chat's two forms. Each holds its own copy of every line.
struct ChatBox {
    std::string_view name;
    int mostLines;
    int viewHeight;
};
constexpr ChatBox kSmallBox{"OpenChat", 20, 100};
constexpr ChatBox kBigBox{"CloseChat", 30, 250};

constexpr ChatChannelEnum kTabs[] = {ChatChannelEnum::Max, ChatChannelEnum::WorldChat, ChatChannelEnum::TroopChat};
constexpr std::string_view kGroupsAboveChat[] = {"LeftBtns",       "AutoAttack", "Task",
                                                 "TimeActivities", "EventBtn",   "InterimEventBtn"};

constexpr u32 kHighestRank = 25;
constexpr float kTextX = 77;
constexpr float kTextXAfterBadge = 141;
constexpr float kTextY = -3;
constexpr int kLineGap = 6;

int ChannelSpriteIndex(ChatChannelEnum channel) {
    if (channel == ChatChannelEnum::CrossChat) return kCrossSprite;
    return channel == ChatChannelEnum::AllChat ? kWorldSprite : ToNumber(channel);
}

/// The sender's name is drawn over the start of the message, so the message begins with blanks as wide.
std::string RoomForName(int nameWidth) {
    constexpr int kWideBlankWidth = 24;
    constexpr int kBlankWidth = 8;
    const int rest = std::max(nameWidth - kWideBlankWidth, 0);
    return "\u3000" + std::string((rest + kBlankWidth - 1) / kBlankWidth, ' ');
}

void FillSystemLine(Row row, const ChatData& line) {
    row.Text("PlayerName", "")
        .Text("Content", Format("[FFFFFF]{0}[-]", line.message))
        .Sprite("Channel", TextPart(kChannelSprites, kSystemSprite));
}

void FillPlayerLine(Row row, const ChatData& line) {
    const Ref<ui::Label> name = row.Find<ui::Label>("PlayerName");
    name->SetText(Format("[{0}]", line.name));
    row.Text("Content", RoomForName(name->width()) + line.message)
        .Sprite("Channel", TextPart(kChannelSprites, ChannelSpriteIndex(line.channelType)));
    if (const auto emoticons = row["Content"]->Get<UIRichTextComponent>()) emoticons->Init();
}

void ShowRankBadge(Row row, u32 rank) {
    const bool ranked = rank >= 1 && rank <= kHighestRank;
    row.Show("XianWei", ranked);
    if (ranked) row.Sprite("XianWei", GameHelper::GetPlayerXianRes(rank, /*img=*/true));
    for (const std::string_view label : {"PlayerName", "Content"}) {
        row[label]->SetLocalPosition({ranked ? kTextXAfterBadge : kTextX, kTextY, 0});
    }
}

void OnClickChat(Ref<Node> content, const ChatPtr& line) {
    const std::string link = content->Get<ui::Label>()->GetUrlAtPosition(ui::LastPointerPosition());
    ChatManager::Inst().OnChatLink(link, line);
}

ui::View LinesOf(ui::View chatGroup, const ChatBox& box) {
    return chatGroup[box.name]["ChatScrollView/ChatGroup"];
}

float LineHeight(ui::View line) {
    return line.Find<ui::Label>("Content")->height();
}

/// The small box, scrolled to its end, shows whole lines only: the line that its top edge would cut in two is hidden.
void ShowWholeLines(ui::View lines, float viewHeight) {
    float end = 0;
    for (const ui::View line : lines->children()) end = std::max(end, -line->localPosition().y + LineHeight(line));
    const float top = end - viewHeight;
    for (const ui::View line : lines->children()) {
        const float lineTop = -line->localPosition().y;
        line->SetActive(lineTop >= top - 0.5f || lineTop + LineHeight(line) <= top + 0.5f);
    }
}

}  // namespace

void MainPanel::InitChannel() {
    _channels.Reset(ChatChannelEnum::Max, [this] { ShowChatGroup(); });
    FillSlots(_chatGroup[kBigBox.name]["ToggleSelect"], kTabs,
              [this](Row tab, ChatChannelEnum channel) { _channels.Add(tab, channel); });
}

void MainPanel::ShowChatGroup() {
    for (const ChatBox& box : {kSmallBox, kBigBox}) UIManager::ClearGroup(LinesOf(_chatGroup, box));
    _littlePosY = 0;

    ChatManager& chat = ChatManager::Inst();
    const ChatChannelEnum channel = _channels.current();
    for (const ChatPtr& line : channel == ChatChannelEnum::Max ? chat.GetChatList() : chat.GetChatList(channel)) {
        AddChatItem(line);
    }
    RefreshChatPos();
}

void MainPanel::ChatEvent(const ChatPtr& line) {
    if (line->channelType != ChatChannelEnum::PrivateChat) {
        AddChatItem(line);
        RefreshChatPos();
        return;
    }
    MainPlayer()->SetIsPrivateChat(true);
    ShowPrivateChatBtn();
    _privateChatTarget = line->id == MainPlayer()->playerID() ? line->targetID : line->id;
}

void MainPanel::AddChatItem(const ChatPtr& line) {
    for (const ChatBox& box : {kSmallBox, kBigBox}) {
        const ui::View lines = LinesOf(_chatGroup, box);
        if (lines->childCount() >= box.mostLines) UIManager::ClearItem(lines.Child(0));
    }

    const bool onSystemChannel = line->channelType == ChatChannelEnum::SystemChat;
    const bool hasSender = !onSystemChannel && line->id != 0;
    const Row row = AddRow(LinesOf(_chatGroup, kSmallBox), hasSender ? "MainPlayerChatItem" : "MainChatItem");
    if (onSystemChannel || line->systemType == ChannelSystemType::Troops) {
        FillSystemLine(row, *line);
    } else {
        FillPlayerLine(row, *line);
    }
    ShowRankBadge(row, line->xianwei);
    row->SetLocalPosition({0, _littlePosY, 0});

    for (const Row copy : {row, Row(row->Clone(LinesOf(_chatGroup, kBigBox)))}) {
        copy.OnClick("Content", this, [line](Ref<Node> content) { OnClickChat(content, line); });
    }
    _littlePosY -= row.Find<ui::Label>("Content")->height() + kLineGap;
}

void MainPanel::RefreshChatPos() {
    for (const ChatBox& box : {kSmallBox, kBigBox}) {
        const Ref<ui::ScrollView> scrollView = _chatGroup[box.name].Find<ui::ScrollView>("ChatScrollView");
        scrollView->ResetPosition();
        const bool atEnd = -_littlePosY > box.viewHeight;
        if (box.name == kSmallBox.name && atEnd) ShowWholeLines(LinesOf(_chatGroup, box), scrollView->rect().height);
        scrollView->SetScrollFraction(0, atEnd ? 1 : 0);
    }
}

void MainPanel::RevealChat() {
    _chatGroup->SetActive(true);
    RefreshChatPos();
}

void MainPanel::OnSendMessage() {
    const Ref<ui::TextInput> input = _chatGroup[kBigBox.name].Find<ui::TextInput>("SendMessageBg/Bg/Input");
    if (input->value().empty()) return;
    ChatManager::Inst().SendChatMessage(input->value(), ChatChannelEnum::WorldChat);
    input->SetValue("");
}

void MainPanel::ShowChatBox(bool big) {
    UIManager::Inst().SetBigChatSize(big);
    _chatGroup.Show(kSmallBox.name, !big).Show(kBigBox.name, big);
    RefreshChatPos();

    const ui::View boxTop = _chatGroup[big ? kBigBox.name : kSmallBox.name]["Anchor"];
    for (const std::string_view group : kGroupsAboveChat) _topGroup.Find<ui::Anchor>(group)->SetTarget(boxTop);
}

void MainPanel::ShowPrivateChatBtn() {
    _topGroup.Show("PrivateChatBtn", MainPlayer()->isPrivateChat())
        .Show("PrivateChatBtn/Prompt", !ChatManager::Inst().GetUnReadMsgPlayerList().empty());
}

void MainPanel::OnOpenPrivateChatPanel() {
    OpenAlone(PanelEnum::PrivateChatPanel, {_privateChatTarget});
}

}  // namespace ombrix
