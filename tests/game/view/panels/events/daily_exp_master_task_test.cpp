/*
 * Checks the master task page of the daily panel and the panel of a single target. Play makes the
 * player, and targets are added through UpdateFomalhautData or server messages before OpenPage or
 * OpenTarget shows them. Purchases go through the reminder panel, which Confirm answers, and the
 * requests are then taken from the fake link. Tests that open panels more than once call CloseAll
 * in between, so that the next opening starts from the new state.
 */
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"
#include "game/net/messages.h"
#include "game/scene/monster_manager.h"
#include "game/types/event_types.h"
#include "game/view/panels/events/daily_exp_panel.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/task_fixture.h"

namespace ombrix {
namespace {

using testing::Contains;

// The master task asks for five targets; a missing one costs 10 diamonds, every star at once 20. Targets pay by the
// last of the master-task rows whose level the player has (1, 80 and 150), times their star bonus: 150% at 3 stars.
constexpr u16 kMasterTask = 34050;
// Two different templates, so that the targets in a test can be told apart.
constexpr u16 kOgre = 1600;
constexpr u16 kFox = 1601;

class MasterTaskTest : public TaskPanelTest {
protected:
    // Level 120 reaches the sample rows for levels 1 and 80 but not the one for 150.
    PlayerUnit& Play(u64 diamonds = 0, u16 level = 120) {
        // Room in the bag for what a challenge drops.
        PlayerUnit& player = GiveMainPlayer({.level = level,
                                             .money = {{MoneyType::Diamond, diamonds}},
                                             .numericals = {{NumericalType::BackpackGridCount, 0, 100}}});
        link.TakeSent();
        return player;
    }
    // Opens the daily panel directly on the master task tab.
    ui::View OpenPage() {
        return Open(PanelEnum::EveryDayExperiencePanel,
                    {EveryDayExperienceTabType::MasterTask})["Panel/MasterTaskPanelGroup/MasterTaskPanelComponent"];
    }
    // Takes the battle unit ID of a target as its argument. With no argument the panel shows the
    // first target.
    ui::View OpenTarget(Args args = {}) { return Open(PanelEnum::MasterTaskMsgPanel, std::move(args))["Panel"]; }
    // May be called whichever of the three panels are open. The step at the end lets the closing
    // finish before a test goes on.
    void CloseAll() {
        for (const PanelEnum panel :
             {PanelEnum::ReminderPanel, PanelEnum::EveryDayExperiencePanel, PanelEnum::MasterTaskMsgPanel}) {
            UIManager::Inst().ClosePanel(panel, false);
        }
        host().Step();
    }
    // Expects the question to be up already and presses its confirm button. The steps after it
    // give the answer time to reach the link.
    void Confirm() {
        Tap(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/ConfirmBtn"]);
        StepFor(100);
    }
    // A star counts as lit by its tint, since unlit stars are rows of the same group.
    static int LitStars(ui::View panel) {
        int lit = 0;
        ForEachRow(panel["TaskStarGroup"], [&lit](Row star, int) {
            if (star.Find<ui::Sprite>("")->tint() == GameHelper::GetEnableColor(true)) ++lit;
        });
        return lit;
    }

    FakeLink link;
};

TEST_F(MasterTaskTest, TheFinishButtonClaimsADoneTaskAndElsePaysForTheTargetsMissing) {
    struct Case {
        i32 beaten;
        bool completed, claimed;
        u64 diamonds;
        const char* question;  // empty: none is asked
        bool sendsFinish, sendsClaim;
    };
    // With 3 of 5 beaten, two are missing and cost 2 x 10 = 20 diamonds. 20 are just enough; with
    // 19 the question is still asked, but confirming it sends nothing.
    for (const Case& c : {
             Case{3, false, false, 20, "Pay 20 diamonds to finish at once?", true, false},
             Case{3, false, false, 19, "Pay 20 diamonds to finish at once?", false, false},
             // Every target beaten, but the server has not said so yet.
             Case{5, false, false, 100, "", false, false},
             Case{5, true, false, 0, "", false, true},
             Case{5, true, true, 100, "", false, false},
         }) {
        // The trace reads as digits: 510 is five beaten, completed and not yet claimed.
        SCOPED_TRACE(c.beaten * 100 + c.completed * 10 + c.claimed);
        Play(c.diamonds);
        ReportTask(kMasterTask, c.completed, c.beaten, c.claimed, TaskTargetType::FomalhautTask);
        const ui::View page = OpenPage();
        EXPECT_EQ(TextIn(page["TaskSlider/Label"]), "Defeated " + std::to_string(c.beaten) + "/5");
        EXPECT_EQ(TextIn(page["FinishBtn/Label"]), c.completed ? "Claim" : "Go");
        // A claimed task is not tapped; its case checks the texts and that neither request goes
        // out.
        if (!c.claimed) Tap(page["FinishBtn"]);
        host().Step();
        const bool asks = *c.question != '\0';
        // Asserted rather than expected, because Confirm below needs the question to be open.
        ASSERT_EQ(UIManager::Inst().HasPanelOpened(PanelEnum::ReminderPanel), asks);
        if (asks) {
            EXPECT_EQ(TextIn(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/Desc"]), c.question);
            Confirm();
        }
        const auto finishes = link.Take<C2SUpdateNumericalMsg>();
        EXPECT_EQ(finishes.size(), c.sendsFinish ? 1u : 0u);
        if (c.sendsFinish) {
            // Finishing at once is asked for through a numerical update, whereas claiming has a
            // message of its own, checked further down.
            EXPECT_EQ(finishes.front().type, NumericalType::ClientUseUpdate);
            EXPECT_EQ(finishes.front().subtype, ToNumber(ClientUseUpdateType::AkeyFinishFomalhautTask));
        }
        EXPECT_EQ(link.Take<C2STaskRewardMsg>().size(), c.sendsClaim ? 1u : 0u);
        CloseAll();
        // Clears the reported state, so that a completed or claimed task does not carry over into
        // the next case.
        TaskManager::Inst().Reset();
    }
}

// Changes both the number of targets and the price, so neither can be a fixed value in the panel:
// 10 - 3 = 7 targets are missing, at 20 each, which makes 140.
TEST_F(MasterTaskTest, ThePriceOfAMissingTargetIsTimesTheTargetsStillToBeat) {
    LoadSampleTables({{"task", R"(
        id     type   subtype        name    targets
        34050  Daily  FomalhautTask  Hunt    FomalhautTask|=10
    )"},
                      {"constant", R"(
        type                str
        FomalhautTaskPrice  $Diamond|20
    )"}});
    TaskManager::Inst().Reset();
    Play(1000);
    ReportTask(kMasterTask, false, 3, false, TaskTargetType::FomalhautTask);
    Tap(OpenPage()["FinishBtn"]);
    host().Step();
    EXPECT_EQ(TextIn(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/Desc"]),
              "Pay 140 diamonds to finish at once?");
}

TEST_F(MasterTaskTest, TheCountdownShowsZeroOncePastAndKeepsASingleTickPending) {
    const auto next = NumericalType::MiscNumerical;
    const u32 subtype = ToNumber(MiscType::NextFomalhautTime);

    PlayerUnit& player = Play();
    host().StepFor(5'000);  // what the tests before set going on a single timer, such as a notice fading, runs out
    // Five seconds in the past. The page has to show zero and not a negative or wrapped time.
    player.SetNumerical(next, subtype, OmbrixTime::timestamp() - 5);
    const int idle = TimerManager::Inst().timerCount();
    ui::View page = OpenPage();
    EXPECT_EQ(TextIn(page["NextUpdateLab"]), "New targets in 00:00:00");
    // Opening with a time already past starts no timer, as there is nothing to count down.
    EXPECT_EQ(TimerManager::Inst().timerCount(), idle);
    CloseAll();

    Play().SetNumerical(next, subtype, OmbrixTime::timestamp() + 3600);
    page = OpenPage();
    EXPECT_EQ(TextIn(page["NextUpdateLab"]), "New targets in 01:00:00");
    const int ticking = TimerManager::Inst().timerCount();
    // One timer more than before the page opened: the next tick.
    EXPECT_EQ(ticking, idle + 1);
    // A new time from the server redraws at once, in place of the tick that waits.
    for (int again = 0; again < 3; ++again) Dispatch<EventTypes::UpdateNumerical>(next, subtype);
    EXPECT_EQ(TimerManager::Inst().timerCount(), ticking);
    StepFor(1000);
    EXPECT_EQ(TextIn(page["NextUpdateLab"]), "New targets in 00:59:59");
    // The tick ends with the panel.
    CloseAll();
    StepFor(100);
    // Back to the number from before the page opened, so the tick does not outlast its panel.
    EXPECT_EQ(TimerManager::Inst().timerCount(), idle);
}

TEST_F(MasterTaskTest, ThePageCountsTheTargetsAndLeadsToThem) {
    PlayerUnit& player = Play();
    ui::View page = OpenPage();
    EXPECT_EQ(TextIn(page["MapResidueLab"]), "Targets on the map: 0/10");
    // With no target on the map there is nowhere to lead to, so the button shows its disabled
    // look.
    EXPECT_TRUE(ui::IsShown(*page["ObtainTaskBtn/Disabled"].node()));
    CloseAll();

    // The arguments are the target's number, its stars, its template and its position.
    player.UpdateFomalhautData(1, 2, kOgre, 100, 100);
    player.UpdateFomalhautData(2, 0, kFox, 200, 100);
    page = OpenPage();
    EXPECT_EQ(TextIn(page["MapResidueLab"]), "Targets on the map: 2/10");
    EXPECT_FALSE(ui::IsShown(*page["ObtainTaskBtn/Disabled"].node()));
    Tap(page["ObtainTaskBtn"]);
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::EveryDayExperiencePanel));
    // No target is picked here, so the panel shows number 1 with its 2 stars.
    EXPECT_EQ(LitStars(Open(PanelEnum::MasterTaskMsgPanel)["Panel"]), 2);
}

TEST_F(MasterTaskTest, ThePickedTargetIsShownAndChallengedOrElseTheFirst) {
    PlayerUnit& player = Play();
    player.UpdateFomalhautData(1, 2, kOgre, 100, 100);
    player.UpdateFomalhautData(2, 5, kFox, 200, 100);
    struct Case {
        u32 battleUnitID;
        int stars;
        u16 challenged;
        u32 guide;  // the player's guidance step
    };
    // The step that points at the challenge ends with it; another is left alone.
    for (const Case& c : {Case{MonsterManager::Inst().FomalhautBattleUnitID(2), 5, 2, 152}, Case{12345, 2, 1, 142}}) {
        player.UpdateGuideID(c.guide, false);
        const ui::View panel = OpenTarget({c.battleUnitID});
        EXPECT_EQ(LitStars(panel), c.stars) << c.battleUnitID;
        // The pointer on the challenge button is there only at guidance step 152.
        EXPECT_EQ(static_cast<bool>(panel["ChallengeBtn"].Optional("GuideItem")), c.guide == 152);
        Tap(panel["ChallengeBtn"]);
        // Step 152 ends with the tap and the player's step becomes 2, while 142 stays as it was.
        EXPECT_EQ(player.guideID(), c.guide == 152 ? 2u : c.guide);
        const auto sent = link.Take<C2SSceneRuleEnterMsg>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().ruleType, SceneRuleType::FomalhautTask);
        // The index sent is the number of the target on show, which for the unknown ID is 1 and
        // not the ID passed in.
        EXPECT_EQ(sent.front().index, c.challenged);
        CloseAll();
    }
}

// The search stops at the first row out of reach. At level 120 row 3 asks for 200 and ends it, so
// row 2 pays although row 4 asks for level 1 only.
TEST_F(MasterTaskTest, StarsMultiplyTheExperienceOfTheLastRowWithinReach) {
    // Rows 1 and 2 are within reach; row 3 is not, so row 4 is never looked at.
    LoadSampleTables({{"scene_rule", R"(
        type           index  name   needNumerical  passIncomes
        FomalhautTask  2      Two    #Level|50      #Exp|1000;1001|4;$Money|500
        FomalhautTask  3      Three  #Level|200     #Exp|9000;1001|9;$Money|900
        FomalhautTask  4      Four   #Level|1       #Exp|7000;1001|7;$Money|700
    )"}});
    TaskManager::Inst().Reset();
    Play().UpdateFomalhautData(1, 3, kOgre, 100, 100);
    const ui::View panel = OpenTarget();
    EXPECT_EQ(TextIn(panel["KillRewards/Bonus3"]), "Stars 3: 150% rewards");
    EXPECT_EQ(TextIn(panel["KillRewards/Bonus7"]), "Stars 7: 300% rewards");
    // The bonus applies to the experience alone: 1000 at 150% is 1500, while the 4 items and the
    // 500 money stay as the row gives them.
    EXPECT_EQ(ShownTexts(panel["TaskRewards"], "Count"), (std::vector<std::string>{"1500", "4", "500"}));
    EXPECT_EQ(LitStars(panel), 3);
}

TEST_F(MasterTaskTest, BelowTheFirstRowOnlyTheStarsAreShown) {
    PlayerUnit& player = Play();
    player.UpdateFomalhautData(1, 3, kOgre, 100, 100);
    const ui::View panel = OpenTarget();
    EXPECT_EQ(ShownTexts(panel["TaskRewards"], "Count"), (std::vector<std::string>{"90K", "40K", "2"}));
    EXPECT_NE(panel["ModelShow"]->childCount(), 0);

    // Below the first row's level: the rewards and the figure shown for three stars go.
    player.SetLevel(0);
    // Setting the level is followed by an update of target 1, which makes the open panel draw
    // itself again.
    Dispatch<EventTypes::UpdateFomalhautData>(u8{1});
    EXPECT_EQ(LitStars(panel), 3);
    EXPECT_THAT(ShownTexts(panel["TaskRewards"], "Count"), testing::IsEmpty());
    // The rewards are gone at once, but the figure is checked only after a step.
    host().Step();
    EXPECT_EQ(panel["ModelShow"]->childCount(), 0);
    CloseAll();

    // Opened so, the template's empty icons do not show either.
    EXPECT_THAT(ShownTexts(OpenTarget()["TaskRewards"], "Count"), testing::IsEmpty());
}

// The same button on two targets: at 7 stars it refuses without asking, below that it asks and
// then sends the target's number.
TEST_F(MasterTaskTest, FullStarsAreRefusedAtSevenAndBoughtBelow) {
    PlayerUnit& player = Play(100);
    player.UpdateFomalhautData(1, 7, kOgre, 100, 100);
    player.UpdateFomalhautData(2, 1, kFox, 200, 100);

    // Opened without an argument, this is target 1 with its 7 stars. The player has 100 diamonds,
    // so the refusal is not about money.
    Tap(OpenTarget()["AddBtn"]);
    host().Step();
    EXPECT_THAT(ShownNotices(), Contains("This target has every star already"));
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::ReminderPanel));
    CloseAll();

    const ui::View panel = OpenTarget({MonsterManager::Inst().FomalhautBattleUnitID(2)});
    Tap(panel["AddBtn"]);
    host().Step();
    EXPECT_EQ(TextIn(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/Desc"]),
              "Pay 20 diamonds to give this target every star?");
    // The price is a flat 20 for every star, not counted by the stars missing: the target has 1 of
    // 7.
    Confirm();
    const auto sent = link.Take<C2SFomalhautDataStarMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().number, 2);

    // The server's answer: the stars of the other target change nothing here, those of this one show.
    link.Push(S2CUpdateFomalhautDataMsg{.templateID = kOgre, .number = 1, .star = 0, .posX = 100, .posY = 100});
    // Still 1 star: confirming has not lit the others, and neither does the update for target 1.
    // The stars change only with the server's word on this target.
    EXPECT_EQ(LitStars(panel), 1);
    link.Push(S2CUpdateFomalhautDataMsg{.templateID = kFox, .number = 2, .star = 7, .posX = 200, .posY = 100});
    EXPECT_EQ(LitStars(panel), 7);
}

}  // namespace
}  // namespace ombrix
