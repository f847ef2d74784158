/*
 * Covers the windows in which a guild is run: the list of guilds, applicants and joining terms,
 * notices, members and their cards, and donations. Join makes the hero a member with a chosen rank
 * and pushes the guild's data, after which a test opens a window and plays the server. The rank
 * decides what a window offers, and Job::Max serves as the plain member's. Own power has two
 * sources, the guild's data and the hero's numericals, and the member list must follow the hero's.
 * Where a test opens several windows, it closes one and takes a step before it goes on.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/display_player.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/rows.h"
#include "host/ui/grid.h"
#include "host/ui/inspect.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using Job = TroopsMemberJobEnum;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 kOwnID = 1001;
constexpr u32 kGuildID = 7;
constexpr u32 kOwnPower = 1000;

// The number after the guild rank is a tenth of the power, so sorting by either puts these members
// in the same order. All of them are online.
StTroopsMemberData Member(u32 id, std::string name, Job job, u32 power) {
    return {id, std::move(name), JobType::RenZu, SexType::Male, job, power / 10, power, 0, GameStatus::Online};
}

/// The guild's own windows: its list, its applicants, its notice, its members and donations.
class TroopsMembersTest : public PanelTest {
protected:
    TroopsMembersTest() { LoadSampleTables(); }

    // Id, level and guild are set here whatever the role says; a test chooses only items and
    // numericals. The hero's own entry goes last into the guild's data, so a list that shows it
    // elsewhere has been sorted.
    void Join(Job ownJob, std::vector<StTroopsMemberData> others = {}, TestRole role = {}) {
        role.id = kOwnID;
        role.level = 80;
        role.troopsID = kGuildID;
        // The hero's power as the guild's data has it, unless the test gives the hero another.
        if (role.numericals.empty()) role.numericals.push_back({.type = NumericalType::FightPower, .value = kOwnPower});
        GiveMainPlayer(role);
        // This entry keeps kOwnPower even when the hero's numericals say otherwise, which lets a
        // test set the two apart.
        others.push_back(Member(kOwnID, "Tester", ownJob, kOwnPower));
        link.Push(S2CTroopsInfoMsg{{.id = kGuildID, .name = "Lotus", .level = 3}, std::move(others)});
        // Clears the link, so that only what the window and its taps send is left to check.
        link.TakeSent();
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(TroopsMembersTest, TheListRanksTheGuildsAndOffersNothingToAMember) {
    // This hero has no guild yet, so the window offers to create one or to apply.
    GiveMainPlayer({.id = kOwnID, .level = 80});
    StTroopsListData second{.id = 502, .level = 4, .name = "Ember", .memberCount = 31, .commanderName = "Bao"};
    link.Push(S2CTroopsListMsg{{{.id = 501, .level = 5, .name = "Storm", .memberCount = 38, .commanderName = "Lian"},
                                second}});
    ui::View list = Open(PanelEnum::TroopsListPanel)["Panel"];
    EXPECT_THAT(ShownTexts(list["ScrollView/Grid"], "RankLab"), ElementsAre("1", "2"));
    // The places grow with the guild's level: 40 at level 5, 35 at level 4.
    EXPECT_THAT(ShownTexts(list["ScrollView/Grid"], "MemberLab"), ElementsAre("Members: 38/40", "Members: 31/35"));
    EXPECT_TRUE(IsShown(list["CreateBtn"]));
    Tap(list["ScrollView/Grid"].Child(1)["ApplyBtn"]);
    // The mark appears with the tap, before any answer has come.
    EXPECT_TRUE(IsShown(list["ScrollView/Grid"].Child(1)["ApplyBtn/Applied"]));
    ASSERT_EQ(link.Take<C2STroopsApplyMsg>().size(), 1u);
    link.Push(S2CTroopsApplyMsg{.playerID = kOwnID});  // taken
    Tap(list["ScrollView/Grid"].Child(1)["ApplyBtn"]);
    // Once applied, a second tap on the same guild sends nothing.
    EXPECT_THAT(link.Take<C2STroopsApplyMsg>(), IsEmpty());
    UIManager::Inst().CloseAllPanel();
    host().Step();

    // The same hero, now a plain member. The list stays readable, but creating, applying and the
    // power label are gone.
    Join(Job::Max);
    list = Open(PanelEnum::TroopsListPanel)["Panel"];
    EXPECT_FALSE(IsShown(list["CreateBtn"]));
    ForEachRow(list["ScrollView/Grid"], [](Row row, int) {
        EXPECT_FALSE(IsShown(row["ApplyBtn"]));
        EXPECT_FALSE(IsShown(row["FightLab"]));
    });
}

TEST_F(TroopsMembersTest, AnOfficerTurnsAnApplicantDownAtOnceAndAMemberCannot) {
    const StTroopsApplyData kai{20009, "Kai", JobType::MoZu, SexType::Male, 86, 0, 164'200};
    const StTroopsApplyData xiu{20010, "Xiu", JobType::RenZu, SexType::Female, 73, 0, 98'700};
    // The same taps run once without the right to decide and once with it. Join replaces the
    // hero's rank each time.
    for (const Job job : {Job::Max, Job::ViceCommander}) {
        SCOPED_TRACE(EnumName(job));
        Join(job);
        const ui::View panel = Open(PanelEnum::TroopsApplyListPanel)["Panel"];
        // The applicants come as an answer to the open window, so they are pushed after it opens.
        link.Push(S2CTroopsApplyRecordsMsg{{kai, xiu}});
        host().Step();
        EXPECT_THAT(ShownTexts(panel["ScrollView/Grid"], "NameLab"), ElementsAre("Kai", "Xiu"));
        link.TakeSent();
        Tap(panel["ScrollView/Grid"].Child(0)["RefuseBtn"]);
        // Aims at the first row again. For the deputy Kai's row is gone by then, so this tap
        // accepts Xiu.
        Tap(panel["ScrollView/Grid"].Child(0)["AgreeBtn"]);
        if (job == Job::Max) {
            // For a plain member neither button sends anything.
            EXPECT_THAT(link.Take<C2STroopsAddMemberMsg>(), IsEmpty());
        } else {
            const auto answers = link.Take<C2STroopsAddMemberMsg>();
            // Asserted, as the lines below read both entries.
            ASSERT_EQ(answers.size(), 2u);
            // Agree is 0 for a refusal.
            EXPECT_EQ(answers[0].agree, 0);
            EXPECT_EQ(answers[1].memberID, 20010u);  // the refused one's row is gone at once
            // Xiu stays in the list although accepted: only the refusal takes its row away without
            // waiting for the server.
            EXPECT_THAT(ShownTexts(panel["ScrollView/Grid"], "NameLab"), ElementsAre("Xiu"));
            EXPECT_EQ(ShownNotices().back(), "The applicant has been turned down");
        }
        UIManager::Inst().CloseAllPanel();
        host().Step();
    }
}

TEST_F(TroopsMembersTest, TheJoiningTermsAreSentOnlyWhenSavedAndAWordCountsAsNoPower) {
    Join(Job::Commander);
    const ui::View panel = Open(PanelEnum::TroopsApplyListPanel)["Panel"];
    Tap(panel["AutoToggle"]);
    EXPECT_TRUE(IsShown(panel["AutoToggle/Mark"]));
    // The toggle changes only its own mark; both terms leave together with the save button.
    EXPECT_THAT(link.Take<C2STroopsModifyConditionMsg>(), IsEmpty());
    // A word is no number and goes out as a power of 0, not as an error that blocks saving.
    panel.Find<ui::TextInput>("FightInput")->SetValue("lots");
    Tap(panel["SaveBtn"]);
    const auto terms = link.Take<C2STroopsModifyConditionMsg>();
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms[0].condition, TroopsJoinCondition::AutoAcceptFightPowerFit);
    EXPECT_EQ(terms[0].limitFightPower, 0u);
}

TEST_F(TroopsMembersTest, TheNoticesStartAtTheFirstWhateverTheGuildShows) {
    Join(Job::Commander);
    // The guild shows notice 2, and the window must nevertheless open with the first row chosen.
    link.Push(S2CTroopsModifyNoticeMsg{2});
    const ui::View panel = Open(PanelEnum::TroopSelectNoticePanel)["Panel"];
    const ui::View grid = panel["ScrollView/Grid"];
    EXPECT_TRUE(IsShown(grid.Child(0)["Select"]));
    EXPECT_FALSE(IsShown(grid.Child(2)["Select"]));
    Tap(grid.Child(3));
    // One row is chosen at a time, so picking another clears the first.
    EXPECT_FALSE(IsShown(grid.Child(0)["Select"]));
    Tap(panel["ConfirmBtn"]);
    const auto posted = link.Take<C2STroopsModifyNoticeMsg>();
    ASSERT_EQ(posted.size(), 1u);
    // The row's place, counted from 0, is the notice's type.
    EXPECT_EQ(posted[0].type, 3);
}

TEST_F(TroopsMembersTest, TheMemberListSortsInPlaceAndFollowsJoinsAndDepartures) {
    // The powers are 3000 for Bo, 1000 for the hero and 500 for Ann, and the list starts in that
    // order.
    Join(Job::Commander, {Member(2, "Ann", Job::ViceCommander, 500), Member(3, "Bo", Job::Max, 3000)});
    const ui::View panel = Open(PanelEnum::TroopsMemberListPanel)["Panel"];
    const ui::View grid = panel["ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Bo", "Tester", "Ann"));
    EXPECT_FALSE(IsShown(grid.Child(1)["DetailBtn"]));  // one's own row
    EXPECT_EQ(TextIn(panel["OwnJobLab"]), "Your rank: Leader");

    // Holding the node itself lets the check after sorting tell a reused row from a new one with
    // the same text.
    const Ref<Node> firstRow = grid.Child(0);
    Tap(panel["ContributionSortBtn"]);
    // The contributions rank the members as their power does, so the order stays.
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Bo", "Tester", "Ann"));
    EXPECT_EQ(grid.Child(0).node(), firstRow);

    // Bo leaves, and the open list follows without being opened again.
    link.Push(S2CTroopsQuitMsg{3});
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Tester", "Ann"));
    link.Push(S2CTroopsAddMemberMsg{Member(4, "Cy", Job::Max, 100)});
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Tester", "Ann", "Cy"));
    // One member left and one came, so a fourth row would be a leftover.
    EXPECT_EQ(grid->childCount(), 3u);
}

TEST_F(TroopsMembersTest, OnesOwnRowShowsTheHerosPowerOfNowAndMovesWithIt) {
    // The guild's data came when the hero had 1000; the hero has grown since, and grows again with the list open.
    Join(Job::Commander, {Member(2, "Ann", Job::ViceCommander, 500), Member(3, "Bo", Job::Max, 3000)},
         {.numericals = {{.type = NumericalType::FightPower, .value = 2000}}});
    const ui::View grid = Open(PanelEnum::TroopsMemberListPanel)["Panel/ScrollView/Grid"];
    // The hero's row reads 2000 from the numericals, not the 1000 in the guild's data.
    EXPECT_THAT(ShownTexts(grid, "PowerLab"), ElementsAre("3000", "2000", "500"));
    // Only the hero's numerical changes and no guild data is sent, yet the row must rise above
    // Bo's 3000.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::FightPower, .value = 4000});
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Tester", "Bo", "Ann"));
    EXPECT_THAT(ShownTexts(grid, "PowerLab"), ElementsAre("4000", "3000", "500"));
}

TEST_F(TroopsMembersTest, ALoneMembersRowStandsAtTheTopOfTheList) {
    Join(Job::Commander);
    const ui::View grid = Open(PanelEnum::TroopsMemberListPanel)["Panel/ScrollView/Grid"];
    // Gives the grid a step to place its row before the position is read.
    host().Step();
    ASSERT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Tester"));
    // The expected place comes from the grid's own layout, so the test holds no coordinates.
    const Vec2 top = grid.Find<ui::Grid>("")->CellCenter(0, 1);
    EXPECT_EQ(Vec2(grid.Child(0)->localPosition()), top);
}

TEST_F(TroopsMembersTest, TheMemberCardTakesOnlyItsOwnPlayersAnswerAndKeepsOneModel) {
    // Three others of different ranks: the leader, a plain member and a second deputy, seen by a
    // hero who is a deputy.
    Join(Job::ViceCommander, {Member(2, "Ann", Job::Commander, 500), Member(3, "Bo", Job::Max, 3000),
                              Member(4, "Cy", Job::ViceCommander, 800)});
    // Opens the card of a member of the hero's guild. The id must be in the guild's data given to
    // Join.
    const auto card = [&](u32 id) {
        const TroopsMemberPtr member = TroopsManager::Inst().GetMainTroopsData()->GetMemberData(id);
        return Open(PanelEnum::TroopsMemberMsgPanel, {std::shared_ptr<const TroopsMemberData>(member)})["Panel"];
    };
    // A deputy may remove a member but not the leader nor another deputy, and appoints nobody.
    ui::View panel = card(2);
    EXPECT_FALSE(IsShown(panel["KickBtn"]));
    EXPECT_FALSE(IsShown(panel["ChangeJobBtn"]));
    UIManager::Inst().CloseAllPanel();
    host().Step();
    EXPECT_FALSE(IsShown(card(4)["KickBtn"])) << "a deputy of the same rank";
    UIManager::Inst().CloseAllPanel();
    host().Step();

    panel = card(3);
    EXPECT_TRUE(IsShown(panel["KickBtn"]));
    // Raises the event of an answered player query directly, without a message through the link.
    const auto answer = [](u32 id, u32 level) {
        auto player = std::make_shared<DisplayPlayer>();
        player->playerID = id;
        player->level = level;
        player->job = JobType::RenZu;
        player->sex = SexType::Male;
        Dispatch<EventTypes::SuccessQueryPlayer>(player);
    };
    // A late answer for another player must not fill Bo's card.
    answer(99, 70);
    EXPECT_EQ(TextIn(panel["InfoGroup/LevelLab"]), "");
    answer(3, 44);
    // The second answer for the same player replaces the first: the level becomes 45 and the model
    // is exchanged, not added to.
    answer(3, 45);
    EXPECT_EQ(TextIn(panel["InfoGroup/LevelLab"]), "Level: 45");
    EXPECT_EQ(panel["ModelShow"]->childCount(), 1u);
}

TEST_F(TroopsMembersTest, ADonationNeedsTheItemFirstAndThenADonationLeftToday) {
    // Three whetstones and twenty of the item in the second row; the third row's item is not held
    // at all.
    Join(Job::Max, {}, {.items = {{1001, 3}, {1003, 20}}});
    const ui::View panel = Open(PanelEnum::TroopsContributionPanel)["Panel"];
    const ui::View grid = panel["ScrollView/Grid"];
    // The note tells the rules' limit, the same that stops the eleventh donation below.
    EXPECT_EQ(TextIn(panel["LimitLab"]), "Each member may donate 10 times a day.");
    EXPECT_THAT(ShownTexts(grid, "HeldLab"), ElementsAre("Held: 3", "Held: 20", "Held: 0"));
    // Twenty are enough, and no donation has been made today.
    Tap(grid.Child(1)["DonateBtn"]);
    EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().size(), 1u);

    // The day's ten donations are now used up.
    MainPlayer()->SetNumerical(NumericalType::TroopsRelated, TroopsRelatedType::DonateCount, 10);
    Tap(grid.Child(1)["DonateBtn"]);
    // Here both conditions fail, and the notice names the missing item: the items are checked
    // before the day's count. The second row has enough of its item, so its notice is about the
    // limit.
    Tap(grid.Child(0)["DonateBtn"]);  // three whetstones of five
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(), IsEmpty());
    EXPECT_THAT(ShownNotices(), ElementsAre("You can donate 10 times a day", "Not enough Whetstone"));
}

}  // namespace
}  // namespace ombrix
