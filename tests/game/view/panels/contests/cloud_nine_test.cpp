/*
 * Plays the server to the panels of a nine-floor climb: tests push messages through a fake link,
 * tap widgets, then check the texts shown and the messages sent. The fixture loads the tables,
 * creates the main player and starts the scene timer groups before a test enters a floor or opens
 * a panel. Panels, scene and player live in singletons, so the tests reach them through their
 * managers and the views. Sent messages pile up in the link until taken, so a test empties it
 * before the step whose requests it counts. The clock moves only as tests step it, which makes
 * countdown texts exact.
 */
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "host/ui/anchor.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr SceneRuleType kClimb = SceneRuleType::CloudNine;
constexpr i32 kTerrain = 1;

// Builds a task with a single target, whose value is the progress so far and not the goal. A score
// of 20 on task 33001 reads "20/30", the 30 coming from elsewhere.
StTaskData ClimbTask(u16 id, bool completed, bool claimed, i32 score) {
    return {id, completed, claimed, {{.targetType = TaskTargetType::CloudNineScore, .value = score}}};
}

// An id of 0 stands for "derive it from the place": place 4 gets 104. The same climber built
// twice, once for the list and once as the player's own entry, therefore carries the same id.
StSceneRankData Climber(u16 place, std::string name, u64 score, u32 id = 0) {
    return {.rankID = id != 0 ? id : 100u + place, .index = place, .serverID = 1, .name = std::move(name),
            .rankValue = score};
}

/// The Nine Heavens for a player of "Hero", with the test in the server's place.
class CloudNineTest : public PanelTest {
protected:
    CloudNineTest() {
        LoadSampleTables();
        GiveMainPlayer({.name = "Hero", .level = 80, .numericals = {{NumericalType::BackpackGridCount, 0, 100}}});
        // The opening window that the floor display counts down to comes from these timer groups;
        // a test that wants no countdown removes the group again.
        SceneManager::Inst().InitTimerGroup();
    }

    /// Enters a floor; its display opens once the map has loaded.
    ui::View EnterFloor(u16 floor) {
        // No real map loads here, so the test reports the load itself. The enter message has to
        // come first, since it names the rule and floor that the display is opened for.
        link.Push(S2CSceneEnterMsg{.battleUnitID = 1, .ruleType = kClimb, .index = floor, .pos = {1296, 1296}});
        SceneManager::Inst().InitCamera();
        SceneManager::Inst().OnSceneLoaded(kTerrain, true);
        // The wait is capped at ten frames, so a display that never opens fails the check below
        // instead of hanging the run.
        for (int frame = 0; frame < 10 && !UIManager::Inst().GetPanelObject(PanelEnum::CloudScenePanel); ++frame) {
            host().Step();
        }
        const Ref<Node> hud = UIManager::Inst().GetPanelObject(PanelEnum::CloudScenePanel);
        EXPECT_TRUE(hud);
        // The main screen and the welcome stand over the display; closing all keeps it.
        UIManager::Inst().CloseAllPanel();
        host().Step();
        // Drops what entering the floor has sent, so a later count holds only what the test itself
        // causes.
        link.TakeSent();
        return ui::View(hud)["Panel"];
    }

    // The index picks the ranking: the tests use 1 for the live one, 2 for the last climb and 3
    // for the week. Leaving out self sends an empty entry, which the panels show as unranked.
    void Rank(u16 index, std::vector<StSceneRankData> list, StSceneRankData self = {}) {
        link.Push(S2CSceneRankMsg{.ruleType = kClimb, .index = index, .datas = std::move(list), .selfData = self});
        Step();
    }

