/*
 * Plays the server's side of the stage panel through a fake link: messages are pushed in, buttons
 * are tapped, and the checks read the shown texts and the requests that went out. OpenStage
 * reopens the panel for a player whose counters the test picks, so a loop can run one case after
 * another. Taking messages from the link empties it, so a count covers only what was sent since
 * the last take.
 */
#include "game/net/messages.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// Stage 4 has three waves before its boss. A day has 3 calls for help and 5 assists.
constexpr u32 kStage = 4;
// These figures have to agree with the sample tables the fixture loads; some expected texts spell
// them out, such as 3/3 and 5/5.
constexpr u32 kWaves = 3;
constexpr u32 kCalls = 3;
constexpr u32 kAssists = 5;

class PassLevelPanelTest : public PanelTest {
protected:
    PassLevelPanelTest() { LoadSampleTables(); }

    // Closes the panel of an earlier case and steps the host before the new counters are set. Use
    // the returned view afterwards, since older ones belong to the closed panel.
    ui::View OpenStage(u32 waves, u32 calls = 0, u32 assists = 0) {
        UIManager::Inst().ClosePanel(PanelEnum::PassLevelPanel, false);
        host().Step();
        GiveMainPlayer({.level = 30,
                        .numericals = {{PassLevelID, 0, kStage},
                                       {PassLevelWaveCount, 0, waves},
                                       {MiscNumerical, MiscType::SeekHelpCount, calls},
                                       {MiscNumerical, MiscType::AssistCount, assists}}});
        const ui::View top = Open(PanelEnum::PassLevelPanel)["Panel/TopGroup"];
        // Drops what opening the panel sent, so that later counts hold only what the test's own
        // taps cause.
        link.TakeSent();
        return top;
    }

    /// The calls for help asked for since the last call.
    size_t Calls() { return link.TakeNumericals(MiscNumerical).size(); }

    FakeLink link;
};

TEST_F(PassLevelPanelTest, TheBossIsOfferedOnceEveryWaveIsBeatenAsTheServerCountsThem) {
    const ui::View top = OpenStage(0);
    const struct {
        u32 waves;
        bool isOffered;
        const char* left;
    } cases[] = {{kWaves - 1, false, "Waves left before the boss: 1"}, {kWaves, true, ""}, {kWaves + 1, true, ""}};
    for (const auto& [waves, isOffered, left] : cases) {
        SCOPED_TRACE(testing::Message() << waves << " waves beaten");
        // The panel stays open for all three cases, so this checks a live update. With 2 of 3
        // waves beaten, one is left; a count of 4, past the last wave, still offers the boss.
        link.Push(S2CUpdateNumericalMsg{{}, PassLevelWaveCount, 0, waves});
        EXPECT_EQ(top["ChallengeBtn"]->active(), isOffered);
        EXPECT_EQ(top["MonsterLabel"]->active(), !isOffered);
        if (!isOffered) {
            EXPECT_EQ(TextIn(top["MonsterLabel"]), left);
            continue;
        }
        // From the last wave on, the tap asks for the boss.
        Tap(top["ChallengeBtn"]);
        const auto entries = link.Take<C2SSceneRuleEnterMsg>();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].ruleType, SceneRuleType::PassBossLevel);
        EXPECT_EQ(entries[0].index, kStage);
    }
}

TEST_F(PassLevelPanelTest, ACallForHelpIsSentWhileCallsAreLeftAndTheStageIsNotPastItsWaves) {
    // Both limits are tested at their edges: the third call is the last allowed, and 3 beaten
    // waves still allow it. A fourth wave refuses help even with no call made.
    const struct {
        u32 calls, waves;
        const char* notice;
    } cases[] = {
        {kCalls - 1, kWaves, "Your call for help is out. Wait 5s before the next."},
        {kCalls, kWaves, "You have no calls for help left today"},
        {kCalls + 1, kWaves, "You have no calls for help left today"},
        {0, kWaves + 1, "You cannot call for help with this stage"},
    };
    for (const auto& [calls, waves, notice] : cases) {
        SCOPED_TRACE(testing::Message() << calls << " calls made, " << waves << " waves beaten");
        const ui::View top = OpenStage(waves, calls);
        Tap(top["PassHelpGorup/YellowBtn"]);
        EXPECT_EQ(Calls(), calls < kCalls && waves <= kWaves ? 1u : 0u);
        const std::vector<std::string> notices = ShownNotices();
        // Stops the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back(), notice);
    }
}

