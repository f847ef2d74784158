/*
 * Plays the server for the scene team panels: messages are pushed through a fake link, the panels
 * are read and tapped, and the requests they send are taken back out and compared. A player
 * without a team sees the list and may join or create one; once a team arrives, the team's own
 * panel replaces it. What that panel offers depends on whether the player is its captain and on
 * the scene he is in.
 */
#include "game/net/messages.h"
#include "game/social/team_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/text_input.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 kOwnID = 1001;
constexpr u32 kOwnPower = 30'000;

// Level and power follow from the ID, so expected texts can be worked out: 12 gives level 12 and
// power 40012, and kOwnID, 1001, gives level 1 and power 41001.
StTeamMemberData Member(u32 id, std::string name) {
    return {id, std::move(name), JobType::RenZu, SexType::Female, static_cast<u16>(id % 100), 40'000 + id};
}

/// The teams of a war scene, with the test in the server's place.
class SceneTeamTest : public PanelTest {
protected:
    SceneTeamTest() {
        LoadSampleTables({{"scene_rule", R"(
            type          index  name       terrainId
            CrossZhengBa  1      City Wall  1
        )"}});
        GiveMainPlayer({.id = kOwnID,
                        .name = "Mei",
                        .numericals = {{FightPower, 0, kOwnPower}, {MiscNumerical, MiscType::CrossBattleCamp, 2}}});
        // The team manager is a singleton, so a team from an earlier test would otherwise still be
        // there and the list would give way to it.
        TeamManager::Inst().Reset();
        // Drops what the setup itself sent, so that later checks see the test's own requests
        // alone.
        link.TakeSent();
    }

    // Takes the one list request that opening sends, which keeps it out of later checks. Call it
    // only while the player has no team, since otherwise the team's own panel opens instead.
    ui::View OpenList(SceneRuleType type = SceneRuleType::TroopsBattle) {
        const ui::View panel = Open(PanelEnum::SceneTeamPanel, {type})["Panel"];
        EXPECT_EQ(link.Take<C2SRequestTeamListMsg>().size(), 1u);
        return panel;
    }

    // Puts the player in team 77. The first member given is its captain, so the place of kOwnID in
    // the list decides which role a test plays.
    void JoinTeam(std::vector<StTeamMemberData> members, u32 limit = 0) {
        link.Push(S2CUpdateTeamDataMsg{77, std::move(members), limit});
        host().Step();
    }

    FakeLink link;
};

TEST_F(SceneTeamTest, TheListDrawsTeamsWithMembersAndTheirEmptyPlaces) {
    const ui::View panel = OpenList();
    EXPECT_FALSE(panel["ListGroup/ScrollView/Grid"]->active());
    EXPECT_TRUE(panel["ListGroup/EmptyNote"]->active());

    // Team 2 has no members and gets no card, so three teams make two cards.
    link.Push(S2CTeamListMsg{SceneRuleType::TroopsBattle,
                             {{1, {Member(11, "Lin"), Member(12, "Bo")}, 20'000}, {2, {}, 0}, {3, {Member(13, "Yun")}, 0}}});
    const ui::View grid = panel["ListGroup/ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "TitleLab"), ElementsAre("Lin's team (2/3)", "Yun's team (1/3)"));
    EXPECT_THAT(ShownTexts(grid, "PowerLab"), ElementsAre("Power needed: 20000", "Power needed: 0"));
    const ui::View first = grid.Child(0)["MemberGroup"];
    // The third place is empty but still drawn, hence the empty name.
    EXPECT_THAT(ShownTexts(first, "Name"), ElementsAre("Lin", "Bo", ""));
    EXPECT_EQ(TextIn(first["Member2/Level"]), "Lv.12");
    EXPECT_TRUE(ui::IsShown(*first["Member3/AddIcon"].node()));
    EXPECT_FALSE(ui::IsShown(*first["Member1/AddIcon"].node()));
    Audit(PanelEnum::SceneTeamPanel);

    // Another scene's list changes nothing; a shorter one leaves no old row behind.
    link.Push(S2CTeamListMsg{SceneRuleType::CrossZhengBa, {}});
    EXPECT_EQ(ShownTexts(grid, "TitleLab").size(), 2u);
    link.Push(S2CTeamListMsg{SceneRuleType::TroopsBattle, {{3, {Member(13, "Yun")}, 0}}});
    EXPECT_THAT(ShownTexts(grid, "TitleLab"), ElementsAre("Yun's team (1/3)"));
    // One card does not cover the middle of the list, where the note for no team stands.
    EXPECT_FALSE(panel["ListGroup/EmptyNote"]->active());
    // A list that holds nothing but a team without members counts as no teams, and the note comes
    // back.
    link.Push(S2CTeamListMsg{SceneRuleType::TroopsBattle, {{2, {}, 0}}});
    EXPECT_TRUE(panel["ListGroup/EmptyNote"]->active());
}

TEST_F(SceneTeamTest, JoiningIsRefusedForAFullTeamAndForTooLittlePower) {
    struct Case {
        size_t members;
        u32 limit;
        const char* notice;  // empty: the request goes out
    };
    // Power equal to the limit is enough: 30000 passes a limit of 30000 and is refused at 30001.
    // The third case has no limit, so the refusal can come from the three members alone.
    const Case kCases[]{{2, kOwnPower, ""},
                        {2, kOwnPower + 1, "Your power is too low for that team"},
                        {3, 0, "That team is full"}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.limit);
        const ui::View panel = OpenList();
        std::vector<StTeamMemberData> members;
        for (size_t i = 0; i < test.members; ++i) members.push_back(Member(static_cast<u32>(20 + i), "Someone"));
        link.Push(S2CTeamListMsg{SceneRuleType::TroopsBattle, {{5, members, test.limit}}});
        host().Step();
        Tap(panel["ListGroup/ScrollView/Grid"].Child(0)["JoinBtn"]);
        const bool sent = *test.notice == '\0';
        EXPECT_EQ(link.Take<C2SJoinTeamMsg>().size(), sent ? 1u : 0u);
        const std::vector<std::string> notices = ShownNotices();
        // Compares the latest notice, or an empty text when there is none, with the one expected.
        EXPECT_EQ(notices.empty() ? "" : notices.back(), test.notice);
        // Closing lets the next case open the panel afresh and send the list request that OpenList
        // expects.
        ClosePanel(PanelEnum::SceneTeamPanel);
        host().Step();
    }
}

TEST_F(SceneTeamTest, HavingATeamSwapsTheListForTheOwnTeamAndLosingItClosesThat) {
    const ui::View list = OpenList();
    Tap(list["CreateBtn"]);
    EXPECT_EQ(link.Take<C2SCreateTeamMsg>().size(), 1u);
    JoinTeam({Member(kOwnID, "Mei"), Member(12, "Bo")}, 5'000);
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::SceneTeamPanel));
    ASSERT_TRUE(UIManager::Inst().GetPanelObject(PanelEnum::SceneTeamInfoPanel));

    // Opening the list again while in a team goes straight to the team.
    ClosePanel(PanelEnum::SceneTeamInfoPanel);
    Open(PanelEnum::SceneTeamPanel, {SceneRuleType::TroopsBattle});
    EXPECT_TRUE(UIManager::Inst().GetPanelObject(PanelEnum::SceneTeamInfoPanel));
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::SceneTeamPanel));

    // Removing the player himself, not another member, is what closes the team's panel.
    link.Push(S2CRemoveTeamMemberMsg{kOwnID, true});
    host().Step();
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::SceneTeamInfoPanel));
}

TEST_F(SceneTeamTest, TheCaptainRemovesOthersAndSetsTheLimitWhichAMemberCannotReach) {
    JoinTeam({Member(kOwnID, "Mei"), Member(12, "Bo")}, 5'000);
    ui::View panel = Open(PanelEnum::SceneTeamInfoPanel)["Panel"];
    const ui::View rows = panel["MemberGroup"];
    EXPECT_THAT(ShownTexts(rows, "NameLab"), ElementsAre("Lv.1", "Lv.12"));  // outside the city war: levels and names
    EXPECT_THAT(ShownTexts(rows, "CampLab"), ElementsAre("Mei", "Bo"));
    EXPECT_THAT(ShownTexts(rows, "PowerLab"), ElementsAre("Power: 41001", "Power: 40012"));
    EXPECT_FALSE(ui::IsShown(*rows["Member1/KickBtn"].node()));
    EXPECT_FALSE(ui::IsShown(*panel["LimitGroup/Mask"].node()));
    EXPECT_EQ(panel["LimitGroup/LimitInput"].Find<ui::TextInput>("")->value(), "5000");
    Audit(PanelEnum::SceneTeamInfoPanel);

    Tap(rows["Member2/KickBtn"]);
    // TakeSent returns everything sent, so this also shows that the tap sent one message and no
    // more.
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 08 07 09 0C 00 00 00"));
    // An emptied field sends 0, which sets no minimum, rather than keeping the old limit or
    // sending nothing.
    for (const auto& [typed, sent] : {std::pair{"12000", 12'000u}, {"", 0u}}) {
        panel["LimitGroup/LimitInput"].Find<ui::TextInput>("")->SetValue(typed);
        Tap(panel["LimitGroup/LimitBtn"]);
        EXPECT_THAT(link.Take<C2SChangeTeamLimitMsg>(), ElementsAre(testing::Field(&C2SChangeTeamLimitMsg::value, sent)));
    }
    Tap(panel["ExitBtn"]);
    EXPECT_THAT(link.Take<C2SQuitTeamMsg>(), ElementsAre(testing::Field(&C2SQuitTeamMsg::targetID, kOwnID)));

    // A member, in the city war: every row names the viewer's own camp, and the limit is masked.
    ClosePanel(PanelEnum::SceneTeamInfoPanel);
    // Index 1 is the CrossZhengBa row that the constructor adds to the scene_rule table.
    link.Push(S2CSceneEnterMsg{.ruleType = SceneRuleType::CrossZhengBa, .index = 1});
    ClosePanel(PanelEnum::LoadingPanel);
    // Now the player comes second, so Bo is the captain.
    JoinTeam({Member(12, "Bo"), Member(kOwnID, "Mei")});
    // The old view belongs to the closed panel, so the view is taken again from the new one.
    panel = Open(PanelEnum::SceneTeamInfoPanel)["Panel"];
    // NameLab holds the names here, where outside the city war it held the levels.
    EXPECT_THAT(ShownTexts(panel["MemberGroup"], "NameLab"), ElementsAre("Bo", "Mei"));
    // The camp comes from the CrossBattleCamp value of 2 that the constructor gives the player.
    EXPECT_THAT(ShownTexts(panel["MemberGroup"], "CampLab"), ElementsAre("Earth", "Earth"));
    EXPECT_FALSE(ui::IsShown(*panel["MemberGroup/Member1/KickBtn"].node()));
    EXPECT_TRUE(ui::IsShown(*panel["LimitGroup/Mask"].node()));
}

}  // namespace
}  // namespace ombrix
