/*
 * Follows the quiz from its questions to its result: the question panel, the ranking panel and the
 * final reward panel. Questions, answer results, rankings and the end of the quiz are pushed as
 * server messages through a fake link, and a frame is stepped so the panels take them in. A
 * question has to be known before the question panel opens, because without one it closes itself.
 * Virtual time drives the countdown, whose texts are checked second by second.
 */
#include "game/view/panels/contests/quiz_panels.h"

#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

// Sample question 1 has four options, question 3 three.
constexpr u16 kFourOptions = 1;
constexpr u16 kThreeOptions = 3;
// The countdown reads 20 s when a question is opened, so the tests start at 09:00:00 and the later
// times are offsets from there.
constexpr std::string_view kEnd = "2019-06-10 09:00:20";

// Holds the sample tables and the link. The helpers push one message and step one frame, so the
// panels are up to date when a helper returns.
class QuizTest : public PanelTest {
protected:
    QuizTest() { LoadSampleTables(); }

    // The question is pushed first, since the panel would close itself without one. Whatever
    // opening sent is dropped at the end, so a test sees just the messages its own taps cause.
    ui::View OpenQuiz(u16 question, u8 index = 1) {
        Ask(question, index);
        const ui::View root = Open(PanelEnum::AnswerPanel)["Panel"];
        link.TakeSent();
        return root;
    }

    // All questions sent this way share the same end time; index is the running number within the
    // quiz, as in "Question 20/20".
    void Ask(u16 question, u8 index = 1) {
        link.Push(S2CSyncQuestionsMsg{.questionID = question, .endTime = LocalTime(kEnd), .index = index});
        Step();
    }

    // selfRank counts from 0 while the panels show places from 1, so a selfRank of 1 appears as
    // "My place: 2".
    void Rank(std::vector<StAnswerRankData> lines, u8 selfRank, u16 selfScore) {
        link.Push(S2CSyncAnswerRankMsg{.datas = std::move(lines), .selfRank = selfRank, .selfScore = selfScore});
        Step();
    }