TEST_F(PassLevelPanelTest, TheNextCallForHelpWaitsFiveSecondsToTheMoment) {
    const ui::View top = OpenStage(kWaves);
    Tap(top["PassHelpGorup/YellowBtn"]);
    // Taking the first call here keeps it out of the counts below.
    ASSERT_EQ(Calls(), 1u);
    // One millisecond of the 5000 remains, and the notice rounds it up to 1s.
    StepFor(4'999);
    Tap(top["PassHelpGorup/YellowBtn"]);
    EXPECT_EQ(Calls(), 0u) << "a moment before the fifth second";
    EXPECT_EQ(ShownNotices().back(), "Your call for help is out. Wait 1s before the next.");
    Step(1);
    Tap(top["PassHelpGorup/YellowBtn"]);
    EXPECT_EQ(Calls(), 1u) << "at the fifth second";
}

TEST_F(PassLevelPanelTest, TheHelpCountersFollowTheServerAndLeaveNoAssistsBelowNone) {
    const ui::View help = OpenStage(kWaves)["PassHelpGorup"];
    // The cases build on each other: the calls pushed first stay at 3/3 while the assists change.
    // Assists left are 5 minus the count, held at zero, so a count of 6 still shows 0/5.
    const struct {
        MiscType counter;
        u32 value;
        const char *made, *left;
    } cases[] = {
        {MiscType::SeekHelpCount, kCalls, "Calls made: 3/3", "Assists left: 5/5"},
        {MiscType::AssistCount, kAssists - 1, "Calls made: 3/3", "Assists left: 1/5"},
        {MiscType::AssistCount, kAssists, "Calls made: 3/3", "Assists left: 0/5"},
        {MiscType::AssistCount, kAssists + 1, "Calls made: 3/3", "Assists left: 0/5"},
    };
    for (const auto& [counter, value, made, left] : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(counter) << " " << value);
        link.Push(S2CUpdateNumericalMsg{{}, MiscNumerical, static_cast<u16>(ToNumber(counter)), value});
        EXPECT_EQ(TextIn(help["CurrenthelpCount"]), made);
        EXPECT_EQ(TextIn(help["AllowhelpCount"]), left);
    }
}

// The stage gifts' bar spans the step from the gift before, and moves on as the server reports the stages cleared.
TEST_F(PassLevelPanelTest, TheGiftBarFollowsTheStagesThatTheServerCounts) {
    const ui::View bar = OpenStage(0)["ByReward/Slider/Value"];
    // Builds a task with a single target that carries the number of stages cleared; `done` marks
    // its gift as earned.
    const auto cleared = [](u16 task, i32 stages, bool done) {
        return StTaskData{task, done, false, {{TaskTargetType::PassLevelCount, 0, 0, stages}}};
    };
    // The first gift is for stage 3, the second for stage 5.
    link.Push(S2CTaskListMsg{{cleared(101, 3, true), cleared(102, 0, false)}});
    // Four stages are one past the first gift's 3, and the step from 3 to 5 is two long, hence
    // 1/2.
    link.Push(S2CUpdateTaskMsg{{cleared(102, 4, false)}});
    EXPECT_EQ(TextIn(bar), "1/2");
    // With the second earned, the bar spans the step to the third, for stage 8.
    link.Push(S2CUpdateTaskMsg{{cleared(102, 6, true), cleared(103, 6, false)}});
    // Six stages less the second gift's 5 make 1, out of the 3 from stage 5 to 8.
    EXPECT_EQ(TextIn(bar), "1/3");
}

TEST_F(PassLevelPanelTest, TheRankingDrawsTheRowsThatArriveAndLeavesTheRestEmpty) {
    const ui::View ranks = OpenStage(kWaves)["RankGorup/Group"];
    // Places count from 0 here but are drawn from 1. Of `datas`, only the first value, the stage,
    // appears in the expected text.
    const auto row = [](u32 place, const char* name, u32 stage) {
        return StRankListData{.objectID = 2000 + place, .index = place, .name = name, .datas = {stage, 9000, 60}};
    };
    link.Push(S2CRankListMsg{RankListArea::Server, RankListType::PassLevel,
                             {row(0, "Lian", 20), row(1, "Bao", 19), row(2, "Shen", 19)}});
    // Five rows are drawn for three entries, so the last two must come out empty.
    EXPECT_THAT(ShownTexts(ranks, ""),
                testing::ElementsAre("1. Lian  Stage 20", "2. Bao  Stage 19", "3. Shen  Stage 19", "", ""));
    // Another ranking leaves these rows alone.
    link.Push(S2CRankListMsg{RankListArea::Server, RankListType::Tower, {row(0, "Mo", 3)}});
    // The Tower entry also has place 0, so it would replace Lian if the panel ignored the
    // ranking's type.
    EXPECT_EQ(TextIn(ranks.Child(0)), "1. Lian  Stage 20");
}

}  // namespace
}  // namespace ombrix
