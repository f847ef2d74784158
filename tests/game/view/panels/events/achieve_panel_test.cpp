/*
 * Checks the notice that opens when the server reports a goal as reached. Announce pushes that
 * report through the fake link, and the tests read which of two pages shows, how the reached thing
 * is posed in its holder, and what closes the notice again. The ids in the cases are rows of the
 * inline task table, and the player's level and stages are set to fit its targets. The tables load
 * before the task manager is reset, because its tasks point into them. A notice is closed before
 * the next goal is announced, so the cases do not mix.
 */
#include "game/view/panels/events/achieve_panel.h"

#include <cmath>

#include "game/net/messages.h"
#include "game/player/task_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/tween.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// One goal for each kind of showcase. The stages of a growth line name the line as their subtype.
const InlineTable kGoals{"task", R"(
    id     type         subtype            tabIdx  name                   targets                     rewards
    34270  Achievement  AchievementTarget  0       Befriend a tiger cub   CatchPet|@301|=1            $BindDiamond|10;1001|2
    34271  Achievement  AchievementTarget  0       Win a title            ActivateItem|@1252|=1       $BindDiamond|10
    34272  Achievement  AchievementTarget  0       Wear a fashion         ActivateItem|@1241|=1       $BindDiamond|10
    34273  Achievement  AchievementTarget  0       Ride a boar            ActivateItem|@1201|=1       $BindDiamond|10
    34274  Achievement  AchievementTarget  0       Spread lagoon wings    ActivateItem|@1211|=1       $BindDiamond|10
    34275  Achievement  AchievementTarget  0       Wield a fork           ActivateItem|@1221|=1       $BindDiamond|10
    34276  Achievement  AchievementTarget  0       Keep a ladybird        ActivateItem|@1231|=1       $BindDiamond|10
    34277  Achievement  AchievementTarget  0       Adopt a tiger cub      ActivateItem|@1051|=1       $BindDiamond|10
    34278  Achievement  AchievementTarget  0       A missing monster      ActivateAssist|@9999|=1     $BindDiamond|10
    34280  Achievement  AchievementTarget  0       Mount stage            AdvancedLevel|&21|=4        $BindDiamond|10
    34281  Achievement  AchievementTarget  0       Wings stage            AdvancedLevel|&23|=4        $BindDiamond|10
    34282  Achievement  AchievementTarget  0       Throne stage           AdvancedLevel|&49|=4        $BindDiamond|10
    34283  Achievement  AchievementTarget  0       Halo stage             AdvancedLevel|&47|=4        $BindDiamond|10
    34284  Achievement  AchievementTarget  0       Saintess stage         AdvancedLevel|&63|=4        $BindDiamond|10
    34285  Achievement  AchievementTarget  0       Guardian stage         AdvancedLevel|&27|=4        $BindDiamond|10
    34286  Achievement  AchievementTarget  0       Beast soul stage       AdvancedLevel|&58|=4        $BindDiamond|10
    34287  Achievement  AchievementTarget  0       God weapon stage       AdvancedLevel|&25|=4        $BindDiamond|10
    34290  Achievement  AchievementTarget  0       Reach level 30         Level|=30                   $BindDiamond|10;1001|2
    34291  Achievement  AchievementTarget  0       Grow and ride          AdvancedLevel|&21|=4;Level|=30  $BindDiamond|10
)"};
// The common looks of the lines that have none of their own, the saintess's among them.
const InlineTable kSaintessLooks{"ui_config", R"(
    type  subtype  res
    210   4        1002
)"};

// The two groups are what gets shown or hidden. The two page paths lead on to the component inside
// each group, where the labels, buttons and holder are found.
constexpr std::string_view kAchieve = "Panel/AchievePanelGroup";
constexpr std::string_view kActivate = "Panel/ActivatePanelGroup";
constexpr std::string_view kActivatePage = "Panel/ActivatePanelGroup/ActivatePanelComponent";
constexpr std::string_view kAchievePage = "Panel/AchievePanelGroup/AchievePanelComponent";

class AchievePanelTest : public PanelTest {
protected:
    AchievePanelTest() {
        LoadSampleTables({kGoals, kSaintessLooks});
        TaskManager::Inst().Reset();
        // Level 30 meets the Level|=30 targets, and the growth lines stand at 4, the stage that
        // the AdvancedLevel targets name.
        GiveMainPlayer({.level = 30,
                        .numericals = {{NumericalType::MountLevel, 0, 4},
                                       {NumericalType::WingLevel, 0, 4},
                                       {NumericalType::XianWeiLevel, 0, 4},
                                       {NumericalType::FaZhenLevel, 0, 4},
                                       {NumericalType::XuanNvLevel, 0, 4},
                                       {NumericalType::GodWeaponLevel, 0, 4},
                                       {NumericalType::ShouHunLevel, 0, 4}}});
        link.TakeSent();
    }
    // Tasks made from kGoals must not outlive this test, as the next fixture loads tables of its
    // own.
    ~AchievePanelTest() override { TaskManager::Inst().Reset(); }