    static bool IsOpen(PanelEnum panel) { return UIManager::Inst().HasPanelOpened(panel); }
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(QuizTest, AQuestionFillsAsManyButtonsAsItHasOptionsAndAClickSendsItsNumber) {
    const ui::View quiz = OpenQuiz(kThreeOptions, 20);
    EXPECT_EQ(TextIn(quiz["QuestionGroup/NumberLab"]), "Question 20/20");
    EXPECT_EQ(TextIn(quiz["QuestionGroup/QuestionLab"]), "How many treasures does the dragon king guard?");
    EXPECT_EQ(TextIn(quiz["AnswerGroup/Answer1/OptionLab"]), "A：Three");
    EXPECT_EQ(TextIn(quiz["AnswerGroup/Answer3/OptionLab"]), "C：Four");
    // The fourth button exists for questions with four options and is hidden for one with three.
    EXPECT_FALSE(IsShown(quiz["AnswerGroup/Answer4"]));
    Audit(PanelEnum::AnswerPanel);

    // The next question has four: the fourth button is back.
    Ask(kFourOptions, 1);
    EXPECT_TRUE(IsShown(quiz["AnswerGroup/Answer4"]));
    EXPECT_EQ(TextIn(quiz["AnswerGroup/Answer4/OptionLab"]), "D：Mount Emei");

    // Every click goes to the server, which decides what counts.
    Tap(quiz["AnswerGroup/Answer2"]);
    Tap(quiz["AnswerGroup/Answer2"]);
    // Two taps, two messages: the panel does not lock after the first. The number sent is that of
    // the button counted from 1, so Answer2 sends 2.
    EXPECT_THAT(link.Take<C2SAnswerQuestionMsg>(), ElementsAre(testing::Field(&C2SAnswerQuestionMsg::result, 2),
                                                               testing::Field(&C2SAnswerQuestionMsg::result, 2)));
}

TEST_F(QuizTest, TheResultMarksTheChoiceAndTheRightAnswerUntilTheNextQuestionClearsThem) {
    const ui::View quiz = OpenQuiz(kFourOptions);
    // Both numbers count from 1: the choice was Answer2, the right answer is Answer3. The choice
    // gets the selection, the right answer gets ImgTrue, and the other buttons, chosen or not, get
    // ImgFalse.
    link.Push(S2CAnswerResultMsg{.selfResult = 2, .rightResult = 3});
    Step();
    std::vector<bool> selected;
    std::vector<std::string> marks;
    for (const char* button : {"Answer1", "Answer2", "Answer3", "Answer4"}) {
        selected.push_back(IsShown(quiz["AnswerGroup"][button]["Selected"]));
        marks.push_back(SpriteIn(quiz["AnswerGroup"][button]["Status"]));
        EXPECT_TRUE(IsShown(quiz["AnswerGroup"][button]["Status"]));
    }
    EXPECT_THAT(selected, ElementsAre(false, true, false, false));
    EXPECT_THAT(marks, ElementsAre("ImgFalse", "ImgFalse", "ImgTrue", "ImgFalse"));

    // The marks of the last question must not carry over, neither the selection on the second
    // button nor the status on the third.
    Ask(kThreeOptions, 2);
    EXPECT_FALSE(IsShown(quiz["AnswerGroup/Answer2/Selected"]));
    EXPECT_FALSE(IsShown(quiz["AnswerGroup/Answer3/Status"]));
}

TEST_F(QuizTest, TheCountdownRunsToTheEndTimeThenThroughTheAnswersShowThenStops) {
    const ui::View quiz = OpenQuiz(kFourOptions);
    EXPECT_EQ(TextIn(quiz["QuestionGroup/TimeLab"]), "Answer within 20 s");
    struct Case {
        std::string_view at, shown;
    };
    // The answer shows for five seconds after the end time: at :21 that leaves 25 - 21 = 4, at :25
    // it leaves 0, and from :26 the label is empty. The cases run forwards in time on one open
    // panel.
    const Case kCases[]{
        {"2019-06-10 09:00:20", "Answer within 0 s"},
        {"2019-06-10 09:00:21", "The answer shows for 4 s"},
        {"2019-06-10 09:00:25", "The answer shows for 0 s"},
        {"2019-06-10 09:00:26", ""},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.at);
        // Within that second, whenever the countdown ticks.
        StepTo(test.at);
        Step(999);
        EXPECT_EQ(TextIn(quiz["QuestionGroup/TimeLab"]), test.shown);
    }

    // The next question starts the count again; an unknown one changes only the number.
    link.Push(S2CSyncQuestionsMsg{.questionID = kThreeOptions, .endTime = LocalTime("2019-06-10 09:00:40"), .index = 2});
    Step();
    EXPECT_EQ(TextIn(quiz["QuestionGroup/TimeLab"]), "Answer within 14 s");
    // The tables have no question 999. The number moves on to 3/20, but the text of question 3
    // stays on the panel.
    Ask(999, 3);
    EXPECT_EQ(TextIn(quiz["QuestionGroup/NumberLab"]), "Question 3/20");
    EXPECT_EQ(TextIn(quiz["QuestionGroup/QuestionLab"]), "How many treasures does the dragon king guard?");
}

