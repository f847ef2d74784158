/*
 * Checks the cart escort from the road through grades, raids, history and arrival, with a fake
 * link in the server's place. The tests push counts, carts and results, tap the window, then
 * compare what it shows and what it sends. Carts, counts and a waiting arrival are kept by the
 * player manager, not by the window, so they outlast its closing and the fixture clears the escort
 * data afterwards. Many checks depend on the link having been emptied just before, which the
 * fixture does whenever it opens the window. End times are absolute and are built from the stepped
 * clock.
 */
#include <gmock/gmock.h>

#include "engine/time/ombrix_time.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/contests/escort_panel.h"
#include "game/player/record_data.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "support/game/distinct_fields.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using S = EscortsSubType;

constexpr u32 kSelf = 1001;
constexpr u32 kOther = 2001;

class EscortTest : public PanelTest {
protected:
    EscortTest() {
        LoadSampleTables();
        // The 500 Diamonds cover an upgrade at 20, the one-key upgrade at 120 and a fast finish at
        // 50, so a refusal in a test that keeps this player is not about money.
        GiveMainPlayer({.id = kSelf, .level = 60, .money = {{MoneyType::Diamond, 500}}});
    }
    // The player manager is a singleton, so carts or a waiting arrival left in it would show up in
    // the next test's window.
    ~EscortTest() override {
        PlayerManager::Inst().ClearEscortData();
        PlayerManager::Inst().ClearEscortCompleteData();
    }

    ui::View OpenEscort() {
        const ui::View window = Open(PanelEnum::EscortPanel)["Panel"];
        // Opening draws the road, which itself reports to the server. Dropping that here lets a
        // test count only the later messages.
        link.TakeSent();
        return window;
    }

    // Plays the server changing one escort value, then steps once so that an open window has
    // reacted before the next check.
    void Set(S subtype, u32 value) {
        link.Push(S2CUpdateNumericalMsg{.type = NumericalType::EscortsRelated, .subtype = ToNumber(subtype), .value = value});
        Step();
    }

    /// Carts on the road, each given as (owner, grade, seconds left).
    void Road(std::vector<std::tuple<u32, u8, i64>> carts) {
        S2CSyncEscortDataMsg list;
        for (const auto& [owner, grade, left] : carts) {
            // The seconds left become an absolute end time. A negative number gives a cart that
            // arrived in the past, which the road must not draw.
            list.datas.push_back({.playerID = owner, .name = "Owner " + std::to_string(owner), .sex = SexType::Male,
                                  .job = JobType::RenZu, .type = grade,
                                  .fightPower = 12345, .endTime = static_cast<u32>(OmbrixTime::timestamp() + left)});
        }
        link.Push(std::move(list));
        Step();
    }

    static std::vector<std::string> RoadNames(ui::View window) {
        std::vector<std::string> names;
        ForEachRow(window["EscortGroup/Road/LaneArea"], [&](Row row, int) {
            // Rows are kept and switched off when their cart goes, so the inactive ones have to be
            // skipped or old names would be listed.
            if (row->active()) names.push_back(TextIn(row["NameLab"]));
        });
        return names;
    }

    static std::vector<bool> Marks(ui::View window) {
        std::vector<bool> marks;
        // Grades count from 1 and the result from 0, so the mark of grade 5 is the last of the
        // five entries.
        for (int grade = 1; grade <= EscortPanel::kGradeRows; ++grade) {
            marks.push_back(IsShown(window["GradeGroup/Grades"]["Grade" + std::to_string(grade)]["SelectMark"]));
        }
        return marks;
    }

