/*
 * Exercises the advance page, where a mount, wings or another line rises by stages, against sample
 * tables and a fake link. Show() replaces the main player, builds a new screen and discards the
 * messages sent on opening, so a test then taps buttons, feeds in server updates and counts the
 * steps asked for. Updates arrive either through Update(), which sets the value and raises the
 * event, or as messages pushed through `link`. Automatic steps need time to pass, which Steps()
 * provides before it counts.
 */
#include "drive/audit.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/types/event_types.h"
#include "game/view/panels/advance/advance_component.h"
#include "host/ui/inspect.h"
#include "host/ui/scroll_view.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// From stage 4 a step of the mount takes five of its fodder, or 500 diamonds.
constexpr u32 kStage = 4;
constexpr u16 kFodder = 1011;

class AdvancePageTest : public PanelTest {
protected:
    AdvancePageTest() { LoadSampleTables(); }

    void Show(TestRole role, u32 stage = kStage, NumericalType line = MountLevel) {
        // A reminder left open by the previous case would be mistaken for one raised by this one.
        ClosePanel(PanelEnum::ReminderPanel);
        // The old page goes before the role is replaced, so that it does not live on beside the
        // new one. On the first call there is no screen yet.
        if (screen) screen->DestroyNow();
        // The stage is added to the role itself, as the page reads it from the main player when it
        // is built.
        role.numericals.push_back({line, 0, stage});
        GiveMainPlayer(role);
        screen = Node::Create("Screen");
        screen->Add<ui::Root>();
        page = AdvanceComponent::Show(screen, line).node();
        host().Step();
        // Requests made while opening are not steps of the test.
        link.TakeSent();
    }

    /// The server's update of a numerical.
    static void Update(NumericalType type, u32 value) {
        // The value is stored before the event is raised, so listeners that read the player find
        // the new one.
        MainPlayer()->SetNumerical(type, 0, value);
        Dispatch<EventTypes::UpdateNumerical>(type, Subtype{});
    }

    /// How many steps were asked for since the last call, after the time that an automatic one takes.
    int Steps() {
        StepFor(200);
        // Counts requests for MountLevel alone, so steps of another line opened through Show()
        // would not show up here.
        return std::ranges::count(link.Take<C2SUpdateNumericalMsg>(), MountLevel, &C2SUpdateNumericalMsg::type);
    }

    void TapUpgrade() { Tap(page["TopGroup/AdvanceGroup/UpgradeBtn"]); }
    void TapAuto() { Tap(page["TopGroup/AdvanceGroup/AutoUpgradeBtn"]); }
    std::string AutoLabel() { return TextIn(page["TopGroup/AdvanceGroup/AutoUpgradeBtn/Label"]); }

    FakeLink link;
    Ref<Node> screen;
    ui::View page;
};

TEST_F(AdvancePageTest, AutoBuyPricesTheWholeStepAndAsksBeforePlainDiamonds) {
    // Bound diamonds that cover the price are spent without asking; plain ones ask unless neverAsk
    // is set.
    struct Case {
        u64 bound, diamonds;
        bool neverAsk;
        int steps;
        bool asks;
        u16 fodder = 4;  // one short of the step's five
    };
    // The price is 500 even though one fodder of five is missing. With 300 of each kind no step is
    // made: the two are not added together, and the missing fifth is not priced by itself. With
    // five fodder in hand nothing has to be bought, so empty purses still give a step.
    const Case cases[]{
        {500, 0, false, 1, false},   {499, 500, false, 0, true}, {0, 500, true, 1, false}, {300, 300, false, 0, false},
        {499, 499, false, 0, false}, {0, 0, false, 1, false, 5},  // the fodder itself, and nothing bought
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bound << " bound, " << c.diamonds << " plain, " << c.fodder << " fodder");
        Show({.money = {{MoneyType::BindDiamond, c.bound}, {MoneyType::Diamond, c.diamonds}},
              .items = {{kFodder, c.fodder}}});
        // Set in every case, also to false, because the choice is kept by PlayerManager and not by
        // the page.
        PlayerManager::Inst().SetReminderTips(static_cast<IsTipsType>(MountLevel), c.neverAsk);
        Update(AutoBuy, 1);
        TapUpgrade();
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(HasPanelOpened(PanelEnum::ReminderPanel), c.asks);
    }
    // The two notices come from the rows with 300 and 300 and with 499 and 499, where neither kind
    // of diamond reaches 500.
    EXPECT_THAT(ShownNotices(),
                testing::ElementsAre("You do not have enough diamonds.", "You do not have enough diamonds."));
}

