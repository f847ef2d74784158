/*
 * Drives the public chat panel and the private chat panel with heard lines and taps, then checks
 * the rows they build. Tests open a panel on a main player, hand lines straight to the ChatManager
 * singleton and read the children of the ChatGroup node back by name, label text and sprite. What
 * the client sends goes to the fake link instead, so whispers are checked there. Rows are
 * addressed by child index, which follows the order of hearing, so moving a Hear call changes what
 * the later indices mean.
 */
#include "engine/core/format.h"
#include "game/player/player_unit.h"
#include "game/social/chat_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/scroll_view.h"
#include "host/ui/sprite.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A line heard from this id gets the player's own row, ChatPlayerItem; the other ids used here get
// OtherChatPlayerItem.
constexpr u32 kOwnID = 1001;

class ChatPanelsTest : public PanelTest {
protected:
    ChatPanelsTest() {
        LoadSampleTables();
        GiveMainPlayer({.id = kOwnID, .level = 50});
        // Drops what setting up the player may have sent, so that a later Take returns only what
        // the test itself caused.
        link.TakeSent();
    }

    // Hands the line to the manager directly, without a network message. The speaker's name is
    // derived from the id, so 7 speaks as "P7"; the tests use id 0 for notices.
    static void Hear(u32 from, ChatChannelEnum channel, std::string text,
                     ChannelSystemType kind = ChannelSystemType::None) {
        ChatManager::Inst().RecverChatMessage(std::make_shared<ChatData>(ChatData{
            .id = from, .name = Format("P{0}", from), .job = JobType::RenZu, .channelType = channel,
            .message = std::move(text), .systemType = kind}));
    }

    // The node name tells which kind of row was built. Hidden children are counted too, since
    // nothing here looks at their active state.
    static std::vector<std::string> RowKinds(ui::View lines) {
        std::vector<std::string> kinds;
        for (int i = 0; i < lines->childCount(); ++i) kinds.push_back(lines.Child(i)->name());
        return kinds;
    }

    /// The pictures that stand in a line's text.
    static std::vector<std::string> Emoticons(ui::View line) {
        // Inactive children are skipped. An active child of Content has to carry a sprite, because
        // the result of Get is used without a check.
        std::vector<std::string> shown;
        for (const Ref<Node>& child : line["Content"]->children()) {
            if (child->active()) shown.push_back(child->Get<ui::Sprite>()->spriteName());
        }
        return shown;
    }

    FakeLink link;
};

TEST_F(ChatPanelsTest, AChannelTabShowsItsOwnLinesAndGuildNoticesAsNotices) {
    const ui::View panel = Open(PanelEnum::ChatPanel)["Panel"];
    const ui::View lines = panel["ChatView/ScrollView/ChatGroup"];
    Tap(panel["TogglesGroup/World"]);
    // Heard while the World tab is on, this line must add no row, yet it must be kept: it is the
    // first row once the All tab is tapped.
    Hear(7, ChatChannelEnum::TroopChat, "Guild talk");
    Hear(8, ChatChannelEnum::WorldChat, "World talk");
    EXPECT_THAT(RowKinds(lines), ElementsAre("OtherChatPlayerItem"));

    Tap(panel["TogglesGroup/All"]);
    // The channel is the same as that of "Guild talk", but the system type turns this line into a
    // ChatSystemItem instead of a player's row.
    Hear(0, ChatChannelEnum::TroopChat, "The guild levelled up", ChannelSystemType::Troops);
    EXPECT_THAT(RowKinds(lines), ElementsAre("OtherChatPlayerItem", "OtherChatPlayerItem", "ChatSystemItem"));
    EXPECT_EQ(lines.Child(2).Find<ui::Label>("Content")->text(), "[006080]The guild levelled up");
    EXPECT_EQ(TextIn(lines.Child(0)["Channel"]), "Guild");

    // A line that shows off an item is coloured once, as it arrives.
    const auto shown = std::make_shared<ChatData>(
        ChatData{.id = 9, .name = "P9", .job = JobType::RenZu, .channelType = ChatChannelEnum::WorldChat,
                 .message = "Look at my [url=2001]sword[/url]", .itemData = std::make_shared<ShowItemData>()});
    ChatManager::Inst().RecverChatMessage(shown);
    // The whole text is compared, so a second colouring pass would show up as a doubled [006080].
    // The url tag has to survive as well.
    EXPECT_EQ(lines.Child(3).Find<ui::Label>("Content")->text(), "[006080]Look at my [url=2001]sword[/url]");

    // Notices draw their emoticons as players' lines do.
    Hear(0, ChatChannelEnum::SystemChat, "Welcome back #e012");
    // The sprite is named by what follows "#e", so "#e012" shows "012". Index 4 is the fifth line
    // to reach the All tab.
    EXPECT_THAT(Emoticons(lines.Child(4)), ElementsAre("012"));
}

TEST_F(ChatPanelsTest, TheChannelStandsInTheMiddleOfItsTagOnEveryKindOfLine) {
    const ui::View lines = Open(PanelEnum::ChatPanel)["Panel/ChatView/ScrollView/ChatGroup"];
    Hear(kOwnID, ChatChannelEnum::WorldChat, "Mine");
    Hear(7, ChatChannelEnum::CrossChat, "Theirs");
    Hear(0, ChatChannelEnum::SystemChat, "A notice");
    // Asserted before the loop, so that the loop is known to measure three different row layouts.
    ASSERT_THAT(RowKinds(lines), ElementsAre("ChatPlayerItem", "OtherChatPlayerItem", "ChatSystemItem"));
    for (int i = 0; i < lines->childCount(); ++i) {
        const Node& tag = *lines.Child(i)["Channel"].node();
        const Rect text = ui::VisibleTextRect(tag);
        // Stops at a tag without visible text, for which the centre compared next would mean
        // nothing.
        ASSERT_FALSE(text.empty()) << i;
        EXPECT_NEAR(text.center().x, ui::ScreenRect(tag).center().x, 2.0f) << lines.Child(i)->name();
    }
}