    void ConfirmReminder() {
        // The reminder is already up when this is called; opening it again is only the way to
        // reach its view, and its question and action are kept. Reminder() relies on the same.
        Tap(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/ConfirmBtn"]);
        Step();
        Step();
    }

    std::string Reminder() {
        return TextIn(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/Desc"]);
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(EscortTest, TheRoadDrawsTheCartsStillUnderWayAtTheLaneStartAndDropsEachAtItsEndTime) {
    const ui::View window = OpenEscort();
    // Three carts: one with 3 seconds left, one that ended a second ago and one with 600 seconds.
    // The middle one, owner 2002, never gets a row.
    Road({{kOther, 2, 3}, {kOther + 1, 3, -1}, {kOther + 2, 5, 600}});
    EXPECT_THAT(RoadNames(window), ElementsAre("Owner 2001", "Owner 2003"));
    const Row first = window["EscortGroup/Road/LaneArea"].Child(0);
    // The tolerance is there because the cart starts at -400 and has already moved during the step
    // that drew it.
    EXPECT_NEAR(first->localPosition().x, -400, 5);  // and under way
    EXPECT_EQ(TextIn(first["TimeLab"]), "00:03");
    EXPECT_EQ(TextIn(first["PowerLab"]), "Power: 12K");

    // The row of a cart that arrives goes with its entry on the next tick; a removal takes a row at once.
    StepFor(4000);
    // Four seconds pass the first cart's three, while the other still has almost ten minutes. The
    // stored entry must go along with the row, or a redraw would bring the cart back.
    EXPECT_THAT(RoadNames(window), ElementsAre("Owner 2003"));
    EXPECT_FALSE(PlayerManager::Inst().GetEscortDic().contains(kOther));
    link.Push(S2CRemoveEscortDataMsg{.playerID = kOther + 2});
    Step();
    EXPECT_THAT(RoadNames(window), IsEmpty());
}

// Each field of a cart a distinct value: its row shows the owner's name, the time left and the power, and nothing of
// the cart's other fields.
TEST_F(EscortTest, EachFieldOfACartLandsInItsOwnLabel) {
    const ui::View window = OpenEscort();
    auto cart = DistinctFields().Make<StEscortData>();
    // The type and the end time are set by hand because an arbitrary value would not be a grade or
    // a time still to come. The 75 seconds ahead read as "01:15".
    cart.type = 2;  // a grade that the road draws
    cart.endTime = OmbrixTime::timestamp() + 75;
    link.Push(S2CSyncEscortDataMsg{{cart}});
    Step();
    const Row row = window["EscortGroup/Road/LaneArea"].Child(0);
    EXPECT_EQ(TextIn(row["NameLab"]), cart.name);
    EXPECT_EQ(TextIn(row["TimeLab"]), "01:15");
    EXPECT_EQ(TextIn(row["PowerLab"]), "Power: " + std::to_string(cart.fightPower));
    // The row carries its owner's id as its first parameter, so a tap can find the cart without
    // reading it back from the labels.
    EXPECT_EQ(OmbrixParamBinder::GetParam<u32>(row, 0), cart.playerID) << "the raid's target";
}

TEST_F(EscortTest, AnOwnersNameOfTheLongestLengthStandsBesideItsCountdownAtTheTextFloor) {
    OpenEscort();
    S2CSyncEscortDataMsg list;
    // Twelve letters next to a ten-minute countdown and a five-digit power load the row's labels
    // all at once.
    list.datas.push_back({.playerID = kOther, .name = "Wanderingsky", .sex = SexType::Male, .job = JobType::RenZu,
                          .type = 5, .fightPower = 99999, .endTime = static_cast<u32>(OmbrixTime::timestamp() + 600)});
    link.Push(std::move(list));
    Step();
    Audit(PanelEnum::EscortPanel, "long-name");
}

TEST_F(EscortTest, TheCartStandsClearOfItsCountdown) {
    const ui::View window = OpenEscort();
    Road({{kOther, 3, 500}});
    const ui::View cart = window["EscortGroup/Road/LaneArea"].Child(0);
    const auto picture = cart.Find<ui::Sprite>("");
    ASSERT_NE(picture, nullptr);
    // The picture's place in the row, taken to the screen as the row is.
    const Rect row = ui::ScreenRect(*cart.node());
    const Rect local = picture->rect(), drawn = picture->pictureRect();
    const float scale = row.width / local.width;
    const Rect onScreen{row.x + (drawn.x - local.x) * scale, row.y + (drawn.y - local.y) * scale, drawn.width * scale,
                        drawn.height * scale};
    EXPECT_TRUE(onScreen.Intersection(ui::ScreenRect(*cart["TimeLab"].node())).empty());
}

TEST_F(EscortTest, ACartsStartAndTheRoadsRedrawFollowFromTheRowsAlreadyOnIt) {
    struct Case {
        int position, present, spread, offset;
        u32 delay;
    };
    // The offsets listed fit 100 × (present − position) / spread: 1, 3 and 2 give 100 × 2 / 2 =
    // 100. The delays fit 14,000 plus 20 for each unit of offset, so 100 gives 16,000.
    for (const Case& test : {Case{0, 0, 1, 0, 14'000}, Case{1, 1, 2, 0, 14'000}, Case{1, 3, 2, 100, 16'000},
                             Case{2, 3, 1, 100, 16'000}, Case{3, 3, 2, 0, 14'000}}) {
        SCOPED_TRACE(test.position);
        EXPECT_EQ(EscortPanel::StartOffset(test.position, test.present, test.spread), test.offset);
        EXPECT_EQ(EscortPanel::RebuildDelay(test.offset), test.delay);
    }
}

TEST_F(EscortTest, TheDaysCountsNeverShowLessThanNothingLeft) {
    // Five escorts against a limit of three would leave -2, which has to show as 0. One raid out
    // of four leaves 3.
    Set(S::EscortCount, 5);
    Set(S::LootCount, 1);
    const ui::View window = OpenEscort();
    EXPECT_EQ(TextIn(window["EscortGroup/EscortCountLab"]), "Escorts left today: 0/3");
    EXPECT_EQ(TextIn(window["EscortGroup/LootCountLab"]), "Raids left today: 3/4");

    // Each drawing of the road tells the server that it was seen.
    Set(S::EscortCount, 1);
    EXPECT_EQ(TextIn(window["EscortGroup/EscortCountLab"]), "Escorts left today: 2/3");
    // The opening's own report was dropped, so this one comes from the redraw that the new count
    // caused.
    const auto seen = link.TakeNumericals(NumericalType::EscortsRelated);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].subtype, ToNumber(S::Viewed));

    // A raid made from the window counts down at once, and draws nothing else.
    Set(S::LootCount, 2);
    EXPECT_EQ(TextIn(window["EscortGroup/LootCountLab"]), "Raids left today: 2/4");
    // The raid count only rewrites its label. A second report here would mean that the whole road
    // had been drawn again.
    EXPECT_THAT(link.TakeNumericals(NumericalType::EscortsRelated), IsEmpty());
}

TEST_F(EscortTest, ARaidIsRefusedOnOnesOwnCartWhenTheDaysRaidsAreUsedAndOnACartRaidedBefore) {
    const ui::View window = OpenEscort();
    // Finds the cart by the owner's name and taps its row. If no row matches, nothing is tapped,
    // which the ordered notices below would reveal as a missing entry.
    const auto raid = [&](u32 owner) {
        ForEachRow(window["EscortGroup/Road/LaneArea"], [&](Row row, int) {
            if (TextIn(row["NameLab"]) == "Owner " + std::to_string(owner)) Tap(row);
        });
        Step();
    };
    // One cart at a time, since carts in one lane cover each other.
    Road({{kSelf, 1, 300}});
    raid(kSelf);
    Road({{kOther, 2, 300}});
    // The earlier raid is written straight into the stored cart, since the road message built by
    // the fixture carries no raiders.
    PlayerManager::Inst().GetEscortDic().Get(kOther)->lootPlayerIDs = {kSelf};
    raid(kOther);
    // The cart still lists the player as a raider, yet the next notice is about the day's limit of
    // four: the count is checked before the earlier raid.
    Set(S::LootCount, 4);
    raid(kOther);
    EXPECT_THAT(ShownNotices(), ElementsAre("You cannot raid your own cart", "You have already raided this escort",
                                            "You have no raids left today"));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::EscortFightPanel));

    // With the count back at 0 and a cart of another owner no refusal applies, so the tap leads to
    // the dialog.
    Set(S::LootCount, 0);
    Road({{kOther + 1, 3, 300}});
    raid(kOther + 1);
    ASSERT_TRUE(HasPanelOpened(PanelEnum::EscortFightPanel));
    EXPECT_EQ(TextIn(Open(PanelEnum::EscortFightPanel)["Panel/NameLab"]), "Owner 2002");
}

TEST_F(EscortTest, TheEscortButtonAsksOutsideTheDoubleWindowAndIsRefusedWhileACartRunsOrNoneAreLeft) {
    // The double windows come from these timer groups. Leaving them out would make the whole day
    // count as double, and the question below would not be asked.
    SceneManager::Inst().InitTimerGroup();
    const ui::View window = OpenEscort();
    EXPECT_FALSE(IsShown(window["EscortGroup/EscortBtn/DoubleMark"]));
    Tap(window["EscortGroup/EscortBtn"]);
    Step();
    EXPECT_EQ(Reminder(), "Send out a cart now?\nCarts pay double from 11:00 to 13:00 and from 22:00 to 23:00.");
    ConfirmReminder();
    EXPECT_TRUE(IsShown(window["GradeGroup"]));
    EXPECT_FALSE(IsShown(window["EscortGroup"]));
    EXPECT_EQ(TextIn(window["GradeGroup/RemainLab"]), "Escorts left today: 3/3");
    EXPECT_EQ(TextIn(window["TitleLab"]), "Escort");
    ClosePanel(PanelEnum::EscortPanel);

    // An end time still ahead is what marks the player's own cart as running; 120 seconds read as
    // "02:00".
    Set(S::EndTime, static_cast<u32>(OmbrixTime::timestamp() + 120));
    const ui::View running = OpenEscort();
    EXPECT_EQ(TextIn(running["EscortGroup/SelfTimeLab"]), "02:00");
    EXPECT_EQ(TextIn(running["EscortGroup/EscortBtn/Label"]), "On the road");
    Tap(running["EscortGroup/EscortBtn"]);
    // The cart is still running when the third escort is counted, but the second tap reports that
    // none are left. The count is therefore tested before the running cart, and the order of the
    // two notices depends on that.
    Set(S::EscortCount, 3);
    Tap(running["EscortGroup/EscortBtn"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("Your cart is still on the road", "You have no escorts left today"));

    // The own countdown hides itself at the end time.
    StepFor(121'000);
    // One second past the 120, so the label has met its end time.
    EXPECT_FALSE(IsShown(running["EscortGroup/SelfTimeLab"]));
}

TEST_F(EscortTest, InsideTheDoubleWindowTheGradesOpenAtOnce) {
    // Without a double window configured, every time is inside it.
    const ui::View window = OpenEscort();
    EXPECT_TRUE(IsShown(window["EscortGroup/EscortBtn/DoubleMark"]));
    Tap(window["EscortGroup/EscortBtn"]);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
    EXPECT_TRUE(IsShown(window["GradeGroup"]));
    EXPECT_EQ(TextIn(window["GradeGroup/Grades/Grade2/NameLab"]), "Ox Wagon");
    EXPECT_EQ(TextIn(window["GradeGroup/UpgradeBtn/CostLab"]), "20");
    EXPECT_EQ(TextIn(window["GradeGroup/OneKeyBtn/CostLab"]), "120");
    // No grade has come from the server in this test, and the first row is marked.
    EXPECT_THAT(Marks(window), ElementsAre(true, false, false, false, false));
    Audit(PanelEnum::EscortPanel, "grades");
}

TEST_F(EscortTest, TheDoubleMarkFollowsTheWindowAsItOpensAndCloses) {
    SceneManager::Inst().InitTimerGroup();
    // Lets the timer groups take their first state before the clock jumps to the evening.
    Step();
    StepTo("2019-06-10 21:59:58");
    // The window stays open through both jumps, from just before 22:00 to just after it and then
    // past 23:00. The mark must follow by itself, not merely be right on opening.
    const ui::View window = OpenEscort();
    EXPECT_FALSE(IsShown(window["EscortGroup/EscortBtn/DoubleMark"]));
    StepTo("2019-06-10 22:00:01");
    EXPECT_TRUE(IsShown(window["EscortGroup/EscortBtn/DoubleMark"]));
    StepTo("2019-06-10 23:00:01");
    EXPECT_FALSE(IsShown(window["EscortGroup/EscortBtn/DoubleMark"]));
}

TEST_F(EscortTest, AnUpgradeOrAFastFinishThatCannotBePaidSendsNothingAndTheCostIsCheckedBeforeTheTopGrade) {
    struct Case {
        u32 grade;
        u64 diamonds;
        std::string_view button;
    };
    // The prices are 20 for an upgrade and 120 for the one-key button, so 10 and 100 both fall
    // short. The third case has the top grade as well: the money notice shows that the price is
    // checked first, since with enough Diamonds the finest cart gets a notice of its own.
    for (const Case& test : {Case{1, 10, "UpgradeBtn"}, Case{1, 100, "OneKeyBtn"}, Case{5, 10, "UpgradeBtn"}}) {
        SCOPED_TRACE(test.diamonds);
        GiveMainPlayer({.id = kSelf, .level = 60, .money = {{MoneyType::Diamond, test.diamonds}}});
        Set(S::Grade, test.grade);
        const ui::View window = OpenEscort();
        Tap(window["EscortGroup/EscortBtn"]);
        Tap(window["GradeGroup"][test.button]);
        EXPECT_THAT(ShownNotices(), ElementsAre("Not enough Diamonds"));
        EXPECT_THAT(link.Take<C2SChangeEscortMsg>(), IsEmpty());
        // The button would be disabled during a roll, so its normal label shows that none has
        // begun.
        EXPECT_TRUE(IsShown(window["GradeGroup/UpgradeBtn/NormalLab"]));
        ClosePanel(PanelEnum::EscortPanel);
        StepFor(3000);  // the notice leaves
    }

    // The player still has the 10 Diamonds of the last case, below the 50 that the fast finish
    // costs.
    Set(S::EndTime, static_cast<u32>(OmbrixTime::timestamp() + 300));
    const ui::View window = OpenEscort();
    Tap(window["EscortGroup/FastCompleteLab"]);
    // The money is checked only after the player agrees, so the refusal appears once the reminder
    // is confirmed and not in its place.
    ConfirmReminder();
    EXPECT_THAT(ShownNotices(), ElementsAre("Not enough Diamonds"));
    EXPECT_THAT(link.Take<C2SQuickCompleteEscortMsg>(), IsEmpty());
}

TEST_F(EscortTest, ACartThatArrivesWhileTheRoadShowsOpensItsResult) {
    const ui::View window = OpenEscort();
    EXPECT_EQ(TextIn(window["EscortGroup/EscortBtn/Label"]), "Escort a cart");
    // The result arrives while the road is on show, so the window opens the arrival unasked and
    // turns the button into the way back to it.
    link.Push(S2CEscortCompletedMsg{.datas = {}, .beLootCount = 0, .isDouble = false});
    Step();
    EXPECT_TRUE(HasPanelOpened(PanelEnum::EscortRewardPanel));
    EXPECT_EQ(TextIn(window["EscortGroup/EscortBtn/Label"]), "See the arrival");
}

TEST_F(EscortTest, AnUpgradeRollsAtLeastTenTicksAndLandsOnTheGradeTheServerSet) {
    struct Case {
        std::string_view button;
        u32 tick;
        bool oneKey;
        u32 grade;
    };
    // The one-key button ticks every 100 ms and ends on grade 5; the plain one ticks every 200 ms
    // and here stays on 1, an upgrade that failed and still has to roll.
    for (const Case& test : {Case{"OneKeyBtn", 100, true, 5}, Case{"UpgradeBtn", 200, false, 1}}) {
        SCOPED_TRACE(test.button);
        // The case before has left the grade at 5, where the button would be refused instead of
        // rolling.
        Set(S::Grade, 1);
        const ui::View window = OpenEscort();
        Tap(window["EscortGroup/EscortBtn"]);
        const ui::View grades = window["GradeGroup"];
        Tap(grades[test.button]);
        const auto sent = link.Take<C2SChangeEscortMsg>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].aKey, test.oneKey);
        EXPECT_TRUE(IsShown(grades["StartBtn/DisabledLab"]));
        // The new grade is in before the roll ends, so the roll has to go on and must not jump to
        // the answer.
        Set(S::Grade, test.grade);

        // Nine ticks in, it still rolls; then it lands and the buttons are back.
        StepFor(test.tick * 9 + test.tick / 2);
        // The step before stops halfway between the ninth and tenth tick: 950 ms at 100 a tick,
        // 1,900 ms at 200.
        EXPECT_TRUE(IsShown(grades["UpgradeBtn/DisabledLab"]));
        // Twenty ticks are a generous limit: with five rows, one round after the tenth tick passes
        // every grade.
        ASSERT_TRUE(StepUntil([&] { return !IsShown(grades["UpgradeBtn/DisabledLab"]); }, test.tick * 20));
        EXPECT_TRUE(IsShown(grades["UpgradeBtn/NormalLab"]));
        std::vector<bool> expected(EscortPanel::kGradeRows, false);
        expected[test.grade - 1] = true;
        EXPECT_EQ(Marks(window), expected);
        ClosePanel(PanelEnum::EscortPanel);
    }
    // Tick 10 from row 0 is back at row 0, which is grade 1, so it lands. Tick 5 is on the same
    // row but short of ten ticks. RollRow wraps at five: 4 + 3 = 7 gives row 2.
    EXPECT_TRUE(EscortPanel::RollLands(0, 10, 1));
    EXPECT_FALSE(EscortPanel::RollLands(0, 5, 1));
    EXPECT_EQ(EscortPanel::RollRow(4, 3), 2);
}

TEST_F(EscortTest, TheFinestCartIsNotUpgradedAndSetsOutWithoutAskingALesserOneAsksFirst) {
    Set(S::Grade, 5);
    const ui::View window = OpenEscort();
    Tap(window["EscortGroup/EscortBtn"]);
    // The player can pay, so the refusal comes from the grade alone.
    Tap(window["GradeGroup/UpgradeBtn"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("It is already at its finest"));
    EXPECT_THAT(link.Take<C2SChangeEscortMsg>(), IsEmpty());
    Tap(window["GradeGroup/StartBtn"]);
    // Setting out sends the start and a fresh query for the road, and the window goes back to the
    // road without waiting for the answer.
    EXPECT_EQ(link.Take<C2SStartEscortMsg>().size(), 1u);
    EXPECT_EQ(link.Take<C2SQueryEscortMsg>().size(), 1u);
    EXPECT_TRUE(IsShown(window["EscortGroup"]));

    // No count or end time has come from the server since the start, so the button opens the
    // grades a second time.
    Set(S::Grade, 2);
    Tap(window["EscortGroup/EscortBtn"]);
    Tap(window["GradeGroup/StartBtn"]);
    EXPECT_EQ(Reminder(), "A finer cart pays more. Set out with this one?");
    EXPECT_THAT(link.Take<C2SStartEscortMsg>(), IsEmpty());
    ConfirmReminder();
    EXPECT_EQ(link.Take<C2SStartEscortMsg>().size(), 1u);
}

TEST_F(EscortTest, CountsThatChangeWhileTheGradesShowLeaveTheHiddenRoadAlone) {
    const ui::View window = OpenEscort();
    Tap(window["EscortGroup/EscortBtn"]);
    link.TakeSent();
    Set(S::EscortCount, 2);
    // Only the visible page follows the count: three less two leaves 1 here, while the hidden road
    // keeps the "3/3" it was drawn with and reports no viewing.
    EXPECT_EQ(TextIn(window["GradeGroup/RemainLab"]), "Escorts left today: 1/3");
    EXPECT_THAT(link.TakeNumericals(NumericalType::EscortsRelated), IsEmpty());
    EXPECT_EQ(TextIn(window["EscortGroup/EscortCountLab"]), "Escorts left today: 3/3");
}

TEST_F(EscortTest, TheFastFinishAsksForItsPriceAndSendsOnceItIsPaid) {
    Set(S::EndTime, static_cast<u32>(OmbrixTime::timestamp() + 300));
    const ui::View window = OpenEscort();
    Tap(window["EscortGroup/FastCompleteLab"]);
    EXPECT_EQ(Reminder(), "Pay 50 Diamonds instead?");
    // Nothing may be sent while the question is still open; only the confirmation spends the
    // Diamonds.
    EXPECT_THAT(link.Take<C2SQuickCompleteEscortMsg>(), IsEmpty());
    ConfirmReminder();
    EXPECT_EQ(link.Take<C2SQuickCompleteEscortMsg>().size(), 1u);
}

// The values go by position: first the raider's id, fourth the grade, fifth the power, then the
// two states. A swapped pair would still compile, so keep the order that the record reads.
StRecordData Raid(std::string name, u32 grade, u32 status, u32 lootStatus) {
    return {.names = {std::move(name), ""}, .values = {kOther, 1, 1, grade, 5000, status, lootStatus}, .rewards = {}};
}

TEST_F(EscortTest, TheHistoryMarksEachRaidShowsTwiceItsLootAndHidesTheRowsOfALongerList) {
    const ui::View window = OpenEscort();
    Tap(window["EscortGroup/HistoryBtn"]);
    EXPECT_EQ(link.Take<C2SQueryRecordMsg>().size(), 1u);
    EXPECT_EQ(TextIn(window["TitleLab"]), "Raid history");
    link.Push(S2CQueryRecordMsg{.type = RecordType::EscortLoot,
                                .records = {Raid("Lian", 3, 0, 1), Raid("Bao", 2, 1, 1), Raid("Yue", 4, 2, 1),
                                            Raid("Hua", 1, 0, 0)}});
    Step();
    const ui::View grid = window["HistoryGroup/ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "DescLab"),
                ElementsAre("Lian (power 5000) raided your Horse Carriage", "Bao (power 5000) raided your Ox Wagon",
                            "Yue (power 5000) raided your Jade Carriage", "Hua (power 5000) raided your Mule Cart"));
    // The marks follow from the last two values: 0 and 1 offer a revenge, 1 and 1 show it won, 2
    // and 1 lost. A raid whose last value is 0 shows none of them, whatever came before.
    std::vector<std::tuple<bool, bool, bool>> marks;
    ForEachRow(grid, [&](Row row, int) {
        marks.emplace_back(IsShown(row["RevengeBtn"]), IsShown(row["WonMark"]), IsShown(row["LostMark"]));
    });
    EXPECT_THAT(marks, ElementsAre(std::tuple{true, false, false}, std::tuple{false, true, false},
                                   std::tuple{false, false, true}, std::tuple{false, false, false}));
    // A grade-3 raid takes 6,000 coins: a revenge wins twice that.
    EXPECT_EQ(TextIn(grid.Child(0)["RewardGrid"].Child(0)["Count"]), "12K");

    // A shorter answer leaves no old raid listed; an empty one is drawn, not asked for again.
    link.Push(S2CQueryRecordMsg{.type = RecordType::EscortLoot, .records = {Raid("Hua", 1, 0, 0)}});
    Step();
    EXPECT_THAT(ShownTexts(grid, "DescLab"), ElementsAre("Hua (power 5000) raided your Mule Cart"));
    link.Push(S2CQueryRecordMsg{.type = RecordType::EscortLoot, .records = {}});
    Step();
    EXPECT_THAT(ShownTexts(grid, "DescLab"), IsEmpty());
    // Covers both the shorter and the empty answer. Treating an empty history as one not yet
    // loaded would make the window ask again and again.
    EXPECT_THAT(link.Take<C2SQueryRecordMsg>(), IsEmpty());

    // Only an open revenge is offered, with the raid's place in the history.
    link.Push(S2CQueryRecordMsg{.type = RecordType::EscortLoot,
                                .records = {Raid("Bao", 2, 1, 1), Raid("Hua", 1, 0, 0), Raid("Lian", 3, 0, 1)}});
    Step();
    // The revenge is on the third row this time, so the request has to take its place in the list
    // from the row that was tapped.
    Tap(grid.Child(2)["RevengeBtn"]);
    ASSERT_TRUE(HasPanelOpened(PanelEnum::EscortFightPanel));
    Tap(Open(PanelEnum::EscortFightPanel)["Panel/ConfirmBtn"]);
    // Comparing all that was sent also shows that the confirmation is the only message.
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 09 04 1D 02 D1 07 00 00"));
    ClosePanel(PanelEnum::EscortFightPanel);
    Step();

    // Closing the history goes back to the road.
    Tap(window["CloseBtn"]);
    EXPECT_TRUE(IsShown(window["EscortGroup"]));
    EXPECT_TRUE(HasPanelOpened(PanelEnum::EscortPanel));
}

TEST_F(EscortTest, ARaidShowsWhatOneRaidTakesARevengeTwiceThatAndEachSendsItsRequest) {
    const auto cart = std::make_shared<EscortData>(EscortData{.playerID = kOther, .playerName = "Lian", .sex = SexType::Female,
                                                              .job = JobType::XianZu, .type = 3, .fightPower = 900});
    // The raid takes the cart itself as its argument. No guild was given, which reads "none", and
    // a grade-3 cart yields 6,000 coins.
    ui::View dialog = Open(PanelEnum::EscortFightPanel, {EscortFightType::Loot, cart})["Panel"];
    link.TakeSent();
    EXPECT_EQ(TextIn(dialog["TitleLab"]), "Raid");
    EXPECT_EQ(TextIn(dialog["ConfirmBtn"]), "Raid");
    EXPECT_EQ(TextIn(dialog["GuildLab"]), "Guild: none");
    EXPECT_EQ(TextIn(dialog["PowerLab"]), "Power: 900");
    EXPECT_EQ(TextIn(dialog["RewardGrid"].Child(0)["Count"]), "6000");
    EXPECT_FALSE(IsShown(dialog["DescLab"]));
    Tap(dialog["ConfirmBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 08 04 1C D1 07 00 00"));
    EXPECT_TRUE(HasPanelOpened(PanelEnum::EscortFightPanel));  // until the player closes it
    Audit(PanelEnum::EscortFightPanel);
    ClosePanel(PanelEnum::EscortFightPanel);

    auto record = std::make_shared<EscortLootRecordData>(RecordType::EscortLoot, 0);
    // The second name is the guild; the fourth value, 3, is the grade and the fifth, 700, the
    // power.
    record->Init({"Bao", "Ember"}, {kOther, 2, 1, 3, 700, 0, 1}, {});
    // A revenge takes the raid's place in the history before the record. The grade is again 3, so
    // the 6,000 coins double to "12K".
    dialog = Open(PanelEnum::EscortFightPanel, {EscortFightType::Revenge, 4, record})["Panel"];
    EXPECT_EQ(TextIn(dialog["TitleLab"]), "Revenge");
    EXPECT_EQ(TextIn(dialog["RewardCaption"]), "You may win back");
    EXPECT_EQ(TextIn(dialog["GuildLab"]), "Guild: Ember");
    EXPECT_EQ(TextIn(dialog["RewardGrid"].Child(0)["Count"]), "12K");
    EXPECT_TRUE(IsShown(dialog["DescLab"]));
    Tap(dialog["ConfirmBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 09 04 1D 04 D1 07 00 00"));
}

TEST_F(EscortTest, AConfirmationWithoutItsArgumentsFillsOnlyThePlaceholdersAndSendsNothing) {
    const auto record = std::make_shared<EscortLootRecordData>(RecordType::EscortLoot, 0);
    // The first dialog lacks its cart and the second its record, though it has a place. Either way
    // the confirmation must send neither of the two requests.
    for (const Args& args : {Args{EscortFightType::Loot}, Args{EscortFightType::Revenge, 0}}) {
        const ui::View dialog = Open(PanelEnum::EscortFightPanel, args)["Panel"];
        Tap(dialog["ConfirmBtn"]);
        EXPECT_THAT(link.Take<C2SLootEscortMsg>(), IsEmpty());
        EXPECT_THAT(link.Take<C2SEscortRevengeMsg>(), IsEmpty());
        ClosePanel(PanelEnum::EscortFightPanel);
    }
    const ui::View dialog = Open(PanelEnum::EscortFightPanel, {EscortFightType::Revenge, 0})["Panel"];
    EXPECT_EQ(TextIn(dialog["PowerLab"]), "Power: 0");
    // Nothing follows the caption, unlike the "none" of a cart whose owner has no guild: here
    // there is no record to read.
    EXPECT_EQ(TextIn(dialog["GuildLab"]), "Guild: ");
}

TEST_F(EscortTest, TheArrivalPaysTheRewardLessEachRobberyDoubledInTheDoubleWindowAndTheFinestCartLosesNothing) {
    struct Case {
        u8 grade, robbed;
        bool isDouble;
        std::string_view coins, gems;
    };
    // Grade 1 pays 20,000 coins and loses 2,000 for each robbery, so two cost 4,000. The double
    // window doubles both, to 40,000 and 8,000. Grade 5 is robbed twice as well but shows no loss,
    // and the gems show none in these cases.
    for (const Case& test : {Case{1, 2, false, "[009500]20000[-] [DB0000]-4000[-]", "[009500]2[-] "},
                             Case{1, 2, true, "[009500]40000[-] [DB0000]-8000[-]", "[009500]4[-] "},
                             Case{5, 2, false, "[009500]100000[-] ", "[009500]10[-] "},
                             Case{3, 0, false, "[009500]60000[-] ", "[009500]6[-] "}}) {
        SCOPED_TRACE(test.coins);
        Set(S::Grade, test.grade);
        link.Push(S2CEscortCompletedMsg{.datas = {}, .beLootCount = test.robbed, .isDouble = test.isDouble});
        Step();
        const ui::View dialog = Open(PanelEnum::EscortRewardPanel)["Panel"];
        // Reads the label's own text, colour codes included, so gain and loss are checked with
        // their colours. The space after the gain stays even when no loss follows.
        const auto line = [&](std::string_view row) { return dialog["RewardGrid"][row].Find<ui::Label>("Label")->text(); };
        EXPECT_EQ(line("Reward1"), "Coins " + std::string(test.coins));
        EXPECT_EQ(line("Reward2"), "Gem Shard " + std::string(test.gems));
        EXPECT_FALSE(IsShown(dialog["RewardGrid/Reward3"]));
        ClosePanel(PanelEnum::EscortRewardPanel);
    }
}

TEST_F(EscortTest, APendingArrivalOpensWithTheEscortAndItsRaidsFillNoMoreThanTheRows) {
    std::vector<StEscortInfoData> raids;
    // The list is empty only for the first name, so Tao's raid alone is flagged as held off and
    // the other four count as robberies, matching the 4 in the message.
    for (const char* name : {"Tao", "Hua", "Kai", "Rui", "Mo"}) raids.push_back({name, raids.empty()});
    // The result comes before the window exists, so it has to be kept and shown on opening.
    link.Push(S2CEscortCompletedMsg{.datas = raids, .beLootCount = 4, .isDouble = false});
    Set(S::Grade, 2);
    const ui::View window = OpenEscort();
    ASSERT_TRUE(HasPanelOpened(PanelEnum::EscortRewardPanel));
    EXPECT_EQ(TextIn(window["EscortGroup/EscortBtn/Label"]), "See the arrival");
    const ui::View dialog = Open(PanelEnum::EscortRewardPanel)["Panel"];
    EXPECT_EQ(TextIn(dialog["GradeNameLab"]), "Ox Wagon");
    // There are four rows for five raids, so Mo, the last, is left out.
    EXPECT_THAT(ShownTexts(dialog["LootGrid"], "Label"),
                ElementsAre("Tao raided your Ox Wagon", "Hua raided your Ox Wagon", "Kai raided your Ox Wagon",
                            "Rui raided your Ox Wagon"));
    EXPECT_THAT(ShownTexts(dialog["LootGrid"], "ResultLab"), ElementsAre("Held off", "Robbed", "Robbed", "Robbed"));
    Audit(PanelEnum::EscortRewardPanel);

    // The escort button leads back to the arrival, not to the grades.
    ClosePanel(PanelEnum::EscortRewardPanel);
    Step();
    Tap(window["EscortGroup/EscortBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::EscortRewardPanel));
    // A waiting result takes precedence over a new escort, so the grades stay hidden until it has
    // been claimed.
    EXPECT_FALSE(IsShown(window["GradeGroup"]));

    // The claim is sent as a plain one; the arrival closes once the server has dropped the result.
    Tap(Open(PanelEnum::EscortRewardPanel)["Panel/ClaimBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 05 04 1F 00"));
    // Sending the claim is not enough to close the arrival, since the result is still stored until
    // the server answers.
    EXPECT_TRUE(HasPanelOpened(PanelEnum::EscortRewardPanel));
    // This test has not set an end time before, so it is first made 1 and then goes back to 0.
    // After the two updates the arrival has closed and the road has been asked for once.
    Set(S::EndTime, 1);
    Set(S::EndTime, 0);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::EscortRewardPanel));
    EXPECT_EQ(link.Take<C2SQueryEscortMsg>().size(), 1u);

    // Without a result waiting, the arrival closes at once.
    Open(PanelEnum::EscortRewardPanel);
    // The result is gone by now, so the panel opened by hand finds nothing to show.
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::EscortRewardPanel));
}

}  // namespace
}  // namespace ombrix
