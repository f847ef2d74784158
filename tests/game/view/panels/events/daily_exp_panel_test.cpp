/*
 * Drives the daily experience panel through its own widgets. The tests give a main player and
 * report task progress first, then open the panel, read its labels and tap its buttons, and look
 * at what the fake link caught or at which panels are open afterwards. Only the price of the
 * one-key finish is also checked by a direct call. Players, tasks and open panels live in shared
 * managers, so a loop that opens the panel several times closes it and steps the host before the
 * next pass.
 */
#include "game/view/panels/events/daily_exp_panel.h"

#include "game/net/messages.h"
#include "game/player/task_manager.h"
#include "game/types/event_types.h"
#include "host/ui/inspect.h"
#include "host/ui/slider.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/task_fixture.h"

namespace ombrix {
namespace {

// The sample chests ask for 20, 40 ... 100 activity; the daily tasks are a strengthening, level 100 and five shakes
// of the money tree. Experience levels run from 1 to 10, level n asking for n x 200 points.
constexpr u16 kChest20 = 34100;
constexpr u16 kChest40 = 34101;
constexpr u16 kChest60 = 34102;
// The chest between, 34103, has no constant. This one is the last of the sample list, so its
// progress is what the panel shows as the day's activity.
constexpr u16 kChest100 = 34104;
constexpr u16 kStrengthen = 34110;
constexpr u16 kReachLevel = 34111;
constexpr u16 kShakeTree = 34112;
// The peace tasks: three field bosses, two escorts, five treasure maps and two personal bosses. The one-key finish
// prices a missing map at 5 diamonds and a missing personal boss at 10.
constexpr u16 kPeaceBosses = 34120;
constexpr u16 kPeaceEscort = 34121;
constexpr u16 kPeaceMaps = 34122;
constexpr u16 kPeacePersonal = 34123;

// The target defaults to Activity, which is what the chests count, so chest calls can leave it
// out. The claimed flag stands before it, so a call that names a target has to spell that flag out
// too.
void Report(u16 id, bool completed, i32 value, bool claimed = false, TaskTargetType target = TaskTargetType::Activity) {
    ReportTask(id, completed, value, claimed, target);
}

class DailyExpPanelTest : public TaskPanelTest {
protected:

    ui::View OpenPanel(Args args = {}) {
        const ui::View root = Open(PanelEnum::EveryDayExperiencePanel, std::move(args))["Panel"];
        // Drops whatever was sent up to and during the opening, so that later checks on the link
        // see only what the test's own taps cause.
        link.TakeSent();
        return root;
    }
    static ui::View PageOf(ui::View root) { return root["ExperiencePanelGroup/ExperiencePanelComponent"]; }
    // The ui:: qualification is needed: inside the class the bare name finds this member and hides
    // the free function.
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    // The fixture is built anew for each test, so no test sees messages left by another.
    FakeLink link;
};

// Level 0 needs the 200 points of level 1, and level 3 needs 4 x 200 = 800. Level 10 is the last,
// so the count loses its second half and the upgrade button gives way to the top-level mark.
TEST_F(DailyExpPanelTest, TheExperienceBarFollowsTheNextLevelOrFillsAtTheTop) {
    struct Case {
        u32 level, points;
        const char* count;
        bool hasNext;
        const char* hp;  // the first attribute's value
    };
    for (const Case& c : {Case{0, 150, "150/200", true, "0"}, Case{3, 500, "500/800", true, "1500"},
                          Case{10, 2300, "2300", false, "5000"}}) {
        // Both numbers share one numerical type: subtype 0 holds the level and subtype 1 the
        // points.
        GiveMainPlayer(
            {.level = 120,
             .numericals = {{NumericalType::Experience, 0, c.level}, {NumericalType::Experience, 1, c.points}}});
        const ui::View page = PageOf(OpenPanel());
        EXPECT_EQ(TextIn(page["LevelLab"]), "Lv." + std::to_string(c.level));
        EXPECT_EQ(TextIn(page["ExpSlider/Count"]), c.count) << c.level;
        EXPECT_EQ(TextIn(page["AttrGroup/Attr1"]), "HP:");
        EXPECT_EQ(TextIn(page["AttrGroup/Attr1/AttrValue"]), c.hp) << c.level;
        EXPECT_FALSE(IsShown(page["AttrGroup/Attr4"]));
        EXPECT_EQ(IsShown(page["UpgradeBtn"]), c.hasNext) << c.level;
        EXPECT_EQ(IsShown(page["UpgradeRewards"]), c.hasNext) << c.level;
        EXPECT_EQ(IsShown(page["MaxLevel"]), !c.hasNext) << c.level;
        // The panel is closed inside the loop so that the next case is drawn by a fresh opening
        // and not by an update of this one.
        UIManager::Inst().ClosePanel(PanelEnum::EveryDayExperiencePanel, false);
        host().Step();
    }
}

// With a need of zero the share of points would be 500 / 0, so the bar has to be set to full
// without dividing, and the level up stays on offer.
TEST_F(DailyExpPanelTest, ANextLevelThatAsksForNoPointsFillsTheBar) {
    // Level 4 names no experience points.
    LoadSampleTables({{"numerical", R"(
        type        subtype  level  materials  attributes  incomes
        Experience  0        4      -          HP|2000     $BindDiamond|40
    )"}});
    TaskManager::Inst().Reset();  // its tasks point into the tables just replaced
    // Level 3 is held because the row replaced above is the one for level 4, the next level.
    GiveMainPlayer({.level = 120,
                    .numericals = {{NumericalType::Experience, 0, 3}, {NumericalType::Experience, 1, 500}}});
    const ui::View page = PageOf(OpenPanel());
    EXPECT_EQ(TextIn(page["ExpSlider/Count"]), "500/0");
    EXPECT_FLOAT_EQ(page["ExpSlider"].Find<ui::ProgressBar>("")->value(), 1.0f);
    EXPECT_TRUE(IsShown(page["UpgradeBtn"]));
}

TEST_F(DailyExpPanelTest, NewPointsMoveTheBarAndALevelUpAsksTheServer) {
    GiveMainPlayer(
        {.level = 120, .numericals = {{NumericalType::Experience, 0, 1}, {NumericalType::Experience, 1, 100}}});
    const ui::View page = PageOf(OpenPanel());
    EXPECT_EQ(TextIn(page["ExpSlider/Count"]), "100/400");
    Tap(page["UpgradeBtn"]);
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());  // 100 of 400 points

    // The points as the server sends them: one short of the need, then exactly the need.
    const auto gain = [&](u64 points) {
        // The push reaches the open page before the tap, so the tap is judged by the new points.
        link.Push(S2CUpdateNumericalMsg{.type = NumericalType::Experience, .subtype = 1, .value = points});
        Tap(page["UpgradeBtn"]);
        return link.Take<C2SUpdateNumericalMsg>();
    };
    EXPECT_TRUE(gain(399).empty());
    EXPECT_EQ(TextIn(page["ExpSlider/Count"]), "399/400");
    const auto sent = gain(400);
    // Asking for the level up takes no points away on the client: the bar stays at 400/400 until
    // the server sends new numbers.
    EXPECT_EQ(TextIn(page["ExpSlider/Count"]), "400/400");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().type, NumericalType::Experience);
    // The request names the level (subtype 0), although the points (subtype 1) decide whether it
    // may be sent.
    EXPECT_EQ(sent.front().subtype, 0u);
    // The level is still 1 because no answer was pushed, so a further tap asks again. Points above
    // the need are shown as they are, not cut to 400.
    EXPECT_EQ(gain(450).size(), 1u);
    EXPECT_EQ(TextIn(page["ExpSlider/Count"]), "450/400");
}

TEST_F(DailyExpPanelTest, AChestIsClaimedOnceReachedAndPreviewedBefore) {
    GiveMainPlayer({.level = 120});
    // One chest for each state: claimed, reached but unclaimed, and two that are still out of
    // reach at 50 activity.
    Report(kChest20, true, 20, /*claimed=*/true);
    Report(kChest40, true, 40);
    Report(kChest60, false, 50);
    Report(kChest100, false, 50);
    const ui::View page = PageOf(OpenPanel());
    const ui::View chests = page["ActiveRewardGroup"];
    // The last chest of the list holds the day's activity.
    EXPECT_EQ(TextIn(page["ActiveValue"]), "50");
    EXPECT_EQ(TextIn(chests.Child(2)["Label"]), "60");
    EXPECT_TRUE(IsShown(chests.Child(0)["Finish"]));
    EXPECT_TRUE(IsShown(chests.Child(1)["RedPoint"]));
    EXPECT_FALSE(IsShown(chests.Child(2)["RedPoint"]));

    // A claimed chest must not be claimed twice, so its tap sends nothing.
    Tap(chests.Child(0));
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());