TEST_F(QuizTest, TheQuizPanelClosesWithoutAQuestionAndTheEndOpensTheResultWithThePlacesReward) {
    // No question has been pushed yet in this test, so the panel is gone again after one frame.
    Open(PanelEnum::AnswerPanel);
    Step();
    EXPECT_FALSE(IsOpen(PanelEnum::AnswerPanel));

    OpenQuiz(kFourOptions);
    // The ranking is opened from the quiz's own button, so both panels are up when the end arrives
    // and both have to close.
    Tap(ui::View(UIManager::Inst().GetPanelObject(PanelEnum::AnswerPanel))["Panel/BottomGroup/RankBtn"]);
    Step();
    ASSERT_TRUE(IsOpen(PanelEnum::AnswerRankPanel));
    // Rank 0 is the first place, shown as "1", and it selects the reward band checked below.
    link.Push(S2CAnswerEndMsg{.rank = 0, .score = 170});
    Step();
    Step();
    EXPECT_FALSE(IsOpen(PanelEnum::AnswerPanel));
    EXPECT_FALSE(IsOpen(PanelEnum::AnswerRankPanel));
    // The end also clears the stored question, so a question panel opened later finds none and
    // closes itself.
    EXPECT_EQ(PlayerManager::Inst().GetCurAnswerData().questionID, 0);
    ASSERT_TRUE(IsOpen(PanelEnum::AnswerResultPanel));
    const ui::View result = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::AnswerResultPanel))["Panel"];
    EXPECT_EQ(TextIn(result["RankLab"]), "1");
    EXPECT_EQ(TextIn(result["ScoreLab"]), "Score: 170");
    // The first place's band: 250 bound diamonds, 5 gem shards and a coin chest.
    EXPECT_THAT(ShownTexts(result["RewardsGroup/RewardGrid"], "Count"), ElementsAre("250", "5", "1"));
    Audit(PanelEnum::AnswerResultPanel);
    Tap(result["ConfirmBtn"]);
    Step();
    EXPECT_FALSE(IsOpen(PanelEnum::AnswerResultPanel));
}

TEST_F(QuizTest, TheRankingsShowTheTopAndTheOwnPlaceAndAShorterRankingHidesTheRowsBeyondIt) {
    const ui::View quiz = OpenQuiz(kFourOptions);
    // Before any ranking: empty slots, place and score 0, and no list.
    EXPECT_EQ(TextIn(quiz["TopGroup/Top1/NameLab"]), "");
    EXPECT_EQ(TextIn(quiz["BottomGroup/OwnRankLab"]), "My place: 0");
    EXPECT_EQ(TextIn(quiz["BottomGroup/OwnScoreLab"]), "0");
    const ui::View ranking = Open(PanelEnum::AnswerRankPanel)["Panel"];
    EXPECT_FALSE(IsShown(ranking["ListGroup"]));
    EXPECT_EQ(TextIn(ranking["BottomGroup/OwnRankLab"]), "0");

    // A selfRank of 0 now reads as place 1, while the 0 shown before meant that no ranking had
    // arrived. Both panels are open, so one message has to refresh them together.
    Rank({{"Lan", 30}, {"Mei", 20}, {"Wu", 10}}, 0, 30);
    EXPECT_TRUE(IsShown(ranking["ListGroup"]));
    const ui::View grid = ranking["ListGroup/ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Lan", "Mei", "Wu"));
    EXPECT_THAT(ShownTexts(grid, "RankLab"), ElementsAre("1", "2", "3"));
    EXPECT_TRUE(IsShown(grid.Child(0)["Bg"]));
    EXPECT_FALSE(IsShown(grid.Child(1)["Bg"]));
    EXPECT_EQ(TextIn(ranking["BottomGroup/OwnRankLab"]), "1");
    EXPECT_EQ(TextIn(ranking["BottomGroup/OwnScoreLab"]), "30");
    Audit(PanelEnum::AnswerRankPanel);

    // Two rows fewer than before: "Wu" and "Lan" must disappear from the list, and the second slot
    // at the top of the quiz panel must be emptied, name and score alike.
    Rank({{"Mei", 40}}, 1, 30);
    EXPECT_THAT(ShownTexts(grid, "NameLab"), ElementsAre("Mei"));
    EXPECT_EQ(TextIn(quiz["TopGroup/Top1/NameLab"]), "Mei");
    EXPECT_EQ(TextIn(quiz["TopGroup/Top1/ScoreLab"]), "40");
    EXPECT_EQ(TextIn(quiz["TopGroup/Top2/NameLab"]), "");
    EXPECT_EQ(TextIn(quiz["TopGroup/Top2/ScoreLab"]), "");
    EXPECT_EQ(TextIn(quiz["BottomGroup/OwnRankLab"]), "My place: 2");
}

}  // namespace
}  // namespace ombrix
