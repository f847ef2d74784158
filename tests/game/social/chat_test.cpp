/*
 * Tests the chat from both ends: lines the player sends, which are filtered before they reach the
 * link, and lines the server pushes, which are sorted into channels and conversations. It also
 * covers the wording of system broadcasts from a row, names and numbers, and the links inside chat
 * lines. A fake link stands for the server, so a request taken from it proves that something was
 * sent, while the ChatEvent listener records what the player would see.
 */
#include "game/data/data_config_factory.h"
#include "game/net/handlers/handler_fixture.h"
#include "game/social/chat_manager.h"
#include "game/social/troops_manager.h"
#include "host/ui/markup.h"
#include "support/game/social_fixture.h"

namespace ombrix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ChatTest : public SocialTest {
protected:
    // The ids are chosen to collide: 60001 is an item, a bad word and a monster, so a lookup in
    // the wrong table shows up as a wrong name.
    ChatTest()
        : SocialTest({{"item", "id  name  type  quality\n60001  Peach  Item  Green\n60002  Sabre  Equip  Yellow"},
                      {"bad_word", "id  content\n60001  gadzooks"},
                      {"monster", "id  name  level\n60001  Tiger  1"}}) {
        AddListener<EventTypes::ChatEvent>(this, [this](const ChatPtr& line) { heard.push_back(line->message); });
    }

    static ChatManager& chat() { return ChatManager::Inst(); }

    /// Whether the line went out.
    bool Say(const std::string& text, ChatChannelEnum channel = ChatChannelEnum::WorldChat) {
        chat().SendChatMessage(text, channel);
        // Take also empties the link, so each call judges its own line and not one sent earlier.
        return !link.Take<C2SPlayerChatMsg>().empty();
    }

    // Plays the server's part: the line arrives as if another player had written it.
    void Hear(u32 from, ChatChannelEnum channel, std::string text) {
        link.Push(S2CSyncChatMsg{{.playerID = from, .name = "Yue", .chatType = channel, .info = std::move(text)}});
    }

    // Builds a broadcast row by hand, with a text id derived from its type: 1005 uses text 31005.
    static std::string Worded(u16 type, std::vector<std::string> texts, std::vector<i32> datas, u16 subtype = 0) {
        DCBroadcast row;
        row.type = type;
        row.subtype = subtype;
        row.languageId = TextId{30000u + type};
        return chat().GetSystemMsg(row, texts, datas);
    }

    std::vector<std::string> heard;
};

TEST_F(ChatTest, BlankRepeatedAndHastyLinesAreRefused) {
    EXPECT_FALSE(Say("   "));
    EXPECT_FALSE(Say("Hello", ChatChannelEnum::TroopChat)) << "in no guild";
    EXPECT_TRUE(Say("Hello"));
    EXPECT_FALSE(Say("Hello"));
    EXPECT_FALSE(Say("Anyone there?"));
    // Four lines were refused, but only two of the refusals leave a notice. The line refused just
    // above is accepted right after this call, so the call cannot be moved below it.
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(57), Text(780)));
    EXPECT_TRUE(Say("Anyone there?"));
    // Nothing was pushed by the server, so these are the local echoes; a refused line must not be
    // echoed.
    EXPECT_THAT(heard, ElementsAre("Hello", "Anyone there?"));
}

TEST_F(ChatTest, TheFourthSimilarLineIsDroppedSilently) {
    std::vector<bool> sent;
    for (const char* text : {"buy gold 1", "buy gold 2", "buy gold 3", "buy gold 4", "buy gold 5", "Good night"}) {
        sent.push_back(Say(text));
        // Checked after each line, since the fourth and fifth have to vanish without any hint to
        // the sender.
        EXPECT_THAT(TakeNotices(), IsEmpty());
    }
    // "Good night" passes after two drops, so it is the likeness that blocks a line and not the
    // number of lines sent.
    EXPECT_THAT(sent, ElementsAre(true, true, true, false, false, true));
}

TEST_F(ChatTest, BadWordsAreMaskedHereAndOnTheWire) {
    // The last argument is the player addressed. The mask has one asterisk per letter, eight for
    // "gadzooks", and is the same in the request and in the local copy.
    chat().SendChatMessage("oh gadzooks", ChatChannelEnum::PrivateChat, ChatInfoType::Normal, 0, 0, 5);
    EXPECT_EQ(link.Take<C2SPlayerChatMsg>().at(0).info, "oh ********");
    ASSERT_THAT(chat().GetTargetChatList(5), SizeIs(1));
    EXPECT_EQ(chat().GetTargetChatList(5).front()->message, "oh ********");
}

TEST_F(ChatTest, WhispersStartConversationsUnlessBlocked) {
    link.Push(S2CSyncFriendListMsg{{{.id = 4}}, FriendType::Black});
    // Player 3 is the conversation in view, so his line does not count as unread, while the one
    // from 2 does. Player 4 is on the black list and is neither heard nor listed.
    chat().SetCurPrivateChatTaget(3);
    for (const u32 from : {2, 3, 4}) Hear(from, ChatChannelEnum::PrivateChat, Format("from {0}", from));

    EXPECT_THAT(heard, ElementsAre("from 2", "from 3"));
    EXPECT_THAT(chat().GetUnReadMsgPlayerList(), ElementsAre(2));
    EXPECT_THAT(chat().GetPrivateChatList(), SizeIs(2));
    EXPECT_EQ(chat().GetPrivateTargetData(2)->name, "Yue");
    EXPECT_EQ(chat().GetTargetChatList(2).at(0)->targetID, kMe);
    // Whispers stay out of the list that GetChatList returns without a channel.
    EXPECT_THAT(chat().GetChatList(), IsEmpty());
}

