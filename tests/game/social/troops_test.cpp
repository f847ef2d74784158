/*
 * Drives the guild manager from both sides: calls stand for the player's actions, and messages
 * pushed through `link` for the server's answers. The results are read in three places, namely the
 * messages sent, the notices shown and the TroopsEvent changes that the fixture's listener
 * records. Guild state lives in the manager and builds up from message to message, so the order of
 * pushes within a test matters. Most tests start from Join(), which makes guild 7 the player's own
 * when the member list contains kMe.
 */
#include "game/player/player_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/troops_manager.h"
#include "support/game/social_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Job = TroopsMemberJobEnum;
using Change = TroopsEventEnum;

class TroopsTest : public SocialTest {
protected:
    // Level 40 and 5000 coins are enough to found a guild of level 1, so the founding test fails
    // on names and not on cost.
    TroopsTest() : SocialTest({}, {.level = 40, .money = {{MoneyType::Money, 5000}}}) {
        AddListener<EventTypes::TroopsEvent>(this, [this](Change change) { _changes.push_back(change); });
    }

    static TroopsManager& guilds() { return TroopsManager::Inst(); }
    std::vector<Change> TakeChanges() { return std::exchange(_changes, {}); }

    // Contribution falls as the id rises while fight power grows with it, so sorting by one cannot
    // pass for sorting by the other: member 2 has 98 and 2, member 3 has 97 and 3.
    static StTroopsMemberData Member(u32 id, Job job = Job::Max) {
        return {
            .id = id, .name = Format("P{0}", id), .jobTitle = job, .contribution = 100 - id % 100, .fightPower = id};
    }

    void Join(std::vector<StTroopsMemberData> members) {
        link.Push(S2CTroopsInfoMsg{{.id = 7, .name = "Lotus", .level = 2}, std::move(members)});
        // The changes caused by joining are dropped, so a test sees only what it triggers
        // afterwards.
        TakeChanges();
    }

private:
    std::vector<Change> _changes;
};

TEST_F(TroopsTest, FoundingChecksTheNameAndTheCost) {
    // One letter is too short and seven are too long, both with notice 285; the asterisk is
    // refused for its kind, with 287.
    for (const char* name : {"A", "Seventh", "ab*"}) guilds().CreateTroops(name, 1);
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(285), Text(285), Text(287)));
    guilds().CreateTroops("Lotus", 200);  // no such level
    // Covers all four attempts above: a refusal happens before anything is sent.
    EXPECT_THAT(link.Take<C2STroopsCreateMsg>(), IsEmpty());

    // Six characters pass where seven letters failed, although they take more than seven bytes in
    // UTF-8, so the length is counted in characters.
    guilds().CreateTroops("莲花山的朋友", 1);
    EXPECT_EQ(link.Take<C2STroopsCreateMsg>().at(0).name, "莲花山的朋友");

    link.Push(S2CTroopsCreateMsg{.id = 7, .name = "Lotus", .level = 1});
    EXPECT_EQ(MainPlayer()->troopsID(), 7u);
    // The answer names no leader; the founder's own name is filled in.
    EXPECT_EQ(guilds().GetMainTroopsData()->commondName, "Tester");
    EXPECT_THAT(link.Take<C2STroopsModifyConditionMsg>(), SizeIs(1));
    EXPECT_THAT(TakeChanges(), ElementsAre(Change::MyTroopsData, Change::CreatTroops));

    link.Push(S2CTroopsModifyConditionMsg{});
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(298))) << "the player did not set that condition";
}

TEST_F(TroopsTest, InfoIsTheOwnGuildOnlyWhenThePlayerBelongsToIt) {
    // The list does not contain kMe, so this is another guild being looked at: it is announced as
    // RequestTroopsData and the player's own guild stays unset.
    link.Push(S2CTroopsInfoMsg{{.id = 9, .name = "Storm"}, {Member(2, Job::Commander)}});
    EXPECT_EQ(guilds().GetMainTroopsData(), nullptr);
    EXPECT_THAT(TakeChanges(), ElementsAre(Change::RequestTroopsData));

    Join({Member(3), Member(2, Job::Commander), Member(kMe)});
    const TroopsPtr guild = guilds().GetMainTroopsData();
    ASSERT_TRUE(guild);
    EXPECT_EQ(MainPlayer()->troopsID(), 7u);
    EXPECT_EQ(guild->commondName, "P2");
    // By career the commander comes first. By fight power the order is descending, so the same
    // member, with a power of 2, comes last.
    EXPECT_EQ(guild->GetMemberListSort(TroopsMemberSortEnum::Career).front()->playerID, 2u);
    EXPECT_EQ(guild->GetMemberListSort(TroopsMemberSortEnum::FightPower).back()->playerID, 2u);
    EXPECT_THAT(link.Take<C2STroopsQueryRecordMsg>(), IsEmpty()) << "only officers see the applicants";

    // A second info for the same guild updates the existing object, so pointers held elsewhere
    // stay valid. It lists one member, yet the count stays 3: members it leaves out are kept.
    Join({Member(kMe, Job::ViceCommander)});
    EXPECT_EQ(guilds().GetMainTroopsData(), guild);
    EXPECT_EQ(guild->memberCount, 3);
    // The new post makes the player an officer, and that is what asks for the list of applicants.
    EXPECT_EQ(link.Take<C2STroopsQueryRecordMsg>().at(0).type, TroopsRecordType::Apply);
}

