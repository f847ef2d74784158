/*
 * Checks the tournament tab of the arena panel, its reward list and the display of the tournament
 * grounds. The tab has two faces, an open bracket and a closed shelf with the sign-up and last
 * week's final, and the match plan, the clock and the player's own entry decide between them.
 * Plans reach it either straight through the player manager followed by an event, or as a server
 * message through the fake link. Matches carry keys from 1: eight for the round of sixteen, then
 * four, two and the final at 15, with 16 holding the champion.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"
#include "game/scene/scene_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/contests/tournament_panels.h"
#include "host/system/environment.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// Builds a bracket entrant who differs from the others in name and power alone. The tab shows such
// a name with a suffix, "Lian" as "Lian.S1". An empty name with power 0 stands for a vacant seat.
StPlayerHeadData Entrant(std::string name, u32 power = 1000) {
    return {std::move(name), 1, SexType::Female, JobType::XianZu, 90, power};
}

// Opens the tournament tab once and keeps its views, so the tests change data and watch the open
// tab react instead of reopening it.
class TournamentTest : public PanelTest {
protected:
    TournamentTest() {
        // Tables and player come before the panel, which is built from both as it opens.
        LoadSampleTables();
        GiveMainPlayer({.level = 120, .numericals = {{NumericalType::PassLevelID, 0, 18}}});
        page = Open(PanelEnum::ArenaPanel, {AreanTabType::XianDaoHui})["Panel/Groups/XianDaoHuiGroup/XianDaoHuiPanelComponent"];
        bracket = page["OpenGroup"];
        rows = bracket["ScrollView"];
    }

    // Stores the matches one by one and announces them with a single event, so the tab redraws
    // once with the whole set. Matches stored earlier stay, which lets a test build up a bracket
    // in several calls.
    static void Hold(std::initializer_list<StMatchPlanData> matches) {
        for (const StMatchPlanData& match : matches) PlayerManager::Inst().OnSetMatchPlanData(SceneRuleType::XianDaoHui, match);
        Dispatch<EventTypes::MatchPlanData>();
    }

    FakeLink link;
    // The whole tab; tests reach the closed side from here as "CloseGroup".
    ui::View page;
    // The open side of the tab, with the stage label and the scrolled pairings.
    ui::View bracket;
    ui::View rows;  ///< the pairings, a row each
};

TEST_F(TournamentTest, TheStageFollowsTheNumberOfMatchesHeld) {
    EXPECT_EQ(link.Take<C2SMatchPlanDataMsg>().size(), 1u);
    // Carried over from case to case, so a case adds just the matches missing up to its count:
    // from 9 to 12 it holds three more.
    u8 held = 0;
    // A stage is named when its round is complete: 8, then 8 + 4 = 12, then 12 + 2 = 14, then 15.
    // With a round partly held, as at 9 or 13, the label falls back to "The bracket".
    for (const auto& [count, stage] : {std::pair{8, "Round of sixteen"}, {9, "The bracket"}, {12, "Quarter-finals"},
                                       {13, "The bracket"}, {14, "Semi-finals"}, {15, "The final"}}) {
        SCOPED_TRACE(count);
        while (held < count) {
            ++held;
            Hold({{.groupID = held, .onePlayer = Entrant("A"), .twoPlayer = Entrant("B"), .hasBattle = true}});
        }
        EXPECT_EQ(TextIn(bracket["StageLab"]), stage);
    }
}

TEST_F(TournamentTest, OnlyAPairingOfTwoOffersARecordOnceFoughtOrABetBefore) {
    Hold({{.groupID = 1, .onePlayer = Entrant("Lian"), .twoPlayer = Entrant("Tao")},
          {.groupID = 2, .onePlayer = Entrant("Shen"), .twoPlayer = Entrant("", 0)},
          {.groupID = 3, .onePlayer = Entrant("Yue"), .twoPlayer = Entrant("Hua"), .hasBattle = true, .oneWin = false},
          {.groupID = 4},
          {.groupID = 5, .onePlayer = Entrant("Kai"), .twoPlayer = Entrant("Xiu"), .betType = 2},
          {.groupID = 6},
          {.groupID = 7},
          {.groupID = 8}});
    // Match indexes here count from 0, so index 2 is the pairing with groupID 3.
    const auto shown = [&](std::string_view group, int match) { return rows[group].Child(match)->active(); };
    struct Case {
        int match;
        bool record, bet, lines, lineOne, lineTwo;
    };
    // In order: two entrants who have not fought offer a bet; an entrant facing a vacant seat
    // offers neither bet nor record, though its lines are drawn; a fought match offers the record
    // and lights Line1, as the first entrant lost; a pairing without entrants shows nothing.
    for (const Case& c : {Case{0, false, true, true, false, false}, Case{1, false, false, true, false, false},
                          Case{2, true, false, true, false, true}, Case{3, false, false, false, false, false}}) {
        SCOPED_TRACE(c.match);
        EXPECT_EQ(shown("RecordGroup", c.match), c.record);
        EXPECT_EQ(shown("BetGroup", c.match), c.bet);
        EXPECT_EQ(shown("TriumphGroup", c.match), c.lines);
        EXPECT_EQ(rows["TriumphGroup"].Child(c.match)["Line0"]->active(), c.lineOne);
        EXPECT_EQ(rows["TriumphGroup"].Child(c.match)["Line1"]->active(), c.lineTwo);
    }
    EXPECT_EQ(TextIn(rows["PlayerGrid/Match2/Two/NameLab"]), "");
    EXPECT_TRUE(rows["PlayerGrid/Match2/Two/Empty"]->active());
    // Node names count from 1, unlike the child indexes above. Pairing 1 carries no betType and
    // pairing 5 has 2, which shows a different sprite.
    EXPECT_EQ(SpriteIn(rows["BetGroup/Bet1"]), "Yzhu1");
    EXPECT_EQ(SpriteIn(rows["BetGroup/Bet5"]), "Yazhu2");
}

TEST_F(TournamentTest, AWinnersArrowStandsClearOfTheHeadsTheNamesAndTheRecord) {
    Hold({{.groupID = 1, .onePlayer = Entrant("Wanderer Qiu"), .twoPlayer = Entrant("Hermit Lan"), .hasBattle = true,
           .oneWin = true},
          {.groupID = 2, .onePlayer = Entrant("Wanderer Qiu"), .twoPlayer = Entrant("Hermit Lan"), .hasBattle = true}});
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        const ui::View row = rows["PlayerGrid"].Child(match);
        // The first match was won by its first entrant and lights Line0; the second leaves oneWin
        // unset and lights Line1. Both arrows are measured, as they may run differently.
        const ui::View arrow = rows["TriumphGroup"].Child(match)[match == 0 ? "Line0" : "Line1"];
        ASSERT_TRUE(arrow->active());
        // The comparison is made in screen rectangles because the arrow and the heads sit under
        // different parents, where local positions would not compare. An empty intersection means
        // that the two do not overlap.
        const Rect drawn = ui::ScreenRect(*arrow.node());
        for (const char* part : {"One/Head", "One/NameLab", "Two/Head"}) {
            EXPECT_TRUE(drawn.Intersection(ui::ScreenRect(*row[part].node())).empty()) << part;
        }
        EXPECT_TRUE(drawn.Intersection(ui::ScreenRect(*rows["RecordGroup"].Child(match).node())).empty());
    }
}

TEST_F(TournamentTest, EachRoundDrawnIsShownInItsRowsAndCanBeBetOnUntilANewWeekEmptiesThem) {
    // Sunday: the round of sixteen is over and the quarter-finals are drawn from its winners.
    S2CMatchPlanDataMsg sunday{.ruleType = SceneRuleType::XianDaoHui};
    for (u8 key = 1; key <= 12; ++key) {
        // Keys 1 to 8 are fought and 9 to 12 are not: a finished round followed by a drawn one.
        sunday.datas.push_back({.groupID = key, .onePlayer = Entrant(Format("One{0}", key)),
                                .twoPlayer = Entrant(Format("Two{0}", key)), .hasBattle = key <= 8, .oneWin = true});
    }
    link.Push(sunday);
    host().Step();
    EXPECT_EQ(TextIn(bracket["StageLab"]), "Quarter-finals");
    // The first and last pairing of the quarter-finals; if both are in view, so are the two
    // between them.
    for (const int key : {9, 12}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(TextIn(rows[Format("PlayerGrid/Match{0}/Two/NameLab", key)]), Format("Two{0}.S1", key));
        const ui::View bet = rows[Format("BetGroup/Bet{0}", key)];
        ASSERT_TRUE(bet->active());
        // Scrolled to the round just drawn: its pairings' bets can be reached.
        const Rect shown = ui::ScreenRect(*rows.node());
        // The part of the bet inside the view equals the whole bet, so it is fully visible and not
        // cut off at an edge.
        EXPECT_EQ(shown.Intersection(ui::ScreenRect(*bet.node())), ui::ScreenRect(*bet.node()));
    }
    // Key 13 belongs to the semi-finals, which are not drawn yet: a vacant seat and no bet.
    EXPECT_FALSE(rows["BetGroup/Bet13"]->active());
    EXPECT_TRUE(rows["PlayerGrid/Match13/One/Empty"]->active());

    // Next week's draw: the later rounds wait as empty seats again, with no bet.
    S2CMatchPlanDataMsg draw{.ruleType = SceneRuleType::XianDaoHui};
    for (u8 key = 1; key <= 8; ++key) draw.datas.push_back({.groupID = key, .onePlayer = Entrant("A"), .twoPlayer = Entrant("B")});
    // This plan has no entries for 9 to 12, and the tab must take that as their removal. A message
    // therefore stands for the whole plan and is not merged into the earlier one.
    link.Push(draw);
    EXPECT_EQ(TextIn(rows["PlayerGrid/Match9/Two/NameLab"]), "");
    EXPECT_TRUE(rows["PlayerGrid/Match9/Two/Empty"]->active());
    EXPECT_FALSE(rows["BetGroup/Bet9"]->active());
}

TEST_F(TournamentTest, AChampionTurnsTheBracketIntoLastWeeksFinal) {
    // Match 15 is the final and entry 16 names its winner. With a champion known, the tab turns to
    // the closed side and shows the final as last week's.
    Hold({{.groupID = 15, .onePlayer = Entrant("Lian"), .twoPlayer = Entrant("Tao"), .hasBattle = true, .oneWin = true},
          {.groupID = 16, .onePlayer = Entrant("Lian")}});
    const ui::View shelf = page["CloseGroup"];
    EXPECT_EQ(TextIn(shelf["ChampionGroup/NameLab"]), "Lian.S1");
    EXPECT_TRUE(shelf["LastWeekGroup"]->active());
    EXPECT_TRUE(shelf["LastWeekGroup/One/Head"]->active());
}

TEST_F(TournamentTest, ATabLeftOpenFromTheSignUpTurnsToTheDrawWhenItComes) {
    // Friday night: the tab takes entries beside last week's final. Past midnight the server sends the draw of the
    // round of sixteen, which stands for the whole bracket: neither last week's champion nor the sign-up stays.
    const auto bracketOf = [](u8 matches, bool fought) {
        S2CMatchPlanDataMsg msg{.ruleType = SceneRuleType::XianDaoHui};
        for (u8 key = 1; key <= matches; ++key) {
            msg.datas.push_back({.groupID = key, .onePlayer = Entrant("A"), .twoPlayer = Entrant("B"), .hasBattle = fought});
        }
        if (fought) msg.datas.push_back({.groupID = 16, .onePlayer = Entrant("A")});
        return msg;
    };
    // The clock is set in milliseconds. The seconds are widened before the multiplication because
    // the result, about 1.56 trillion, does not fit into 32 bits.
    sys::Environment::UseVirtualTime(i64{LocalTime("2019-06-14 23:59")} * 1000);
    link.Push(bracketOf(15, true));
    ASSERT_TRUE(page["CloseGroup"]->active());
    ASSERT_FALSE(bracket->active());

    // Two minutes later it is Saturday, and the new plan has eight unfought matches and no
    // champion. The tab was never closed, so the message alone has to turn it from the shelf to
    // the bracket.
    sys::Environment::UseVirtualTime(i64{LocalTime("2019-06-15 00:01")} * 1000);
    link.Push(bracketOf(8, false));
    EXPECT_FALSE(page["CloseGroup"]->active());
    EXPECT_TRUE(bracket->active());
    EXPECT_EQ(TextIn(bracket["StageLab"]), "Round of sixteen");
    EXPECT_TRUE(rows["BetGroup/Bet1"]->active());
}

TEST_F(TournamentTest, AnEntrantsTabLeftOpenFromTheSignUpTurnsToTheGroundsWithoutLastWeeksFinal) {
    SceneManager::Inst().InitTimerGroup();  // the grounds open only on weekend evenings
    S2CMatchPlanDataMsg lastWeek{.ruleType = SceneRuleType::XianDaoHui};
    lastWeek.datas.push_back({.groupID = 15, .onePlayer = Entrant("Lian"), .twoPlayer = Entrant("Qiu"), .hasBattle = true});
    lastWeek.datas.push_back({.groupID = 16, .onePlayer = Entrant("Lian")});
    sys::Environment::UseVirtualTime(i64{LocalTime("2019-06-14 23:59")} * 1000);
    // The final and its champion are enough to bring up last week's group, which the test needs to
    // see first before it can prove that it goes away.
    link.Push(lastWeek);
    const ui::View shelf = page["CloseGroup"];
    ASSERT_TRUE(shelf["LastWeekGroup"]->active());

    sys::Environment::UseVirtualTime(i64{LocalTime("2019-06-15 00:01")} * 1000);
    // inTheRace marks the player as an entrant. That keeps the tab on the closed side, now with
    // the way into the grounds and the rewards, where others would see the bracket.
    S2CMatchPlanDataMsg draw{.ruleType = SceneRuleType::XianDaoHui, .inTheRace = true};
    for (u8 key = 1; key <= 8; ++key) draw.datas.push_back({.groupID = key, .onePlayer = Entrant("A"), .twoPlayer = Entrant("B")});
    link.Push(draw);
    EXPECT_TRUE(shelf["EnterBtn"]->active());
    EXPECT_TRUE(shelf["RewardGrid"]->active());
    EXPECT_FALSE(shelf["LastWeekGroup"]->active());
    // The champion's label sits on the same side that stays visible, so it has to be emptied and
    // not just left behind.
    EXPECT_EQ(TextIn(shelf["ChampionGroup/NameLab"]), "");
}

TEST_F(TournamentTest, SigningUpSwapsTheButtonForTheMarkerWithOneNotice) {
    // The value is stored before the event goes out, since the tab looks up the sign-up when the
    // event reaches it. The exact list below allows one notice and no second.
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::XianDaoHuiSignUp, 1);
    Dispatch<EventTypes::UpdateNumerical>(NumericalType::MiscNumerical, Subtype(MiscType::XianDaoHuiSignUp));
    EXPECT_THAT(ShownNotices(), testing::ElementsAre("You have signed up for the tournament"));
    EXPECT_FALSE(page["CloseGroup/SignUpBtn"]->active());
    EXPECT_TRUE(page["CloseGroup/SignedLab"]->active());
}

TEST_F(TournamentTest, RewardBandsAreTitledByTheirPlacesAndTheShorterListHidesTheRowsLeftOver) {
    // The bounds count from 0 and the titles from 1: (3, 9) becomes "4-10", and a band of a single
    // place gets "Rank" and one number.
    EXPECT_EQ(GameRankRewardPanel::ScoreBandTitle(0, 0), "Rank 1");
    EXPECT_EQ(GameRankRewardPanel::ScoreBandTitle(3, 9), "4-10");

    const ui::View panel = Open(PanelEnum::GameRankRewardPanel, {SceneRuleType::XianDaoHui})["Panel"];
    // These are the rows of the reward panel; the name hides the fixture's bracket rows within
    // this test.
    const ui::View rows = panel["ScrollView/Grid"];
    EXPECT_FALSE(panel["TogglesGroup/ScoreRank"]->active());
    EXPECT_THAT(ShownTexts(rows, "TitleLab"), testing::ElementsAre(" Champion", " Runner-up", " Semi-finalist",
                                                                  " Quarter-finalist", " Round of sixteen"));
    Tap(panel["TogglesGroup/ScoreReward"]);
    EXPECT_THAT(ShownTexts(rows, "TitleLab"), testing::ElementsAre(" Rank 1", " 2-3", " 4-10", " 11-31"));
    // The second list has four bands, but the fifth row of the first list is still there, hidden
    // rather than destroyed.
    EXPECT_EQ(rows->childCount(), 5u);
}

// Adds the stay in the tournament grounds, whose end time the tests set on the main player before
// entering, because the display reads it as it opens.
class TournamentGroundsTest : public TournamentTest {
protected:
    /// Enters the grounds; their display opens once the map has loaded.
    ui::View EnterGrounds() {
        SceneManager::Inst().InitTimerGroup();
        // The server's message starts the scene change; the camera and the finished load are then
        // reported by hand, as no real map is loaded here.
        link.Push(S2CSceneEnterMsg{.battleUnitID = 1, .ruleType = SceneRuleType::XianDaoHui, .index = 1, .pos = {1296, 1296}});
        SceneManager::Inst().InitCamera();
        SceneManager::Inst().OnSceneLoaded(1, true);
        // The display may take some frames to appear. The loop stops as soon as it exists and
        // gives up after ten, so a display that never opens fails the test instead of hanging it.
        for (int frame = 0; frame < 10 && !UIManager::Inst().GetPanelObject(PanelEnum::XianDaoHuiScenePanel); ++frame) {
            host().Step();
        }
        const Ref<Node> hud = UIManager::Inst().GetPanelObject(PanelEnum::XianDaoHuiScenePanel);
        // A fatal ASSERT returns without a value and so cannot be used in a function that returns
        // a view.
        EXPECT_TRUE(hud);
        return ui::View(hud)["Panel"];
    }
    // Counts the requests to leave since the last call and clears them, which is why calling it
    // once per case is enough.
    size_t Quits() { return link.Take<C2SSceneRuleQuitMsg>().size(); }
};

TEST_F(TournamentGroundsTest, AStayThatIsOverOrUnknownEndsAtOnce) {
    // 0 stands for an end time that is not known, one second ago for a stay already over. Both
    // must send the request to leave without showing a countdown.
    for (const u32 end : {0u, OmbrixTime::timestamp() - 1}) {
        SCOPED_TRACE(end);
        MainPlayer()->SetXianDaoHuiNextTime(end);
        const ui::View hud = EnterGrounds();
        EXPECT_FALSE(hud["TimeLab"]->active());
        StepFor(1500);  // and once only
        EXPECT_EQ(Quits(), 1u);
        // The display is closed so that the second case opens a new one with its own end time.
        ClosePanel(PanelEnum::XianDaoHuiScenePanel);
    }
}

TEST_F(TournamentGroundsTest, TheStayCountsDownToTheWayOutAndLeavingSwitchesTheSceneTogglesOff) {
    MainPlayer()->SetXianDaoHuiNextTime(OmbrixTime::timestamp() + 3);
    // Switched on beforehand, so that finding it off at the end proves that leaving did it.
    PlayerManager::Inst().SetClientValues(SaveValuesType::AutoRevive, true);
    const ui::View hud = EnterGrounds();
    EXPECT_EQ(TextIn(hud["TimeLab"]), "Leaving in 3 s");
    StepFor(1000);
    EXPECT_EQ(TextIn(hud["TimeLab"]), "Leaving in 2 s");
    EXPECT_EQ(Quits(), 0u);
    // Together with the second already passed this makes 3.5 s, half a second beyond the end of
    // the stay, and by then exactly one request to leave has gone out.
    StepFor(2500);
    EXPECT_EQ(Quits(), 1u);
    ClosePanel(PanelEnum::XianDaoHuiScenePanel);
    // One frame lets the closing finish before the panel is looked up again and the toggle is
    // read.
    host().Step();
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::XianDaoHuiScenePanel));
    EXPECT_FALSE(PlayerManager::Inst().GetClientValues(SaveValuesType::AutoRevive));
}

}  // namespace
}  // namespace ombrix
