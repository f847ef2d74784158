/*
 * Checks the peach festival panel: its picks, its time limit, the tasks of the saucer peach tab
 * and the exchanges. A test defines task rows and progress in the shared DynTaskManager, opens the
 * panel for a prepared player, then taps or pushes updates and compares labels, visible rows and
 * sent messages. Definitions go in before the opening. Because the manager outlives the panel and
 * the fixture, it is reset before and after a test. The clock is also set by the fixture, as the
 * limits count from the day the server opened.
 */
#include "engine/time/timer_manager.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/task_messages.h"
#include "game/player/dyn_task_data.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/view/panels/events/activation_treasure.h"
#include "game/view/panels/events/peach_festival_panel.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum DynTaskType;
using testing::ElementsAre;
using testing::IsEmpty;

// The counter of picks made, kept under the number of the draw kind. Giving the player a value for
// it decides whether the next single pick is free.
constexpr u16 kPicks = ToNumber(MiscType::PeentoTreasure);
constexpr std::string_view kPickOne = "00 0B 04 04 85 3B 00 01 00 00 00";
constexpr std::string_view kPage = "WateringGroup/PeachPickPanelComopnent";

class PeachFestivalTest : public PanelTest {
protected:
    PeachFestivalTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        // The opening day counts as day one, so with the server opened on the 10th the clock
        // stands at 10:00 on day three. A limit of "o1-o3" then ends at the coming midnight, 14
        // hours away.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 08:00");
        StepTo("2019-06-12 10:00");
    }
    // The manager is a singleton: rows left in it would show up in whatever test uses it next, in
    // this fixture or another.
    ~PeachFestivalTest() override { DynTaskManager::Inst().Reset(); }

    // The items cover the exchanges defined below: 12 of 24250 against a need of 10, and at least
    // one of each of the three items the other exchange asks for. Messages from setting up the
    // player are dropped, and opening on the first tab sends none, so a test may compare its first
    // tap directly.
    ui::View OpenFestival(u32 picks, u64 diamonds, Args args = {}) {
        GiveMainPlayer({.level = 60,
                        .money = {{MoneyType::Diamond, diamonds}},
                        .numericals = {{NumericalType::MiscNumerical, kPicks, picks}},
                        .items = {{24250, 12}, {24251, 2}, {24253, 5}}});
        link.TakeSent();
        return Open(PanelEnum::PeachActivationPanel, std::move(args))["Panel"];
    }

    static void Define(std::vector<StDynTaskData> rows) { DynTaskManager::Inst().UpdateDynTaskData(rows); }
    // The kind of a task travels in the icon field as a number in text: "1" puts it under the
    // first peach tab, "2" under Honey. Targets and rewards are the same for every task made here,
    // so tests tell tasks apart by subtype and text.
    static StDynTaskData Task(DynTaskType type, u8 subtype, std::string kind, std::string desc) {
        return {.type = type, .subtype = subtype, .targets = "76|=10", .rewards = "24250|2", .icon = std::move(kind),
                .desc = std::move(desc)};
    }
    // Sends one progress value, which fills {0} in the task's text; a {1} therefore finds no
    // value. Completed and claimed are separate: completed alone gives a button to claim, both
    // together the finished mark, neither the "Not yet" button.
    static void Progress(DynTaskType type, u8 subtype, u32 count, bool completed, bool claimed = false) {
        DynTaskManager::Inst().UpdateTaskData({{.type = type,
                                                .subtype = subtype,
                                                .completed = completed,
                                                .rewardStatus = claimed,
                                                .progress = {{.targetType = TaskTargetType::PersonalDynValue,
                                                              .value = static_cast<i32>(count)}}}});
    }

    FakeLink link;
};