    /// The panel as the server's report of a reached goal opens it.
    ui::View Announce(u16 id) {
        // The two flags say that the goal is reached and its reward not yet claimed. The check
        // below is an EXPECT because an ASSERT cannot be used in a function that returns a value;
        // the id in its message names the goal.
        link.Push(S2CUpdateTaskMsg{{{id, true, false, {}}}});
        host().Step();
        EXPECT_TRUE(HasPanelOpened(PanelEnum::AchievePanel)) << id;
        return UIManager::Inst().GetPanelObject(PanelEnum::AchievePanel);
    }

    // The widget has to exist, since its node is dereferenced.
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }
    // Compares one axis of each part: the scale along x, the height, and the turn about y in
    // degrees. A failure points at this helper, so the callers set a trace with the goal's id.
    static void ExpectPose(ui::View holder, float scale, float y, float yaw) {
        EXPECT_NEAR(holder->localScale().x, scale, 1e-4);
        EXPECT_NEAR(holder->localPosition().y, y, 1e-4);
        EXPECT_NEAR(holder->localEulerAngles().y, yaw, 0.01);
    }

    FakeLink link;
};

TEST_F(AchievePanelTest, TheTargetPicksThePageAndBothPagesClaimTheMultipliedReward) {
    struct Case {
        u16 id;
        bool isActivation;
        std::string_view name;
    };
    // The kind of target picks the page: Level gives the achievement page, while CatchPet,
    // ActivateItem and AdvancedLevel give the activation page. Goal 34291 lists AdvancedLevel
    // first and Level last, and gets the achievement page.
    const Case kCases[]{
        {34290, false, "Reach level 30"},
        {34270, true, "Befriend a tiger cub"},
        {34271, true, "Win a title"},
        {34280, true, "Mount stage"},
        // The last target names the kind.
        {34291, false, "Grow and ride"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.id);
        const ui::View root = Announce(test.id);
        EXPECT_EQ(IsShown(root[kActivate]), test.isActivation);
        EXPECT_EQ(IsShown(root[kAchieve]), !test.isActivation);
        EXPECT_FALSE(IsShown(root["Panel/UnlockFunctionPanelGroup"]));
        const ui::View page = root[test.isActivation ? kActivatePage : kAchievePage];
        // The goal's name sits in a different label on each page.
        EXPECT_EQ(TextIn(page[test.isActivation ? "DescLab" : "ChengJiuDaChengBg/Label"]), test.name);
        // The first reward in each of these goals is BindDiamond, which is shown under this name.
        EXPECT_EQ(TextIn(page["RewardsGrid"].Child(0)["ItemNameLab"]), "Bound Diamonds");

        // The claim does not wait for the server. The second button, which the templates keep hidden, claims the same.
        const ui::View button = page[test.id % 2 == 0 ? "GetRewardBtn" : "TripleRewardBtn"];
        // Even ids tap GetRewardBtn and odd ids TripleRewardBtn, so 34290 and 34291 cover both
        // buttons on the achievement page and 34270 and 34271 on the activation page. The hidden
        // button is switched on first so that it can take the tap.
        button->SetActive(true);
        Tap(button);
        host().Step();
        EXPECT_FALSE(HasPanelOpened(PanelEnum::AchievePanel));
        const auto sent = link.Take<C2STaskRewardMsg>();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].taskID, test.id);
        // The flag is set whichever of the two buttons was tapped.
        EXPECT_TRUE(sent[0].multiplicity);
    }
}

TEST_F(AchievePanelTest, TheCloseLeavesTheClaimAndAnyConfirmedRewardEndsTheNotice) {
    ui::View root = Announce(34290);
    Tap(root[kAchievePage]["CloseBtn"]);
    host().Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::AchievePanel));
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());

    Announce(34281);
    // The confirmed reward is for 34270 while the notice shows 34281, and it still closes.
    link.Push(S2CTaskRewardMsg{34270});
    host().Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::AchievePanel));
}

TEST_F(AchievePanelTest, ANullGoalClosesAndNoArgumentsShowNothing) {
    // Without arguments the panel stays open with both pages hidden, so the test has to close it.
    // With a null goal, below, it closes by itself at the next step.
    const ui::View empty = Open(PanelEnum::AchievePanel);
    EXPECT_FALSE(IsShown(empty[kAchieve]));
    EXPECT_FALSE(IsShown(empty[kActivate]));
    UIManager::Inst().ClosePanel(PanelEnum::AchievePanel);
    host().Step();

    Open(PanelEnum::AchievePanel, {TaskPtr()});
    host().Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::AchievePanel));
}