    static bool IsAuto() { return PlayerManager::Inst().GetClientValues(SaveValuesType::CloudNineAutoChallenge); }
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(CloudNineTest, TheDisplayShowsTheFloorAndTimeAndOffersTheAutomaticClimbBelowTheTop) {
    StepTo("2019-06-10 14:05");
    struct Case {
        u16 floor;
        std::string_view name;
        bool offersAuto;
    };
    // Floors 8 and 9 are the two sides of the rule: 8 is the last floor with another above it, so
    // 9 alone lacks the button.
    for (const Case& test : {Case{1, "Heaven 1", true}, Case{8, "Heaven 8", true}, Case{9, "Heaven 9", false}}) {
        SCOPED_TRACE(test.floor);
        const ui::View hud = EnterFloor(test.floor);
        EXPECT_EQ(TextIn(hud["MapGroup/FloorLab"]), test.name);
        // The window ends at 14:30, so at 14:05 the label reads 25 minutes whatever the floor.
        EXPECT_EQ(TextIn(hud["MapGroup/TimeLab"]), "Time left: 00:25:00");
        EXPECT_EQ(IsShown(hud["BottomGroup/AutoBtn"]), test.offersAuto);
    }

    // The buttons stay clear of the chat box as it grows and shrinks.
    const ui::View buttons = EnterFloor(1)["BottomGroup"];
    // Big comes first and small second, so the second pass proves that the buttons come back down:
    // the offset goes from 647 to 383, and is not just raised once.
    for (const bool big : {true, false}) {
        UIManager::Inst().SetBigChatSize(big);
        const auto bottom = buttons.Find<ui::Anchor>("")->PointOf(ui::Edge::Bottom);
        ASSERT_TRUE(bottom);
        EXPECT_EQ(bottom->absolute, big ? 647 : 383);
    }

    // Without the opening window nothing counts down: the label stays as laid out.
    TimerGroupManager::Inst().Remove(SceneManager::Inst().GetSceneOpenTimerGroupID(kClimb));
    // The display is opened afresh after the timer group is gone, so its label has never held a
    // countdown.
    const ui::View hud = EnterFloor(2);
    EXPECT_TRUE(IsShown(hud["MapGroup/TimeLab"]));
    EXPECT_EQ(TextIn(hud["MapGroup/TimeLab"]), "Time left");
}

TEST_F(CloudNineTest, TheAutomaticClimbTogglesItsMarkAndTheEndOfTimeClearsItAndLeaves) {
    // Three seconds before the window ends at 14:30, which lets the steps below stop on either
    // side of the end.
    StepTo("2019-06-10 14:29:57");
    const ui::View hud = EnterFloor(1);
    // The mark works in reverse: it shows while the automatic climb is off and hides while it is
    // on.
    EXPECT_TRUE(IsShown(hud["BottomGroup/AutoBtn/Select"]));
    Tap(hud["BottomGroup/AutoBtn"]);
    EXPECT_TRUE(IsAuto());
    EXPECT_FALSE(IsShown(hud["BottomGroup/AutoBtn/Select"]));
    Tap(hud["BottomGroup/AutoBtn"]);
    EXPECT_FALSE(IsAuto());
    // The third tap leaves the switch on. Otherwise the check that the end of time clears it would
    // pass without anything being cleared.
    Tap(hud["BottomGroup/AutoBtn"]);
    link.TakeSent();

    // Without a click: at the end the label goes, the switch is cleared and the scene is left, once.
    Step(2000);
    // Two of the three seconds are gone, so neither the label nor the scene may have been given up
    // yet.
    EXPECT_THAT(link.Take<C2SSceneRuleQuitMsg>(), IsEmpty());
    EXPECT_TRUE(IsShown(hud["MapGroup/TimeLab"]));
    Step(1000);
    EXPECT_FALSE(IsShown(hud["MapGroup/TimeLab"]));
    EXPECT_FALSE(IsAuto());
    // Three more seconds give a repeated quit time to appear. The link was last read before the
    // end, so the count covers the whole time since.
    Step(3000);
    EXPECT_EQ(link.Take<C2SSceneRuleQuitMsg>().size(), 1u);
}

TEST_F(CloudNineTest, TurningTheAutomaticClimbOffDropsItsWalkToTheGuardian) {
    StepTo("2019-06-10 14:05");
    const ui::View hud = EnterFloor(1);
    // The guardian stands about 235 units from the entry point at (1296, 1296): 204 across and 116
    // up or down. The automatic climb therefore has to walk before it can attack.
    link.Push(S2CAddMonsterMsg{{.id = 7301, .battleUnitID = 7301, .templateID = 1351, .hp = 100, .x = 1500,
                                .y = 1180, .maxHp = 100}});
    Step();
    Tap(hud["BottomGroup/AutoBtn"]);
    // Without a walk under way here, the check that the next tap stops it would prove nothing.
    ASSERT_TRUE(MainPlayer()->isMoving());
    Tap(hud["BottomGroup/AutoBtn"]);
    EXPECT_FALSE(MainPlayer()->isMoving());
    StepFor(10000);
    EXPECT_THAT(link.Take<C2SBattleAttackMsg>(), IsEmpty());

    // Left on, the walk ends at the guardian.
    Tap(hud["BottomGroup/AutoBtn"]);
    // The same ten seconds that brought no attack with the switch off are enough for one with it
    // on, so the earlier silence was not just a short wait.
    StepFor(10000);
    EXPECT_EQ(link.Take<C2SBattleAttackMsg>().size(), 1u);
}

TEST_F(CloudNineTest, TheTaskGroupShowsTheFirstUnclaimedGoalWithTheLastProgressAndClaimsOnlyWhenDone) {
    StepTo("2019-06-10 14:05");
    const ui::View hud = EnterFloor(2);
    // Task 33000 is claimed and is passed over, so 33001 is the one on show. Its score of 20
    // differs from the 10 of the claimed task, which tells the two apart in the text.
    link.Push(S2CUpdateTaskMsg{{ClimbTask(33000, true, true, 10), ClimbTask(33001, false, false, 20),
                                ClimbTask(33002, false, false, 20)}});
    Step();
    EXPECT_EQ(TextIn(hud["TaskGroup/Condition"]), "Above the clouds");
    EXPECT_EQ(TextIn(hud["TaskGroup/Completed"]), "20/30");
    EXPECT_EQ(TextIn(hud["TaskGroup/AwardNum"]), "Bound Diamonds");
    Tap(hud["TaskGroup"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("This task is not completed yet."));
    EXPECT_THAT(link.Take<C2STaskRewardMsg>(), IsEmpty());

    // Completed but unclaimed is the one state in which a tap sends the claim; the update names
    // only the task that changed.
    link.Push(S2CUpdateTaskMsg{{ClimbTask(33001, true, false, 30)}});
    Step();
    Tap(hud["TaskGroup"]);
    EXPECT_EQ(link.Take<C2STaskRewardMsg>().size(), 1u);

    // All claimed: the two lines of the day's end, and no reward or progress left over.
    link.Push(S2CUpdateTaskMsg{{ClimbTask(33000, true, true, 60), ClimbTask(33001, true, true, 60),
                                ClimbTask(33002, true, true, 60)}});
    Step();
    EXPECT_EQ(TextIn(hud["TaskGroup/Condition"]), "All of today's tasks are done");
    EXPECT_EQ(TextIn(hud["TaskGroup/LabDesc"]), "Come back tomorrow for new ones");
    EXPECT_EQ(TextIn(hud["TaskGroup/AwardNum"]), "");
    EXPECT_EQ(TextIn(hud["TaskGroup/Completed"]), "");
    Tap(hud["TaskGroup"]);
    EXPECT_THAT(link.Take<C2STaskRewardMsg>(), IsEmpty());
}

TEST_F(CloudNineTest, TheLiveRankingStartsEmptyPaysEachPlaceFromItsBandAndHidesRowsItNoLongerFills) {
    StepTo("2019-06-10 14:05");
    Rank(1, {Climber(1, "Old", 99)});  // another activity's ranking, still kept
    // Opening must ask for the ranking and show no rows until the answer comes, although "Old" is
    // already stored under the same index.
    const ui::View rank = Open(PanelEnum::CloudNineRankPanel)["Panel"];
    const auto asked = link.Take<C2SSceneRankMsg>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ruleType, kClimb);
    EXPECT_EQ(asked[0].ruleIndex, 1);
    EXPECT_THAT(ShownTexts(rank["ScrollView/Grid"], "NameLab"), IsEmpty());

    // Player 102 is Bao, whose id is given below, so the title mark belongs on the second row. The
    // message comes before the ranking, so the rows must take it up when they are drawn.
    link.Push(S2CXianDaoZhiZunMsg{.playerID = 102});
    Rank(1, {Climber(1, "Lian", 80), Climber(2, "Bao", 65, 102), Climber(3, "Shen", 50), Climber(4, "Hero", 40)},
         Climber(4, "Hero", 40));
    EXPECT_THAT(ShownTexts(rank["ScrollView/Grid"], "ScoreLab"), ElementsAre("80 pts", "65 pts", "50 pts", "40 pts"));
    // The bands count places from 0: the first place takes the band of 0, the third that of 2.
    EXPECT_THAT(ShownTexts(rank["ScrollView/Grid"].Child(0)["RewardGrid"], "Count"), ElementsAre("300", "5"));
    EXPECT_THAT(ShownTexts(rank["ScrollView/Grid"].Child(2)["RewardGrid"], "Count"), ElementsAre("180", "3"));
    EXPECT_FALSE(IsShown(rank["ScrollView/Grid"].Child(0)["TitleMark"]));
    EXPECT_TRUE(IsShown(rank["ScrollView/Grid"].Child(1)["TitleMark"]));
    EXPECT_EQ(TextIn(rank["OwnRankLab"]), "My rank: 4");
    Audit(PanelEnum::CloudNineRankPanel);

    // A shorter list without the player.
    Rank(1, {Climber(1, "Lian", 90)});
    // Three of the four rows drawn before must be hidden again, and the missing own entry turns
    // "4" into "Unranked".
    EXPECT_THAT(ShownTexts(rank["ScrollView/Grid"], "NameLab"), ElementsAre("Lian"));
    EXPECT_EQ(TextIn(rank["OwnRankLab"]), "My rank: Unranked");
}

TEST_F(CloudNineTest, TheWeeklyTabShowsItsBandsWithTheirHoldersAndOnlyATabChangeAsksAgain) {
    const ui::View ranked = Open(PanelEnum::CloudNineRankedPanel)["Panel"];
    auto asked = link.Take<C2SSceneRankMsg>();
    ASSERT_EQ(asked.size(), 1u);
    // The panel opens on the last climb, index 2; the week, index 3, is asked for only when its
    // tab is tapped.
    EXPECT_EQ(asked[0].ruleIndex, 2);
    Rank(2, {Climber(1, "Lian", 80), Climber(2, "Bao", 65), Climber(3, "Shen", 50), Climber(4, "Yue", 40),
             Climber(5, "Tao", 20)},
         Climber(5, "Tao", 20));
    EXPECT_THAT(ShownTexts(ranked["ScrollView/Grid"], "NameLab"), ElementsAre("Lian", "Bao", "Shen", "Yue", "Tao"));
    EXPECT_EQ(TextIn(ranked["OwnRankLab"]), "5");

    Tap(ranked["TabGroup/WeekTab"]);
    asked = link.Take<C2SSceneRankMsg>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ruleIndex, 3);
    // The last climb's answer coming late is not the week's.
    Rank(2, {Climber(1, "Mo", 99)}, Climber(1, "Mo", 99));
    // The answer for index 2 reaches a panel that now waits for index 3. Taking it would put Mo's
    // score under the week's tab, so rows and own rank stay as they were.
    EXPECT_THAT(ShownTexts(ranked["ScrollView/Grid"], "NameLab"), ElementsAre("Lian", "Bao", "Shen", "Yue", "Tao"));
    EXPECT_EQ(TextIn(ranked["OwnRankLab"]), "5");
    // Fewer holders than one-place bands: the third shows its place in the name and no score.
    Rank(3, {Climber(1, "Lian", 480), Climber(2, "Bao", 390)});
    // The week has one row for each reward band, not for each player. Bands of one place name
    // their holder and score; wider ones show their range and "Daily reward".
    EXPECT_THAT(ShownTexts(ranked["ScrollView/Grid"], "RankLab"), ElementsAre("1", "2", "3", "4-10", "11-50"));
    EXPECT_THAT(ShownTexts(ranked["ScrollView/Grid"], "NameLab"), ElementsAre("Lian", "Bao", "3", "4-10", "11-50"));
    EXPECT_THAT(ShownTexts(ranked["ScrollView/Grid"], "ScoreLab"),
                ElementsAre("480", "390", "", "Daily reward", "Daily reward"));
    EXPECT_EQ(TextIn(ranked["OwnRankLab"]), "Unranked");
    EXPECT_THAT(ShownTexts(ranked["ScrollView/Grid"].Child(3)["RewardGrid"], "Count"), ElementsAre("300", "2"));