    Tap(chests.Child(1));
    const auto claims = link.Take<C2STaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.front().taskID, kChest40);

    // A claim that the server confirms marks the chest.
    TaskManager::Inst().SuccessGetTaskReward(kChest40);
    // The manager's record and the redraw are separate steps: the open page hears of the claim
    // through this event, and the host step lets it take effect.
    Dispatch<EventTypes::UpdateTask>(TaskEventType::Award, TaskType::Daily, TaskSubType::ActivityBox);
    host().Step();
    EXPECT_TRUE(IsShown(chests.Child(1)["Finish"]));
    EXPECT_FALSE(IsShown(chests.Child(1)["RedPoint"]));

    // A chest out of reach at 50 of 60 opens the reward preview in place of a claim.
    Tap(chests.Child(2));
    host().Step();
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::RewardShowPanel));
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());
}

TEST_F(DailyExpPanelTest, ChestsBeyondTheListKeepTheirLookAndTakeNoClick) {
    // Only three chests today: the last two children of the group stay as the template has them.
    LoadSampleTables({{"task", R"(
        id           type   subtype  name   targets
        34103..34104  Daily  None     Spare  Activity|=100
    )"}});
    TaskManager::Inst().Reset();
    GiveMainPlayer({.level = 120});
    // The 60 chest is now the last of the list, so its 30 points become the day's activity, where
    // the full list reads them from the 100 chest.
    Report(kChest60, false, 30);
    const ui::View page = PageOf(OpenPanel());
    const ui::View chests = page["ActiveRewardGroup"];
    EXPECT_EQ(TextIn(chests.Child(2)["Label"]), "60");
    EXPECT_EQ(TextIn(chests.Child(3)["Label"]), "");
    // The day's activity is the progress of the last chest of the list.
    EXPECT_EQ(TextIn(page["ActiveValue"]), "30");

    // The fourth child has no chest behind it, so its tap must neither claim nor open a preview
    // for a task that is not there.
    Tap(chests.Child(3));
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::RewardShowPanel));
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());
}

TEST_F(DailyExpPanelTest, DoneTasksGoLastAndTiesByTheirIds) {
    GiveMainPlayer({.level = 120});
    // The reports come in a different order from the rows, so the rows cannot pass by keeping the
    // order of arrival. The finished task has the lowest id, 34110, and still goes last; the open
    // ones follow as 34111 and 34112.
    Report(kStrengthen, true, 1, false, TaskTargetType::IntensifyCount);
    Report(kShakeTree, false, 2, false, TaskTargetType::MoneyTreeCount);
    Report(kReachLevel, false, 90, false, TaskTargetType::Level);
    const ui::View grid = PageOf(OpenPanel())["EveryTaskGroup/Grid"];
    EXPECT_EQ(ShownTexts(grid, "TaskName"),
              (std::vector<std::string>{"Reach level 100", "Shake the money tree 5 times", "Strengthen your gear"}));
    EXPECT_TRUE(IsShown(grid.Child(2)["FinishLab"]));
    EXPECT_FALSE(IsShown(grid.Child(2)["GotoBtn"]));
    EXPECT_EQ(TextIn(grid.Child(1)["TaskCount"]), "2/5");
    EXPECT_EQ(TextIn(grid.Child(0)["TaskExp"]), "Activity +10");
}