TEST_F(PeachFestivalTest, FreePicksLastWhileFewerThanTheConstantAreMadeAndTenPicksAlwaysPay) {
    // Three free picks, two made; no diamonds, so whatever is paid stops at the bag check.
    const ui::View page = OpenFestival(2, 0)[kPage];
    EXPECT_TRUE(page["PickFree"]->active());
    EXPECT_FALSE(page["PickOneIcon"]->active());
    EXPECT_FALSE(page["PickOneLab"]->active());
    EXPECT_EQ(TextIn(page["PickTenLab"]), "450");
    EXPECT_EQ(SpriteIn(page["RewardsGrid/Prize1/ItemIcon"]), "ItemImmortalPeach");

    Tap(page["PickOneBtn"]);
    // A free pick goes out at once although the player has no diamonds, and without a question.
    EXPECT_THAT(link.TakeSent(), ElementsAre(kPickOne));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
    // One free pick is left at this point, 2 of 3 being made, yet it does not reduce the price of
    // ten: 450 is asked and the empty bag stops it.
    Tap(page["PickTenBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());

    // The third pick brings the counter up to the constant. 3 is no longer below 3, so the free
    // mark gives way to the price of 50 and the same tap now stops at the bag check.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::MiscNumerical, .subtype = kPicks, .value = 3});
    EXPECT_FALSE(page["PickFree"]->active());
    EXPECT_EQ(TextIn(page["PickOneLab"]), "50");
    Tap(page["PickOneBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(PeachFestivalTest, APaidPickAsksFirstAndTheOddsOpen) {
    // Three picks are made, so none is free, and 1000 diamonds cover the 450 for ten. The bag
    // check passes, and only the question holds the message back.
    const ui::View page = OpenFestival(3, 1'000)[kPage];
    Tap(page["ProbabilityViewBtn"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
    // The odds are shown in the same panel as the question. Left open, it would make the last
    // check pass without any question.
    UIManager::Inst().ClosePanel(PanelEnum::ReminderPanel, false);
    host().Step();
    Tap(page["PickTenBtn"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(PeachFestivalTest, ASecondInitKeepsTheOneTimerAndCountsTheNewActivity) {
    // The panel opened without an argument counts down PeachWaterTreasure, while the second Init
    // names PeachTreasure. Their different last days, three and nine, show in the label which
    // activity is being counted.
    Define({{.type = PeachWaterTreasure, .subtype = 0, .limitServerTime = "o1-o3"},
            {.type = PeachTreasure, .subtype = 0, .limitServerTime = "o1-o9"}});
    const ui::View page = OpenFestival(0, 0)[kPage];
    EXPECT_EQ(TextIn(page["ActivationTime"]), "Time left: 14:00:00");
    // Taken after the opening, so the page's own timer is already in the number. A second Init
    // that added another instead of keeping it would raise the count by one.
    const int timers = TimerManager::Inst().timerCount();

    page.Find<ActivationTreasureComponent>("")->Init(MiscType::PeentoTreasure, 128, PeachTreasure,
                                                     ConstantType::PanTaoFreeCount, 0);
    EXPECT_NE(TextIn(page["ActivationTime"]), "Time left: 14:00:00");
    EXPECT_EQ(TimerManager::Inst().timerCount(), timers);

    // A draw without a ten-pick row changes neither button.
    page.Find<ActivationTreasureComponent>("")->Init(MiscType::ShenShouJiangLin, 128, PeachTreasure,
                                                     ConstantType{}, 0);
    // Still the values of the peach draw, set by the earlier calls.
    EXPECT_EQ(TextIn(page["PickOneLab"]), "50");
    EXPECT_EQ(TextIn(page["PickTenLab"]), "450");
}

// The arguments that choose an edition, the type its tasks are stored under and the request that
// showing the saucer peach tab must send.
struct EditionCase {
    Args args;
    DynTaskType tasks;
    std::string_view growthRequest;
};

TEST_F(PeachFestivalTest, TheEditionChoosesTheActivitiesAndTheGrowthRequest) {
    const EditionCase cases[]{
        {{}, SaucerPeachWater, "00 0B 04 04 9F 30 00 00 00 00 00"},
        {{PeachType::PeachPick}, SaucerPeachReward, "00 0B 04 04 9F 35 00 00 00 00 00"},
    };
    for (const EditionCase& c : cases) {
        // Only the type of this edition is defined, so a panel reading the other one would show an
        // empty list. Subtype 0 is the header that names the kinds and gets no row; the one task
        // has no progress yet, so {0} becomes 0.
        Define({{.type = c.tasks, .subtype = 0, .desc = "Flat"}, Task(c.tasks, 1, "1", "Pick {0}")});
        const ui::View panel = OpenFestival(0, 0, c.args);
        Tap(panel["TogglesGroup/SaucerPeach"]);
        EXPECT_THAT(link.TakeSent(), ElementsAre(c.growthRequest));
        EXPECT_THAT(ShownTexts(panel["SaucerPeachGroup/TaskScrollView/Grid"], "DescLab"), ElementsAre("Pick 0"));
        UIManager::Inst().ClosePanel(PanelEnum::PeachActivationPanel, false);
        // Removes this edition's rows, so that the next case cannot pass on tasks left by the one
        // before.
        DynTaskManager::Inst().Reset();
    }
}

TEST_F(PeachFestivalTest, TasksGoByKindFillTheirTextsAndLeaveNoStaleRows) {
    // Two rows are not tasks: subtype 0 carries the tab captions, split at the semicolon, and
    // subtype 100 carries the full growth of the tree, 40, the second number in "12/40".
    Define({{.type = SaucerPeachWater, .subtype = 0, .desc = "Flat;Honey"},
            {.type = SaucerPeachWater, .subtype = 100, .targets = "76|=40"},
            Task(SaucerPeachWater, 1, "1", "Water {0}/10"),
            Task(SaucerPeachWater, 2, "1", "Water {1} or {x}"),  // placeholders without a value stay as written
            Task(SaucerPeachWater, 3, "2", "Pick honey peaches ({0}/10)")});
    Progress(SaucerPeachWater, 1, 10, true);
    Progress(SaucerPeachWater, 2, 4, false);
    Progress(SaucerPeachWater, 3, 7, true, true);
    const ui::View panel = OpenFestival(0, 0);
    // The growth arrives after the opening but before its tab is shown, and must be there when the
    // tab is drawn.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::DynTaskNumerical, .subtype = 48, .value = 12});
    Tap(panel["TogglesGroup/SaucerPeach"]);
    // Drops the growth request that showing the tab sends.
    link.TakeSent();

    const ui::View group = panel["SaucerPeachGroup"];
    EXPECT_EQ(TextIn(group["PeachSlider/Label"]), "12/40");
    // The header names two kinds; the third tab keeps its own caption.
    EXPECT_EQ(TextIn(group["PeachToggles/Honey/Label"]), "Honey");
    EXPECT_EQ(TextIn(group["PeachToggles/Celestial/Label"]), "Celestial Peach");
    const ui::View grid = group["TaskScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "DescLab"), ElementsAre("Water 10/10", "Water {1} or {x}"));
    EXPECT_EQ(TextIn(grid.Child(0)["ObtainBtn/Label"]), "Claim");
    EXPECT_TRUE(grid.Child(0)["ObtainBtn/RedPoint"]->active());
    EXPECT_EQ(TextIn(grid.Child(1)["ObtainBtn/Label"]), "Not yet");

    Tap(grid.Child(0)["ObtainBtn"]);
    // The claim must carry the task's own subtype, 1, although its row is the grid's child 0.
    EXPECT_THAT(link.Take<C2SDynTaskRewardMsg>(), ElementsAre(testing::Field(&C2SDynTaskRewardMsg::subtype, 1)));

    Tap(group["PeachToggles/Honey"]);
    EXPECT_THAT(ShownTexts(grid, "DescLab"), ElementsAre("Pick honey peaches (7/10)"));
    EXPECT_TRUE(grid.Child(0)["FinishImg"]->active());
    EXPECT_FALSE(grid.Child(0)["ObtainBtn"]->active());
    // The first kind had two rows and this one has a single row. The spare row stays in the grid
    // but hidden, or it would still show the text of the first kind.
    EXPECT_FALSE(grid.Child(1)->active());
    Audit(PanelEnum::PeachActivationPanel, "kinds");
    Tap(group["PeachToggles/Celestial"]);
    EXPECT_THAT(ShownTexts(grid, "DescLab"), IsEmpty());
}

TEST_F(PeachFestivalTest, TheTreeShowsItsGrowthWhenTheChosenKindHasNoTasks) {
    Define({{.type = SaucerPeachWater, .subtype = 0, .desc = "Flat;Honey"},
            {.type = SaucerPeachWater, .subtype = 100, .targets = "76|=40"},
            Task(SaucerPeachWater, 1, "2", "Honey {0}")});
    // The growth is known before the festival opens, so only showing the tab can draw it.
    GiveMainPlayer({.level = 60, .numericals = {{NumericalType::DynTaskNumerical, 48, 12}}});
    const ui::View panel = Open(PanelEnum::PeachActivationPanel)["Panel"];
    Tap(panel["TogglesGroup/SaucerPeach"]);
    // The first kind is chosen when the tab opens, and the single task belongs to the second, so
    // the list is empty while the tree must still be drawn.
    EXPECT_THAT(ShownTexts(panel["SaucerPeachGroup/TaskScrollView/Grid"], "DescLab"), IsEmpty());
    EXPECT_EQ(TextIn(panel["SaucerPeachGroup/PeachSlider/Label"]), "12/40");
}

TEST_F(PeachFestivalTest, ExchangesShowWhatIsLeftSortUsedUpLastAndMakeRoomForThreeNeeds) {
    // Subtype 1 needs one item and is used up, subtype 2 needs three and is untouched. Sorting by
    // what is left therefore reverses their order, which makes child 0 the wide row and child 1
    // the narrow one.
    Define({{.type = PeachWarterExchange, .subtype = 1, .needCapitals = "24250|10", .rewards = "24251|1",
             .maxCount = 2, .desc = "Left: {0}"},
            {.type = PeachWarterExchange, .subtype = 2, .needCapitals = "24250|1;24251|1;24253|1",
             .rewards = "24252|1", .maxCount = 3, .desc = "Left: {0}"}});
    // Taken more often than allowed: none left, not a wrapped count.
    DynTaskManager::Inst().UpdateTaskData(
        {{.type = PeachWarterExchange, .subtype = 1, .rewardCount = 5, .rewardStatus = true}});
    const ui::View panel = OpenFestival(0, 0);
    Tap(panel["TogglesGroup/Exchange"]);
    EXPECT_FALSE(panel["TitleBg"]->active());

    const ui::View grid = panel["ExchangeGroup/ExchangeScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "CountLab"), ElementsAre("Left: 3", "Left: 0"));
    const ui::View wide = grid.Child(0);
    // Three needs take more room, so the equals sign and the reward sit further right than in the
    // row with one need: 62 against -68 and 127 against 0.
    EXPECT_EQ(wide["EqualIcon"]->localPosition(), Vec3(62, -12, 0));
    EXPECT_EQ(wide["RewardGroup"]->localPosition(), Vec3(127, -12, 0));
    EXPECT_TRUE(wide["PlusGroup"].Child(1)->active());
    const ui::View narrow = grid.Child(1);
    EXPECT_EQ(narrow["EqualIcon"]->localPosition(), Vec3(-68, -12, 0));
    EXPECT_EQ(narrow["RewardGroup"]->localPosition(), Vec3(0, -12, 0));
    // Plus signs stand between needs: three needs show the second sign, a single need not even the
    // first.
    EXPECT_FALSE(narrow["PlusGroup"].Child(0)->active());

    Tap(wide["ExchangeBtn"]);
    // The row at the top sends subtype 2, so the button follows the exchange it shows and not its
    // place in the list.
    EXPECT_THAT(link.Take<C2SDynTaskBuyMsg>(), ElementsAre(testing::Field(&C2SDynTaskBuyMsg::subtype, 2)));
}

}  // namespace
}  // namespace ombrix
