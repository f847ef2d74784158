// Friends, teams, rankings and records, and what a change of role leaves of it all.

#include "game/player/display_player.h"
#include "game/player/player_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/social/social_reset.h"
#include "game/social/team_manager.h"
#include "game/social/troops_manager.h"
#include "support/game/social_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Feeds server messages to the managers for friends, teams, rankings and player records, and reads
// their state back directly.
class ContactsTest : public SocialTest {
protected:
    // Limits this low let one or two pushed players fill a list.
    ContactsTest() : SocialTest({{"constant", "type  value\nMaxAttentionCount  2\nMaxFansCount  1"}}) {}

    static FriendManager& friends() { return FriendManager::Inst(); }
    static RankListManager& ranks() { return RankListManager::Inst(); }
};

TEST_F(ContactsTest, ListsMergeAndFillUp) {
    link.Push(S2CSyncFriendListMsg{{{.id = 2}}, FriendType::Attention});
    // One of two places is taken, so another player may still be added.
    EXPECT_TRUE(friends().IsAddFriend(9));
    link.Push(S2CAddFriendMsg{{.id = 2, .offlineTime = 5}, FriendType::Fans});
    // The single fan place is now taken, which alone is enough to refuse a new friend.
    EXPECT_FALSE(friends().IsAddFriend(9));
    // A second sync adds to the list instead of replacing it: players 2 and 3 now fill both
    // places, and 2 is looked up again below. The refusal therefore gives another reason than
    // before.
    link.Push(S2CSyncFriendListMsg{{{.id = 3}}, FriendType::Attention});
    EXPECT_FALSE(friends().IsAddFriend(9));
    link.Push(S2CAddFriendMsg{{.id = 4}, FriendType::Black});
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(48), Text(47), Text(33, 3)));

    // One status message has to reach each list that holds player 2, because the lists are checked
    // separately.
    link.Push(S2CUpdateGameStatusMsg{2, 0, "Yue"});
    for (const FriendType list : {FriendType::Attention, FriendType::Fans}) {
        EXPECT_TRUE(friends().GetFriendData(list, 2)->onlineStatus);
    }
}

TEST_F(ContactsTest, AGiftIsAnnouncedOnce) {
    std::vector<std::string> events;
    // Only player 2 has a gift waiting; player 3 keeps the default status.
    link.Push(S2CSyncFriendListMsg{{{.id = 2, .giveStatus = FriendGiveType::CanGet}, {.id = 3}}, FriendType::Fans});
    AddListener<EventTypes::UpdateFriendList>(this, [&] { events.push_back("list"); });
    AddListener<EventTypes::UpdateFriendGiveStatus>(this, [&] { events.push_back("one"); });

    // The first push moves player 2 from CanGet to HasGet and causes the one notice. The second
    // repeats him and adds 3, the third names a stranger, and neither is announced. One id raises
    // the event for a single row, several ids raise the one for the whole list.
    for (const std::vector<u32>& ids : {std::vector<u32>{2}, {2, 3}, {9}}) {
        link.Push(S2CUpdateGiveStatusMsg{ids, FriendType::Fans, FriendGiveType::HasGet});
    }
    EXPECT_THAT(events, ElementsAre("one", "list", "one")) << "a single player is redrawn even when unknown";
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(841, 1)));
}

TEST_F(ContactsTest, TheFirstMemberLeadsTheTeamAndLeavingDropsIt) {
    TeamManager& teams = TeamManager::Inst();
    // A member who arrives before any team is known must not create one.
    teams.AddSceneTeamMemberData({.playerID = 2});
    EXPECT_EQ(teams.GetSceneMainTeamData(), nullptr);

    // Player 2 comes first in the list and so leads. Once he is removed, the player moves up and
    // becomes captain without a further message.
    teams.UpdateSceneMainTeamData(std::make_shared<TeamData>(StTeamData{1, {{.playerID = 2}, {.playerID = kMe}}}));
    EXPECT_FALSE(teams.GetSceneMainTeamData()->isCaptain());
    teams.RemoveSceneTeamMember(2);
    EXPECT_TRUE(teams.GetSceneMainTeamData()->isCaptain());
    // Removing the player himself drops the whole team, whoever else is in it.
    teams.RemoveSceneTeamMember(kMe);
    EXPECT_EQ(teams.GetSceneMainTeamData(), nullptr);
}

TEST_F(ContactsTest, RankingPagesPileUpAndTheOwnRowReplacesItsPlace) {
    constexpr auto kArea = RankListArea::Server;
    constexpr auto kType = RankListType::Level;
    // The checks below fix three positions: the first number is the level, the second the fighting
    // power, the tenth guardingID.
    const std::vector<u32> ten{1, 2, 3, 1, 1, 6, 7, 8, 9, 10};
    link.Push(S2CRankListMsg{kArea, kType, {{.objectID = kMe, .datas = ten}, {.objectID = 0}}});
    link.Push(S2CRankListMsg{kArea, kType, {{.objectID = 2, .index = 1, .datas = {1, 2}}}});

    const RankList& rows = *ranks().GetRankList(kArea, kType);
    // Three rows were pushed over two pages, but the one with objectID 0 is an empty place and is
    // skipped.
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(std::tuple(rows[0]->level, rows[0]->fightPower, rows[0]->guardingID), std::tuple(1, 2, 10));
    // Two numbers are too few to fill a row, so the level stays 0 instead of taking the 1. The
    // rank still arrives, as index 1 plus one.
    EXPECT_EQ(std::tuple(rows[1]->level, rows[1]->rankIdx), std::tuple(0, 2)) << "too few numbers";

    link.Push(S2CRankListIndexMsg{kArea, kType, 4, {.objectID = kMe, .name = "Tester"}});
    // An index of -1 must leave the known rank alone: it stays 5, from index 4 in the message
    // before.
    link.Push(S2CRankListIndexMsg{kArea, kType, -1, {}});
    EXPECT_EQ(ranks().GetSelfRankList(kArea, kType), 5u);
    // The row is found by its objectID and not by the index, so the own data takes the first place
    // although its rank is 5. The list was held by reference and shows the change.
    EXPECT_THAT(rows, ElementsAre(ranks().GetSelfRankData(kArea, kType), testing::_));
}