// Two calls to apply lead to one message. The first goes out; after the answer without `cancel`
// the second is held back, as the application is still open.
TEST_F(TroopsTest, AnApplicationIsSentOnceUntilItIsRefused) {
    guilds().SendTroopsApply(9);
    link.Push(S2CTroopsApplyMsg{.cancel = 1});
    EXPECT_FALSE(guilds().IsApplyTroops(9));
    link.Push(S2CTroopsApplyMsg{});
    guilds().SendTroopsApply(9);
    EXPECT_THAT(link.Take<C2STroopsApplyMsg>(), SizeIs(1));

    // The refusal names the guild in bindValue, and the mark on that guild is removed. Notice 883
    // carries 1 when the player is the one refused, and 0 in the next test, where it is someone
    // else.
    link.Push(S2CTroopsEventMsg{.eventType = TroopsEventType::RefuseApply, .memberID = kMe, .bindValue = 9});
    EXPECT_FALSE(guilds().IsApplyTroops(9));
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(810), Text(883, 1)));
}

TEST_F(TroopsTest, MembersComeAndGo) {
    Join({Member(kMe, Job::Commander)});
    link.Push(S2CTroopsApplyRecordsMsg{{{.playerID = 2}, {.playerID = 3}}});
    link.Push(S2CTroopsAddMemberMsg{Member(2)});
    link.Push(S2CTroopsEventMsg{.eventType = TroopsEventType::RefuseApply, .memberID = 3});
    // Applicant 2 leaves the list by becoming a member and applicant 3 by being refused.
    EXPECT_THAT(guilds().GetMainTroopsData()->GetApplyList(), IsEmpty());
    EXPECT_EQ(ChatManager::Inst().GetChatList().at(0)->systemType, ChannelSystemType::Troops);
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(883, 0)));

    TakeChanges();
    link.Push(S2CTroopsKickMemberMsg{2});
    EXPECT_EQ(guilds().GetMainTroopsData()->memberCount, 1);
    // Without a member named, the event concerns the player, whose guild and guild id are both
    // cleared. The kick of member 2 before it just lowers the count from 2 to 1.
    link.Push(S2CTroopsEventMsg{.eventType = TroopsEventType::Kick});
    EXPECT_EQ(guilds().GetMainTroopsData(), nullptr);
    EXPECT_EQ(MainPlayer()->troopsID(), 0u);
    EXPECT_THAT(TakeChanges(), ElementsAre(Change::UpdateMember, Change::ExitTroops));
    EXPECT_THAT(TakeNotices(), IsEmpty());

    Join({Member(kMe)});
    link.Push(S2CTroopsQuitMsg{kMe});
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(300)));
}

TEST_F(TroopsTest, ThereAreThreeViceCommandersAtMost) {
    Join({Member(kMe, Job::Commander), Member(2, Job::ViceCommander), Member(3, Job::ViceCommander), Member(4),
          Member(5)});
    guilds().ChangeTroopsJob(4, Job::ViceCommander);
    // The answer is what raises the number of vice commanders from two to three; a request alone
    // does not. The attempt for member 5 then meets the limit and is stopped with a notice before
    // it is sent.
    link.Push(S2CTroopsChangeJobMsg{kMe, 4, Job::ViceCommander});
    guilds().ChangeTroopsJob(5, Job::ViceCommander);
    EXPECT_THAT(link.Take<C2STroopsChangeJobMsg>(), SizeIs(1));
    EXPECT_THAT(TakeNotices(), ElementsAre(Text(302)));
}

// Of 31 entries the oldest gives way, so the log starts at time 2 and ends at 31.
TEST_F(TroopsTest, TheLogKeepsItsLastThirtyEntries) {
    Join({Member(kMe)});
    S2CTroopsDynamicRecordsMsg log;
    for (u32 time = 1; time <= 31; ++time) log.records.push_back({.time = time});
    link.Push(log);
    EXPECT_THAT(guilds().GetTroopsRecordMsg(), SizeIs(30));
    EXPECT_EQ(guilds().GetTroopsRecordMsg().front().time, 2u);
}

TEST_F(TroopsTest, MessagesThatNeedAPlayerAreIgnoredWithoutOne) {
    PlayerManager::Inst().ResetRole();
    link.Push(S2CTroopsCreateMsg{.id = 7});
    // Id 0 is also what troopsID() gives for a player in no guild, so without a player this
    // message must not be taken for an own guild.
    link.Push(S2CTroopsInfoMsg{{.id = 0}, {Member(kMe)}});
    link.Push(S2CTroopsEventMsg{.eventType = TroopsEventType::Dismiss});
    EXPECT_EQ(guilds().GetMainTroopsData(), nullptr);
    EXPECT_THAT(TakeChanges(), IsEmpty());
}

}  // namespace
}  // namespace ombrix
