/*
 * Plays the client's real social managers against a sandbox game that holds the veteran, with
 * frames handed over in memory. Requests come from a manager, whose frames wait in the link, or go
 * straight into the game to get past a manager's own checks. Exchange then carries everything to
 * and fro until the game falls silent, and only after that do the tests compare the two sides. The
 * managers are shared instances, so a test must exchange before it relies on what they hold.
 */
#include "game/social/chat_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/social/troops_manager.h"
#include "sandbox/game.h"
#include "support/game/social_fixture.h"

namespace ombrix::sandbox {

// Declared outside the unnamed namespace below, since inside it these would be different
// functions, private to this test.
void AddRoleAnswers(Answers& answers);
void AddMailAnswers(Answers& answers);
void AddMallAnswers(Answers& answers);
void AddChatAnswers(Answers& answers);
void AddRankAnswers(Answers& answers);
void AddFriendAnswers(Answers& answers);
void AddTroopsAnswers(Answers& answers);

namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// The real managers against the sandbox's veteran.
class SocialAnswersTest : public SocialTest {
protected:
    // The client's player is set up by hand with the same id as the game's role, because Exchange
    // holds back the login frames that would otherwise describe it.
    SocialAnswersTest() : SocialTest({}, {.id = Game::kPlayerID, .money = {{MoneyType::Arena, 1000}}}) {
        game.Receive(BuildFrame(C2SPlayerLoginMsg{}));
        game.role().SetNumerical(NumericalType::FightPower, 0, 486'200);
        Exchange();
    }

    // Static, because it is called while the game member is still being built.
    static Answers SocialAnswers() {
        Answers answers;
        for (const auto add : {AddRoleAnswers, AddMailAnswers, AddMallAnswers, AddChatAnswers, AddRankAnswers,
                               AddFriendAnswers, AddTroopsAnswers}) {
            add(answers);
        }
        return answers;
    }

    /// Carries frames both ways until all is said. The test has its own main player, so the login is left out.
    void Exchange() {
        // A manager may answer a frame with a new request, so the loop goes on until a pass brings
        // no frames from the game. Two sides that kept echoing each other would never let it end.
        for (bool busy = true; busy;) {
            for (const std::string& request : link.TakeSent()) game.Receive(FromHex(request));
            const std::vector<Frame> frames = game.TakeOutgoing();
            for (const Frame& frame : frames) {
                // The top bit of the first byte marks a long header, which puts the protocol byte
                // at offset 4 instead of 2.
                const bool isLong = frame[0] & 0x80;
                if (frame[isLong ? 4 : 2] != ToNumber(MainProtocol::Login)) link.PushFrame(frame);
            }
            busy = !frames.empty();
        }
    }

    Game game{{.role = RoleKind::Veteran}, SocialAnswers()};
};

TEST_F(SocialAnswersTest, MailAndShopsPayOnce) {
    const u64 coins = game.role().GetMoney(MoneyType::Money);
    MailManager::Inst().RequestMailData();
    MallManager::Inst().RequestMallList(MallID::Arena);
    Exchange();

    MailManager::Inst().GetAttach(1);
    // Goes into the game at once, while the manager's own request waits in the link until
    // Exchange; whichever comes second must pay nothing.
    game.Receive(BuildFrame(C2SMailOperateMsg{MailOperateType::GetAttachList, 1}));
    EXPECT_TRUE(MallManager::Inst().BuyGoods(MallID::Arena, 799, 2));
    game.Receive(BuildFrame(C2SBuyGoodsMsg{799, 3}));
    Exchange();
    EXPECT_EQ(game.role().GetMoney(MoneyType::Money), coins + 5000 + 200'000);
    EXPECT_TRUE(MallManager::Inst().GetGoodsData(MallTabType{7}, 799)->isSoldOut());
}

TEST_F(SocialAnswersTest, TheVeteranHasCompanyAndHearsNoEcho) {
    const size_t lines = ChatManager::Inst().GetChatList().size();
    ChatManager::Inst().SendChatMessage("Hello", ChatChannelEnum::WorldChat);
    RankListManager::Inst().RequestRankListData(RankListArea::Server, RankListType::FightPower, 1, 10);
    RankListManager::Inst().InquireRankList(RankListArea::Server, RankListType::Level);
    Exchange();

    EXPECT_THAT(ChatManager::Inst().GetChatList(), SizeIs(lines + 1));
    EXPECT_THAT(FriendManager::Inst().GetFriendList(FriendType::Attention), SizeIs(8));
    // Pages count from 0 and places from 1, so page 1 of ten rows begins at place 11.
    EXPECT_EQ(RankListManager::Inst().GetRankList(RankListArea::Server, RankListType::FightPower)->at(0)->rankIdx, 11u);
    EXPECT_EQ(RankListManager::Inst().GetSelfRankList(RankListArea::Server, RankListType::Level), 4u);
}

TEST_F(SocialAnswersTest, TheVeteranRunsAGuildAndCanSwapIt) {
    TroopsManager& guilds = TroopsManager::Inst();
    guilds.SendTroopsQueryInfo();  // as entering a scene does: a manager that a user switch reset asks for the list
    game.Receive(BuildFrame(C2STroopsQueryInfoMsg{}));
    Exchange();
    // The same object is read again after the next exchange, so the answers must change it in
    // place.
    const TroopsPtr guild = guilds.GetMainTroopsData();
    ASSERT_THAT(guild->GetApplyList(), SizeIs(2));

    // Both applicants are picked before the exchange, because the answers empty the list. One is
    // taken in and one turned away, which makes seven members out of six.
    guilds.SendApplyAgree(guild->GetApplyList().Values()[0]->playerID, true);
    guilds.SendApplyAgree(guild->GetApplyList().Values()[1]->playerID, false);
    Exchange();
    EXPECT_THAT(guild->GetApplyList(), IsEmpty());
    EXPECT_EQ(guild->memberCount, 7);

    // The two requests reach the game in this order, so the role is without a guild when it
    // applies. The guild is then fetched anew, as the pointer above belongs to the dismissed one.
    guilds.SendDismissTroops();
    guilds.SendTroopsApply(guilds.GetTroopsList().at(2)->troopsID());
    Exchange();
    EXPECT_EQ(guilds.GetMainTroopsData()->troopsName, "Crane");
}

}  // namespace
}  // namespace ombrix::sandbox