TEST_F(ContactsTest, TheFactionWarRankingIsReplacedWhole) {
    const std::vector<u32> ten{1, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    // The second id is the first with its top bit set as well, 0x80000002 against 2. The two have
    // to remain separate rows.
    const S2CRankListMsg page{kFactionWarArea,
                              RankListType::Arena,
                              {{.objectID = 2, .datas = ten}, {.objectID = 0x80000002, .index = 1, .datas = ten}}};
    link.Push(page);
    // Sent twice on purpose: a list that piled up like the other rankings would now hold four
    // rows.
    link.Push(page);

    const RankList rows = ranks().GetXianMoDaZhanList();
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0]->extraValue, 0u);
    // Only the row whose id has the top bit set takes its extra value from the tenth number; the
    // other stays at 0.
    EXPECT_EQ(rows[1]->extraValue, 10u);
    // This ranking is kept apart from the general ones, so a lookup by area finds nothing.
    EXPECT_EQ(ranks().GetAllRankDic(kFactionWarArea), nullptr);
}

TEST_F(ContactsTest, RecordsProfilesAndNamesArrive) {
    link.Push(S2CQueryRecordMsg{RecordType::TwistedFate, 0, {{.names = {"Yue"}}}});
    link.Push(S2CAddRecordMsg{RecordType::TwistedFate, 0, {.names = {"Tao"}}});
    // PlayerMax is the bound of the record types and not a type to store under; the message has to
    // be ignored.
    link.Push(S2CAddRecordMsg{RecordType::PlayerMax, 0, {}});
    EXPECT_THAT(PlayerManager::Inst().GetRecords(RecordType::TwistedFate, 0), SizeIs(2));

    std::string viewed;
    AddListener<EventTypes::SuccessQueryPlayer>(this,
                                                [&](std::shared_ptr<DisplayPlayer> who) { viewed = who->name; });
    link.Push(S2CQueryPlayerMsg{.data = {.name = "Yue"}});
    EXPECT_EQ(viewed, "Yue");

    link.Push(S2CChangeNameMsg{"Mei"});
    EXPECT_EQ(MainPlayer()->name(), "Mei");
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(345)));
}

TEST_F(ContactsTest, TheNextRoleInheritsNothing) {
    // Gives each manager something to lose, since a reset of empty managers would prove nothing.
    link.Push(S2CAddMailMsg{{{.mailID = 1}}});
    link.Push(S2CSyncChatMsg{{.playerID = 2, .chatType = ChatChannelEnum::PrivateChat, .info = "Psst"}});
    link.Push(S2CSyncFriendListMsg{{{.id = 2}}, FriendType::Attention});
    link.Push(S2CTroopsInfoMsg{{.id = 7}, {{.id = kMe}}});
    // A stock list without goods still counts as received, so this is enough for the check on
    // HasGoodsList after the reset.
    link.Push(S2CSyncMallListMsg{ToNumber(MallID::VIPGift), {}});
    TeamManager::Inst().UpdateSceneMainTeamData(std::make_shared<TeamData>());

    ResetSocialState();
    EXPECT_THAT(MailManager::Inst().GetAllMail(), IsEmpty());
    EXPECT_THAT(ChatManager::Inst().GetPrivateChatList(), IsEmpty());
    EXPECT_THAT(ChatManager::Inst().GetUnReadMsgPlayerList(), IsEmpty());
    EXPECT_THAT(friends().GetFriendList(FriendType::Attention), IsEmpty());
    EXPECT_EQ(TroopsManager::Inst().GetMainTroopsData(), nullptr);
    EXPECT_EQ(TeamManager::Inst().GetSceneMainTeamData(), nullptr);
    EXPECT_FALSE(MallManager::Inst().HasGoodsList(MallManager::Inst().GetMallData(MallID::VIPGift)->tabType()));
}

TEST(SocialReset, LeavesTheGuildManagerAndTheShopsLazy) {
    FakeLink link;
    ResetSocialState();
    // A reset that created the guild manager would show here as a request, because that manager
    // asks the server on its own.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    // Made now, it asks for the guild list; made before, the reset had it forget the list, which it asks for again.
    TroopsManager::Inst().SendTroopsQueryInfo();
    EXPECT_THAT(link.Take<C2STroopsQueryTroopsListMsg>(), SizeIs(1));

    // Had the reset made the shops, they would have read the tables before these were loaded.
    LoadTables({{"mall", "id  type  subType  canRefresh\n900  Mystery  200  1"}});
    EXPECT_NE(MallManager::Inst().GetMallData(900), nullptr);
}

}  // namespace
}  // namespace ombrix