TEST_F(AdvancePageTest, AnswersArmOneStepWhichEndingTheModeCancels) {
    // Three ways out of the automatic mode: tapping the button again, leaving the page, and
    // reaching the next stage, which must end it even with automatic buying switched on.
    const std::function<void()> endings[]{
        [&] { TapAuto(); },
        [&] { AdvanceComponent::Leave(screen); },
        [&] {
            Update(AutoBuy, 1);
            Update(MountLevel, kStage + 1);
            ClosePanel(PanelEnum::FunctionOpenPanel);
        },
    };
    for (const auto& end : endings) {
        // A hundred fodder lasts for twenty steps of five, so the mode cannot end for want of it.
        Show({.items = {{kFodder, 100}}});
        TapAuto();
        EXPECT_EQ(Steps(), 1);
        EXPECT_EQ(AutoLabel(), "Stop");
        // Two answers before the next step is due must still lead to one step, not two.
        Update(MountExp, 10);
        Update(MountExp, 20);
        EXPECT_EQ(Steps(), 1);

        // Arms a step and ends the mode before any time passes, so Steps() shows whether the
        // waiting step was cancelled.
        Update(MountExp, 30);
        end();
        EXPECT_EQ(Steps(), 0);
        EXPECT_EQ(AutoLabel(), "Auto");
    }
}

// From stage 4 one tap shows stage 5, and then the arrow no longer takes a touch. At stage 10
// there is no further stage, so the arrow and the upgrade buttons give way to the label for the
// maximum.
TEST_F(AdvancePageTest, BrowsingEndsOneStageBeyondTheReachedOne) {
    Show({});
    Tap(page["TopGroup/NextImg"]);
    EXPECT_EQ(TextIn(page["TopGroup/StageImg/StageLab"]), "Stage 5");
    EXPECT_TRUE(page["TopGroup/NextPowerImg"]->active());
    EXPECT_FALSE(page["TopGroup/ShapeBtn"]->active());
    EXPECT_FALSE(ui::TouchPoint(*page["TopGroup/NextImg"].node()));

    Show({}, 10);
    EXPECT_FALSE(page["TopGroup/NextImg"]->active());
    EXPECT_FALSE(page["TopGroup/AdvanceGroup"]->active());
    EXPECT_TRUE(page["TopGroup/MaxLabel"]->active());
}

// The mount's third skill opens at stage 5: until then its cell names that stage, from then on it shows its level,
// also when the server raises the stage or the skill with the page open.
TEST_F(AdvancePageTest, ASkillShowsItsLevelFromTheStageThatOpensIt) {
    // Looks the cell up on every call, because Show() replaces the page. Child(2) is the third
    // skill, counted from zero.
    const auto label = [this] { return TextIn(page["TopGroup/SkillImg/Grid"].Child(2)["SkillOpenLab"]); };
    // Stage 4 is the last one below the opening and 5 the first that shows a level. The role has
    // no MountSkill value, so that level is 0.
    for (const auto& [stage, shown] : {std::pair{4u, "Stage 5"}, {5u, "0"}, {6u, "0"}}) {
        Show({}, stage);
        EXPECT_EQ(label(), shown) << "at stage " << stage;
    }

    Show({}, 4);
    link.Push(S2CUpdateNumericalMsg{.type = MountLevel, .subtype = 0, .value = 5});
    EXPECT_EQ(label(), "0");
    link.Push(S2CUpdateNumericalMsg{.type = MountSkill, .subtype = 5213, .value = 2});
    EXPECT_EQ(label(), "2");
}