TEST_F(ChatPanelsTest, AShortLineKeepsItsWidthAndALongOneWrapsAtTheBubblesLimit) {
    const ui::View lines = Open(PanelEnum::ChatPanel)["Panel/ChatView/ScrollView/ChatGroup"];
    Hear(7, ChatChannelEnum::WorldChat, "Hi");
    Hear(7, ChatChannelEnum::WorldChat, "A line of talk that runs far wider than any bubble may be");
    const Ref<ui::Label> shortLine = lines.Child(0).Find<ui::Label>("Content");
    const Ref<ui::Label> longLine = lines.Child(1).Find<ui::Label>("Content");
    EXPECT_LT(shortLine->width(), 100);
    EXPECT_EQ(shortLine->lineCount(), 1);
    // The long line stops at the limit of 264 and grows in height instead. The bubble adds a fixed
    // margin to its label: 264 + 44 = 308 wide, and 15 higher than the text.
    EXPECT_EQ(longLine->width(), 264);
    EXPECT_GT(longLine->lineCount(), 1);
    EXPECT_EQ(lines.Child(1).Find<ui::Sprite>("Bubble")->width(), 264 + 44);
    EXPECT_EQ(lines.Child(1).Find<ui::Sprite>("Bubble")->height(), longLine->height() + 15);
}

TEST_F(ChatPanelsTest, TheTalkStaysAtTheTopUntilItOverflowsAndThenFollowsTheNewestLine) {
    const ui::View panel = Open(PanelEnum::ChatPanel)["Panel"];
    const Ref<ui::ScrollView> view = panel.Find<ui::ScrollView>("ChatView/ScrollView");
    Hear(7, ChatChannelEnum::WorldChat, "Hi");
    // A vertical fraction of 0 is the top and 1 the bottom. One row does not fill the view; the
    // ten that follow do, and the view must then stand at 1.
    EXPECT_EQ(view->scrollFraction().y, 0);
    for (int line = 0; line < 10; ++line) Hear(7, ChatChannelEnum::WorldChat, "More");
    EXPECT_EQ(view->scrollFraction().y, 1);
}

TEST_F(ChatPanelsTest, WithoutAPartnerNothingIsWhispered) {
    const ui::View panel = Open(PanelEnum::PrivateChatPanel)["Panel"];
    panel.Find<ui::TextInput>("InputGroup/Input")->SetValue("Anyone there?");
    Tap(panel["InputGroup/SendBtn"]);
    // The panel was opened without a partner id, so the tap must neither send a message nor add a
    // row of the player's own.
    EXPECT_THAT(link.Take<C2SPlayerChatMsg>(), IsEmpty());
    EXPECT_THAT(RowKinds(panel["ChatView/ScrollView/ChatGroup"]), IsEmpty());
}

TEST_F(ChatPanelsTest, OnlyTheShownPartnersLinesShowAndClosingTheLastPartnerEndsTheWhispers) {
    ChatManager& chat = ChatManager::Inst();
    // Both partners are known before the panel opens, so the grid holds Seven at index 0 and Eight
    // at index 1. The panel opens on Eight through its argument.
    chat.AddTargetData(7, {.id = 7, .name = "Seven", .job = JobType::RenZu, .sex = SexType::Male});
    chat.AddTargetData(8, {.id = 8, .name = "Eight", .job = JobType::RenZu, .sex = SexType::Male});
    const ui::View panel = Open(PanelEnum::PrivateChatPanel, {8u})["Panel"];
    const ui::View lines = panel["ChatView/ScrollView/ChatGroup"];
    EXPECT_TRUE(MainPlayer()->isPrivateChat());

    Hear(7, ChatChannelEnum::PrivateChat, "From seven");
    Hear(8, ChatChannelEnum::PrivateChat, "From eight");
    EXPECT_THAT(RowKinds(lines), ElementsAre("OtherChatPlayerItem"));
    // Only the line from the partner who is not shown counts as unread.
    EXPECT_THAT(chat.GetUnReadMsgPlayerList(), ElementsAre(7u));

    panel.Find<ui::TextInput>("InputGroup/Input")->SetValue("Hello eight");
    Tap(panel["InputGroup/SendBtn"]);
    EXPECT_EQ(link.Take<C2SPlayerChatMsg>().at(0).targetID, 8u);
    // The player's own line appears straight after the tap, with no answer pushed through the
    // link.
    EXPECT_THAT(RowKinds(lines), ElementsAre("OtherChatPlayerItem", "ChatPlayerItem"));

    // Closing the shown partner shows the other one; closing that one too ends it all.
    const ui::View grid = panel["PartnerView/PartnerGrid"];
    // Index 1 is Eight, the shown partner. Seven takes over with the one line heard from them, and
    // showing it clears their unread mark.
    Tap(grid.Child(1)["CloseMark"]);
    EXPECT_THAT(RowKinds(lines), ElementsAre("OtherChatPlayerItem"));
    EXPECT_THAT(chat.GetUnReadMsgPlayerList(), IsEmpty());
    Tap(grid.Child(0)["CloseMark"]);
    // The panel is still open right after the tap and goes only while the steps below run.
    EXPECT_TRUE(HasPanelOpened(PanelEnum::PrivateChatPanel));
    StepFor(40);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::PrivateChatPanel));
    EXPECT_FALSE(MainPlayer()->isPrivateChat());
    EXPECT_THAT(chat.GetPrivateChatList(), IsEmpty());
}

}  // namespace
}  // namespace ombrix