TEST_F(ChatTest, AChannelKeepsThirtyLines) {
    for (int line = 1; line <= 31; ++line) Hear(2, ChatChannelEnum::WorldChat, std::to_string(line));
    // With 31 lines the oldest is dropped, so "2" moves to the front.
    EXPECT_EQ(chat().GetChatList(ChatChannelEnum::WorldChat).front()->message, "2");
    EXPECT_THAT(chat().GetChatList(), SizeIs(30));
}

TEST_F(ChatTest, OnlyEquipmentTalismansAndCompanionsAreShownOff) {
    // 60001 is a plain item and 60003 has no row, so of the three only the sabre is announced. The
    // companion's 60001 is looked up among the monsters and gives Tiger, not Peach.
    for (const u32 item : {60001, 60002, 60003}) link.Push(S2CShowItemMsg{.showID = item, .attrs = {{.value = 9}}});
    link.Push(S2CShowAssistUnitMsg{.showID = 60001, .value = 1});

    ASSERT_THAT(heard, ElementsAre(HasSubstr("Sabre"), HasSubstr(Text(890) + "Tiger")));
    EXPECT_EQ(chat().GetChatList().front()->itemData->attrs.at(0).value, 9u);
    EXPECT_EQ(chat().GetChatList().back()->assistData->showID, 60001u);
}

TEST_F(ChatTest, BroadcastsAreWordedOrDropped) {
    // The numbers are read as pairs of item and count: 60001 by 3, 59999 by 1, 60002 by 1. The
    // pair without an item row is skipped, and so is the last 60001, which has no count.
    const std::string winnings = Worded(1005, {"Yue"}, {60001, 3, 59999, 1, 60002, 1, 60001});
    EXPECT_THAT(winnings, HasSubstr("[url=PlayerID@Yue]"));
    EXPECT_THAT(winnings, HasSubstr("[url=ItemID@60001|3]"));
    EXPECT_THAT(ui::StripMarkup(winnings), HasSubstr("Yue has won Peach*3,Sabre*1 in"));
    EXPECT_EQ(ui::StripMarkup(Worded(1010, {"Yue"}, {30})), "Yue has become a legend with 30 victories in a row!");

    EXPECT_EQ(Worded(1002, {"Yue"}, {60002}), "") << "of the top quality";
    EXPECT_EQ(Worded(1009, {"Yue"}, {1}), "");
    // The same broadcast with 30 victories is worded above; with 7 it yields an empty text, which
    // means that it is dropped.
    EXPECT_EQ(Worded(1010, {"Yue"}, {7}), "");
    EXPECT_EQ(Worded(1011, {"Yue"}, {7}), "") << "a name short";
    EXPECT_EQ(Worded(3001, {"News"}, {}, 3), "");
}

TEST_F(ChatTest, EverySampleBroadcastSurvivesAnyAmountOfData) {
    for (const DCBroadcast* row : DataConfigFactory::GetAllBroadcast()) {
        // Runs from no data to three names and three numbers, so rows that need more than they are
        // given are covered too. A brace left in the text would be a placeholder that nobody
        // filled.
        for (size_t count = 0; count <= 3; ++count) {
            const std::string text =
                chat().GetSystemMsg(*row, std::vector<std::string>(count, "Yue"), std::vector<i32>(count, 60001));
            EXPECT_THAT(text, Not(Contains('{'))) << row->type;
        }
    }
}

TEST_F(ChatTest, LinksRefuseWithAReason) {
    const auto line = std::make_shared<ChatData>(ChatData{.id = kMe, .value = 9});
    chat().OnChatLink("PlayerID@Tester", line);
    chat().OnChatLink("1017", line);
    // The same link gets another refusal when the line comes from another player: the sender is
    // checked as well as the value.
    line->id = 2;
    chat().OnChatLink("1017", line);
    // Puts the player in a guild, so the link to join one is refused and no application goes out.
    link.Push(S2CTroopsInfoMsg{{.id = 7}, {{.id = kMe}}});
    chat().OnChatLink("1001", line);
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(49), Text(915), Text(919), Text(809)));
    EXPECT_THAT(link.Take<C2STroopsApplyMsg>(), IsEmpty());

    line->value = 1;
    // Clears the earlier requests, so that the size check below counts this link's request alone.
    link.TakeSent();
    // Two things differ from the refused call: the player is in a guild by now, and the line's
    // value is 1 instead of 9. The request then carries 2.
    chat().OnChatLink("1017", line);
    const auto assist = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_THAT(assist, SizeIs(1));
    EXPECT_EQ(assist[0].value, 2u);
}

/// The panels that links open, as arguments.
class ChatLinkTest : public HandlerTest {
protected:
    ChatLinkTest() {
        // Opening one of these panels writes its name and arguments to the journal instead of
        // needing the real panel's contents checked.
        Watch<PanelEnum::TipsPanel, PanelEnum::RoleMsgPanel, PanelEnum::PetPanel, PanelEnum::ChatPanel>();
        Start();
    }

    static void Tap(std::string_view path) { ChatManager::Inst().OnChatLink(path, std::make_shared<ChatData>()); }
};

TEST_F(ChatLinkTest, LinksOpenWhatTheyNameAndAnUnknownOneTheChat) {
    // An item link without a count stands for one piece. The number 2999 names no panel of its own
    // and falls back to the chat.
    for (const char* path : {"ItemID@12|5", "ItemID@12", "PlayerID@Somebody", "1006", "2999"}) Tap(path);
    EXPECT_THAT(TakeJournal(), ElementsAre("TipsPanel 12 5 False ItemTips", "TipsPanel 12 1 False ItemTips",
                                           "RoleMsgPanel False 0 Somebody", "PetPanel Skill", "ChatPanel"));
}

}  // namespace
}  // namespace ombrix