    // An answer brings no request of its own, and the tab on show asks nothing.
    Rank(3, {});
    // This tap is on the tab already chosen, so the single check below covers both the empty
    // answer and the tap.
    Tap(ranked["TabGroup/WeekTab"]);
    EXPECT_THAT(link.Take<C2SSceneRankMsg>(), IsEmpty());
}

TEST_F(CloudNineTest, TheResultTakesTheLatestRankingMailAndClosingItLeavesTheScene) {
    const auto mail = [](u32 id, u32 time, u16 item, u32 count) {
        return StMailData{.mailID = id, .trigger = TriggerType::CloudNineRankReward, .time = time,
                          .attachList = {{.type = CapitalType::Item, .id = item, .count = count}}};
    };
    // The time is read once so that mails 2 and 3 tie exactly. Mail 1 is a minute older and loses
    // with its 9; of the tied pair mail 2 wins, so the count shown is 4.
    const u32 now = OmbrixTime::timestamp();
    link.Push(S2CAddMailMsg{{mail(1, now - 60, 1001, 9), mail(2, now, 1003, 4), mail(3, now, 1004, 7)}});
    EnterFloor(3);

    const DefierData winner{.name = "Lian", .job = JobType::XianZu, .sex = SexType::Female, .serverID = 2};
    ui::View result = Open(PanelEnum::CloudResultPanel, {Value::Of(winner)})["Panel"];
    EXPECT_EQ(TextIn(result["NameLab"]), "Lian S.2");
    EXPECT_THAT(ShownTexts(result["RewardGroup/Grid"], "Count"), ElementsAre("4"));
    Audit(PanelEnum::CloudResultPanel);
    link.TakeSent();
    Tap(result["ExitBtn"]);
    Step();
    // The tap both closes the panel and leaves the scene; together they may send the quit only
    // once.
    EXPECT_EQ(link.Take<C2SSceneRuleQuitMsg>().size(), 1u);
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::CloudResultPanel));
}

TEST_F(CloudNineTest, TheResultWithoutARankingMailHidesTheRewardAndWithoutAWinnerGoesAtOnce) {
    EnterFloor(3);
    const ui::View result = Open(PanelEnum::CloudResultPanel, {Value::Of(DefierData{.name = "Lian"})})["Panel"];
    EXPECT_FALSE(IsShown(result["RewardGroup"]));
    UIManager::Inst().ClosePanel(PanelEnum::CloudResultPanel, false);
    Step();
    // Whatever the first result sent is dropped, so the count at the end belongs to the second
    // opening alone.
    link.TakeSent();

    // With no winner passed in, the panel closes by itself within a step, yet still has to leave
    // the scene, or the player would stay on the floor.
    Open(PanelEnum::CloudResultPanel);
    Step();
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::CloudResultPanel));
    EXPECT_EQ(link.Take<C2SSceneRuleQuitMsg>().size(), 1u);
}

}  // namespace
}  // namespace ombrix