// The gift button's dot follows the server's word on the line's stage gifts, with the page open.
TEST_F(AdvancePageTest, TheGiftDotFollowsTheStageGiftsAsTheyComeIn) {
    Show({});
    const ui::View dot = page["TopGroup/AdvancedGiftBtn/RedPoint"];
    link.Push(S2CTaskListMsg{{{501, false}}});
    // An update that leaves the gift unearned must not light the dot.
    link.Push(S2CUpdateTaskMsg{{{501, false}}});
    EXPECT_FALSE(dot->active());
    link.Push(S2CUpdateTaskMsg{{{501, true}}});
    EXPECT_TRUE(dot->active()) << "earned and not claimed";
    link.Push(S2CUpdateTaskMsg{{{501, true, true}}});
    EXPECT_FALSE(dot->active()) << "claimed";
}

// Opens ten lines at three stages each, the stages being those where the layout changes: nothing
// reached yet, the first, and the last.
TEST_F(AdvancePageTest, EveryLineHasALookAndALayoutFromBeforeItsFirstStageToItsLast) {
    constexpr u32 kLastStage = 10;
    for (const NumericalType line : {MountLevel, WingLevel, GodWeaponLevel, GuardingLevel, FaZhenLevel, XianWeiLevel,
                                     TongLingLevel, ShouHunLevel, HuaNianLevel, LingQiLevel}) {
        for (const u32 stage : {0u, 1u, kLastStage}) {
            SCOPED_TRACE(testing::Message() << EnumName(line) << " at stage " << stage);
            Show({}, stage, line);
            // The look may hang under either node, but exactly one of the two may hold it: a sum
            // of 2 would mean two looks at once.
            const bool hasModel = page["ModelShow"]->childCount() + page["EffectShow"]->childCount() == 1;
            const bool hasTitle = page["TopGroup/TitleImg"]->active();
            // Some lines may show a title picture in place of a model, so either will do; at stage
            // 0 neither may appear.
            EXPECT_EQ(hasModel || hasTitle, stage != 0);
            EXPECT_EQ(page["BottomGroup/ViewBtn"]->active(), stage != 0);
            EXPECT_EQ(page["TopGroup/AdvanceGroup"]->active(), stage != kLastStage);
            EXPECT_THAT(drive::Audit(*screen), testing::IsEmpty());
        }
    }
}

TEST_F(AdvancePageTest, AShorterListOfGiftsHidesTheRowsOfTheLastLine) {
    GiveMainPlayer();
    // Five earned gifts fill five rows under the tab that is open first, more than the last line
    // needs.
    link.Push(S2CTaskListMsg{{{501, true}, {502, true}, {503, true}, {504, true}, {505, true}}});
    const ui::View panel = Open(PanelEnum::AdvancedRewardPanel)["Panel"];
    const ui::View rows = panel["ScrollView/Grid"];
    // Without this the later check that row 4 is hidden would also pass if the row had never been
    // shown.
    ASSERT_TRUE(rows.Child(4)["RewardBtn"]->activeInHierarchy());

    // The last line has three gifts only.
    const ui::View tabs = panel["TabScrollView/TabGroup"];
    // The last tab has to be scrolled into view before it can be tapped.
    panel.Find<ui::ScrollView>("TabScrollView")->SetScrollFraction(1, 0);
    Tap(tabs.Child(tabs->childCount() - 1));
    EXPECT_EQ(TextIn(rows.Child(0)["TitleLab"]), "Saintess reaches stage 2");
    // With three gifts the rows 0 to 2 are filled again, and 3 and 4, still there from the first
    // tab, have to be switched off.
    EXPECT_FALSE(rows.Child(3)->active());
    EXPECT_FALSE(rows.Child(4)->active());
}

}  // namespace
}  // namespace ombrix