TEST_F(DailyExpPanelTest, TheTaskRowsFollowTheDaysTasksWithThePageOpen) {
    GiveMainPlayer({.level = 120});
    Report(kStrengthen, true, 1, false, TaskTargetType::IntensifyCount);
    const ui::View grid = PageOf(OpenPanel())["EveryTaskGroup/Grid"];
    // Looks the row up by its text at each call, because a task changes its place in the grid when
    // it becomes done or open again.
    const auto strengthen = [&] {
        for (int row = 0; row < grid->childCount(); ++row) {
            if (TextIn(grid.Child(row)["TaskName"]) == "Strengthen your gear") return grid.Child(row);
        }
        return grid.Child(0);
    };
    EXPECT_TRUE(IsShown(strengthen()["FinishLab"]));

    // A new day: the task starts again, told by an update of the task alone, and the row follows it.
    Report(kStrengthen, false, 0, false, TaskTargetType::IntensifyCount);
    Dispatch<EventTypes::UpdateTask>(TaskEventType::Update, TaskType::Activity, TaskSubType::None);
    host().Step();
    EXPECT_FALSE(IsShown(strengthen()["FinishLab"]));
    EXPECT_EQ(TextIn(strengthen()["TaskCount"]), "0/1");

    // Done again, told by the day's whole list.
    Report(kStrengthen, true, 1, false, TaskTargetType::IntensifyCount);
    Dispatch<EventTypes::UpdateTaskList>();
    host().Step();
    EXPECT_TRUE(IsShown(strengthen()["FinishLab"]));
}

TEST_F(DailyExpPanelTest, TheOpeningTabChoosesThePageAndTheTitle) {
    GiveMainPlayer({.level = 120});
    struct Case {
        i32 tab;
        const char* title;
    };
    // The position in this array is the tab number, so tab 2 means the third group.
    const char* groups[] = {"ExperiencePanelGroup", "MasterTaskPanelGroup", "SettleRiotPanelGroup",
                            "XianweiPanelGroup"};
    // Tab 7 matches none of the four groups: the title must stay empty and every group hidden.
    for (const Case& c : {Case{2, "Peace Tasks"}, Case{7, ""}}) {
        const ui::View root = OpenPanel({EveryDayExperienceTabType{c.tab}});
        EXPECT_EQ(TextIn(root["TitleLab"]), c.title);
        for (int group = 0; group < 4; ++group) EXPECT_EQ(IsShown(root[groups[group]]), group == c.tab) << c.tab;
        UIManager::Inst().ClosePanel(PanelEnum::EveryDayExperiencePanel, false);
        host().Step();
    }
}

// Covers the three outcomes of the same button: a finished task is claimed, an open one without a
// destination gives a notice, and an open one with a destination leads there.
TEST_F(DailyExpPanelTest, APeaceTaskButtonClaimsGoesWhereTheTaskIsDoneOrSaysThereIsNoWay) {
    // Far enough for the boss hall, where the treasure maps lead.
    GiveMainPlayer({.level = 120, .numericals = {{NumericalType::PassLevelID, 0, 7}}});
    Report(kPeaceBosses, true, 3, false, TaskTargetType::FieldBoss);
    Report(kPeaceEscort, false, 1, false, TaskTargetType::Escort);
    Report(kPeaceMaps, false, 2, false, TaskTargetType::TreasureMap);
    const ui::View rows = OpenPanel({EveryDayExperienceTabType::SettleRiot})[
        "SettleRiotPanelGroup/SettleRiotPanelComponent/TaskGroup/Grid"];

    Tap(rows.Child(0)["ObtainBtn"]);
    const auto claims = link.Take<C2STaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].taskID, kPeaceBosses);
    EXPECT_FALSE(claims[0].multiplicity);

    // The escort names no panel to go to.
    Tap(rows.Child(1)["ObtainBtn"]);
    EXPECT_THAT(ShownNotices(), testing::Contains("This task cannot be done from here; finish it out in the world"));
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::EveryDayExperiencePanel));

    // Going to the boss hall also closes the panel the player came from, and it must not count as
    // a claim.
    Tap(rows.Child(2)["ObtainBtn"]);
    host().Step();
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::BossPanel));
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::EveryDayExperiencePanel));
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());
}