TEST_F(AchievePanelTest, AGrowthStagePlacesItsHolderAndShowsItsLook) {
    struct Case {
        u16 id;
        float scale, y, yaw;
        std::string_view model;  // the last model under the holder: empty for none, "*" for the hero
        int models;
        std::string_view title;  // the title's picture
    };
    // The throne's goal, 34282, differs from the rest: its holder is placed but stays hidden and
    // empty, and the title picture shows in its stead. The guardian's, 34285, has an empty holder
    // that does show.
    const Case kCases[]{
        {34280, 0.5f, 150, 135, "1051", 1, ""},
        {34281, 0.5f, 235, 0, "1004", 1, ""},
        {34282, 0.3f, 135, 135, "", 0, "LineRank4"},
        {34283, 0.3f, 135, 135, "1004", 1, ""},
        {34287, 0.6f, 145, 135, "*", 1, ""},
        // Behind the saintess stands her stage's look.
        {34284, 0.3f, 135, 135, "5001", 2, ""},
        // A stage that has no look still places the holder.
        {34285, 1.0f, 165, 135, "", 0, ""},
        // A line that has no looks of its own takes the common ones.
        {34286, 0.3f, 135, 135, "1002", 1, ""},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.id);
        const ui::View page = Announce(test.id)[kActivatePage];
        const ui::View holder = page["ModelShow"];
        ExpectPose(holder, test.scale, test.y, test.yaw);
        ASSERT_EQ(holder->childCount(), test.models);
        // The last child is the one compared, so for the saintess the count proves that two models
        // stand there and the name checks the second. For the hero the count alone is checked.
        if (test.models > 0 && test.model != "*") {
            EXPECT_EQ(holder.Child(test.models - 1)->name(), test.model);
        }
        // Holder and title picture exclude each other: a goal with a title hides the holder, and a
        // goal without one hides the picture.
        EXPECT_EQ(IsShown(holder), test.title.empty());
        EXPECT_EQ(IsShown(page["BottomGroup/TitleImg"]), !test.title.empty());
        if (!test.title.empty()) {
            EXPECT_EQ(SpriteIn(page["BottomGroup/TitleImg"]), test.title);
        }
        EXPECT_EQ(page["ModelShow1"]->childCount(), 0);
        // Closed and given a step, so the next goal fills a new notice and the models of this one
        // are not counted with it.
        UIManager::Inst().ClosePanel(PanelEnum::AchievePanel);
        host().Step();
    }
}

TEST_F(AchievePanelTest, AnAuraIsEnlargedTiltedAndPulses) {
    // This is the model and not its holder. The holder's scale of 0.3 is checked in the test
    // above; the enlargement to about 100 is the model's own.
    const Ref<Node> aura = Announce(34283)[kActivatePage]["ModelShow"].Child(0);
    ASSERT_TRUE(aura);
    // It has begun to shrink towards nine tenths.
    EXPECT_LE(aura->localScale().x, 100);
    EXPECT_GT(aura->localScale().x, 90);
    // Adding 360 before taking the remainder gives 340 whether the angle is reported as 340 or as
    // -20.
    EXPECT_NEAR(std::fmod(aura->localEulerAngles().z + 360, 360), 340, 0.01);
    EXPECT_TRUE(aura->Get<ui::TweenScale>());
}

TEST_F(AchievePanelTest, AnItemShowsByItsKind) {
    // The flag hasModel asks whether the holder has a child at all, without naming it.
    struct Case {
        u16 id;
        float scale, y, yaw;
        bool hasModel;
        std::string_view title;
    };
    // Scale 1, height 0 and turn 0 are the plain pose, which the goals without a showcase have
    // too. The wings alone are raised, to 230 where their growth stage stands at 235, and the
    // weapon alone is turned, by 45.
    const Case kCases[]{
        {34271, 1, 0, 0, false, "TitleBanner2"},
        {34272, 0.5f, 0, 0, true, ""},
        {34273, 1, 0, 0, true, ""},
        {34274, 1, 230, 0, true, ""},
        {34275, 0.6f, 0, 45, true, ""},
        {34276, 0.8f, 0, 0, true, ""},
        // Neither a pet nor a missing monster has a showcase, but the notice stands.
        {34277, 1, 0, 0, false, ""},
        {34278, 1, 0, 0, false, ""},
        {34270, 1, 0, 0, true, ""},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.id);
        const ui::View page = Announce(test.id)[kActivatePage];
        const ui::View holder = page["ModelShow"];
        ExpectPose(holder, test.scale, test.y, test.yaw);
        EXPECT_EQ(holder->childCount() > 0, test.hasModel);
        // For 34277 and 34278 this means a holder that is shown although it is empty, with the
        // title picture hidden.
        EXPECT_EQ(IsShown(holder), test.title.empty());
        EXPECT_EQ(IsShown(page["BottomGroup/TitleImg"]), !test.title.empty());
        if (!test.title.empty()) {
            EXPECT_EQ(SpriteIn(page["BottomGroup/TitleImg"]), test.title);
        }
        // The caption has to be there in each case, since it is what the notice still tells when
        // there is no model or picture.
        EXPECT_FALSE(TextIn(page["DescLab"]).empty());
        UIManager::Inst().ClosePanel(PanelEnum::AchievePanel);
        host().Step();
    }
}

}  // namespace
}  // namespace ombrix