TEST_F(DailyExpPanelTest, TheOneKeyCostCountsOnlyWhatIsStillMissing) {
    struct Case {
        u32 requiredA, currentA, requiredB, currentB, cost;
    };
    // The first case misses 3 at 5 and 1 at 10, which makes 25. In the last two a count exceeds
    // its requirement; the values are unsigned, so a plain 1 - 4 would wrap to a huge price where
    // 0 is expected.
    for (const Case& c : {Case{5, 2, 1, 0, 25}, Case{5, 5, 2, 0, 20}, Case{5, 7, 2, 1, 10}, Case{3, 3, 1, 4, 0}}) {
        EXPECT_EQ(EveryDayExperiencePanel::OneKeyCost(5, 10, c.requiredA, c.currentA, c.requiredB, c.currentB), c.cost)
            << c.currentA << " " << c.currentB;
    }
}

TEST_F(DailyExpPanelTest, TheOneKeyFinishAsksForTheDiamondsItHasAndSendsOnConfirmation) {
    // A balance beyond 32 bits is compared whole, not by its low part (10 here).
    for (const u64 diamonds : {u64{34}, u64{35}, (u64{1} << 32) + 10}) {
        GiveMainPlayer({.level = 120, .money = {{MoneyType::Diamond, diamonds}}});
        Report(kPeaceBosses, true, 3, false, TaskTargetType::FieldBoss);
        Report(kPeaceEscort, false, 1, false, TaskTargetType::Escort);
        Report(kPeaceMaps, false, 2, false, TaskTargetType::TreasureMap);
        // The personal bosses are missing in full, while the maps reported above stand at 2 of 5.
        // The escort is also unfinished, but it adds nothing to the price of 35.
        Report(kPeacePersonal, false, 0, false, TaskTargetType::PersonBoss);
        const ui::View page =
            OpenPanel({EveryDayExperienceTabType::SettleRiot})["SettleRiotPanelGroup/SettleRiotPanelComponent"];
        EXPECT_EQ(TextIn(page["TaskGroup/Grid"].Child(1)["Lab"]), "Escort a caravan(1/2)");
        Tap(page["FinishBtn"]);
        host().Step();
        // 3 maps at 5 and 2 bosses at 10.
        EXPECT_EQ(UIManager::Inst().HasPanelOpened(PanelEnum::ReminderPanel), diamonds >= 35) << diamonds;
        if (diamonds >= 35) {
            // Opening the reminder that is already up gives the test its root, through which the
            // confirm button is reached.
            Tap(Open(PanelEnum::ReminderPanel)["Panel/TwoBtnReminderComponent/ConfirmBtn"]);
            StepFor(100);
            const auto sent = link.Take<C2SUpdateNumericalMsg>();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent.front().type, NumericalType::ClientUseUpdate);
            EXPECT_EQ(sent.front().subtype, ToNumber(ClientUseUpdateType::AkeyFinishPeaceTask));
        }
        // With 34 diamonds nothing may be sent at all; in the other passes the one message was
        // taken above, so a second one would show here.
        EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());
        UIManager::Inst().ClosePanel(PanelEnum::ReminderPanel, false);
        UIManager::Inst().ClosePanel(PanelEnum::EveryDayExperiencePanel, false);
        host().Step();
        // Clears the reported progress, so that the next pass starts from its own reports.
        TaskManager::Inst().Reset();
    }
}

TEST_F(DailyExpPanelTest, WhenEveryPeaceTaskIsDoneTheLastButtonClaimsAndNothingIsPaid) {
    GiveMainPlayer({.level = 120, .money = {{MoneyType::Diamond, 1000}}});
    // A progress of 5 meets each of the four requirements, the largest being the five maps.
    for (const u16 id : {kPeaceBosses, kPeaceEscort, kPeaceMaps, kPeacePersonal}) Report(id, true, 5);
    const ui::View page =
        OpenPanel({EveryDayExperienceTabType::SettleRiot})["SettleRiotPanelGroup/SettleRiotPanelComponent"];
    EXPECT_EQ(TextIn(page["TaskGroup/Grid"].Child(3)["ObtainBtn/Label"]), "Claim");
    // The 1000 diamonds would pay for a finish, so a missing reminder here comes from the finished
    // tasks and not from a short balance.
    Tap(page["FinishBtn"]);
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::ReminderPanel));
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());
}

}  // namespace
}  // namespace ombrix
