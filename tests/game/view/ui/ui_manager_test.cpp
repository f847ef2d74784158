/*
 * Drives the panel manager through opening, hiding, closing, returning and jumping, and checks its
 * helpers for offsets, coins, grids and digit strips. Probe panels stand in for four panel types
 * and write their start and destruction into one shared list. A test acts on the manager, then
 * calls Hooks(), which steps a frame and hands over what was noted since the last call. The order
 * of those notes is therefore part of what is checked.
 */
#include "game/view/ui/ui_manager.h"

#include "game/view/ui/ui_panel.h"
#include "host/assets/template.h"
#include "host/ui/widgets.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum PanelEnum;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for any panel and notes its hooks.
class ProbePanel final : public OmbrixUIPanel<ProbePanel> {
public:
    // Static, so that one list keeps the order across several panels and still holds the
    // destruction note after a panel has gone.
    static inline std::vector<std::string> hooks;
    int updates = 0;

private:
    // Notes the first argument too; a panel opened without arguments is noted with empty brackets,
    // as in "TipsPanel()".
    void OnStart(const Args& args) override { hooks.push_back(node().name() + "(" + args[0].ToString() + ")"); }
    void OnUpdate() override { ++updates; }
    void Destroy() override { hooks.push_back("~" + node().name()); }
};

class UIManagerTest : public PanelTest {
protected:
    UIManagerTest() {
        ProbePanel::hooks.clear();  // what the panels of the test before noted, to its end
        LoadTables({});             // no window waits for a level
        for (const PanelEnum type : kProbed) {
            PanelStandIns::Register<ProbePanel>(type, "ProbePanel");
            Provide(type, {});
        }
    }

    /// Gives a panel a template with one closing tween for each of these durations.
    static void Provide(PanelEnum type, const std::vector<std::string>& tweenSeconds) {
        // Node 0 is the panel's root, and each tween sits on a child of its own, so Child(0) has
        // the first duration and Child(1) the second.
        std::vector<NodeSpec> nodes(1);
        nodes[0].name = EnumName(type);
        nodes[0].components = {{"Root", {}}, {"ProbePanel", {}}};
        for (const std::string& seconds : tweenSeconds) {
            // This reference holds only until the next emplace_back, which may move the nodes.
            NodeSpec& part = nodes.emplace_back();
            part.parent = 0;
            part.components = {{"UIPanelTween", {{"tweenType", "Scale"}, {"duration", seconds}}}};
        }
        PanelStandIns::Provide(type, std::make_shared<Template>(nodes));
    }

    std::vector<std::string> Hooks() {
        // Starts and destructions may wait for the frame, so the step must come before the list is
        // taken. The exchange empties the list, and the next call reports only newer hooks.
        Step();
        return std::exchange(ProbePanel::hooks, {});
    }

    static constexpr PanelEnum kProbed[] = {MainPanel, TipsPanel, RuleTipsPanel, TroopsListPanel};
    UIManager& manager = UIManager::Inst();
};

TEST_F(UIManagerTest, APanelStartsOnceWithTheLatestArguments) {
    // GoMallPanel is not among kProbed; asking for it must leave nothing open.
    OpenPanel(GoMallPanel);
    EXPECT_FALSE(HasPanelOpened(GoMallPanel));

    OpenPanel(TipsPanel, {1});
    // Both requests come before the frame in which the panel starts, so there is one start and it
    // sees 2, not 1.
    OpenPanel(TipsPanel, {2});
    EXPECT_THAT(Hooks(), ElementsAre("TipsPanel(2)"));

    manager.SetPanelActive(TipsPanel, /*hide=*/true);
    EXPECT_FALSE(HasPanelOpened(TipsPanel));
    // Opening a hidden panel only shows it again: OnStart does not run, and the argument 3 is not
    // noted.
    OpenPanel(TipsPanel, {3});
    EXPECT_TRUE(HasPanelOpened(TipsPanel));
    EXPECT_THAT(Hooks(), IsEmpty());

    ClosePanel(TipsPanel);
    // Unlike hiding, closing ends the panel, so opening it in the same frame starts a new one
    // after the old one is destroyed.
    OpenPanel(TipsPanel, {4});
    EXPECT_THAT(Hooks(), ElementsAre("~TipsPanel", "TipsPanel(4)"));

    // The node is destroyed without asking the manager, which must notice that and be able to open
    // the panel again.
    manager.GetPanelObject(TipsPanel)->DestroyNow();
    EXPECT_FALSE(HasPanelOpened(TipsPanel));
    OpenPanel(TipsPanel, {5});
    EXPECT_THAT(Hooks(), ElementsAre("~TipsPanel", "TipsPanel(5)"));
}

TEST_F(UIManagerTest, OnlyStartedPanelsOnShowAreUpdated) {
    OpenPanel(TipsPanel);
    const Ref<ProbePanel> probe = manager.GetPanelObject(TipsPanel)->Get<ProbePanel>();
    // The panel has not started at this first update and is hidden at the third, so only the one
    // after Step() counts.
    manager.Update();
    Step();
    manager.Update();
    manager.SetPanelActive(TipsPanel, /*hide=*/true);
    manager.Update();
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(UIManagerTest, AReturnPanelOpensOnceAndOnlyWhenAskedFor) {
    manager.SetNeedReturnPanel(TipsPanel, RuleTipsPanel, {7});
    // TipsPanel was not opened here: the return hangs on the close request alone. Passing false
    // neither opens the return panel nor forgets it, so the next plain close still does.
    ClosePanel(TipsPanel, false);
    EXPECT_THAT(Hooks(), IsEmpty());
    ClosePanel(TipsPanel);
    EXPECT_THAT(Hooks(), ElementsAre("RuleTipsPanel(7)"));

    // The return was used up by its first opening, so closing TipsPanel again must not bring it
    // back.
    ClosePanel(RuleTipsPanel);
    ClosePanel(TipsPanel);
    EXPECT_FALSE(HasPanelOpened(RuleTipsPanel));
}

TEST_F(UIManagerTest, ClosingAllSparesTheHudAndTheExcludedAndReturnsNowhere) {
    for (const PanelEnum type : {MainPanel, TipsPanel, RuleTipsPanel}) Open(type);
    manager.SetNeedReturnPanel(TipsPanel, TroopsListPanel);
    // Discards the start notes, so that the expectations below see only what closing does.
    Hooks();

    manager.CloseAllPanel(false, {RuleTipsPanel});
    EXPECT_THAT(Hooks(), ElementsAre("~TipsPanel"));
    // TipsPanel is closed by now, so the toggle opens it, and the panel spared above goes while
    // MainPanel stays.
    manager.OpenOrClosePanel(TipsPanel);
    EXPECT_THAT(Hooks(), ElementsAre("~RuleTipsPanel", "TipsPanel()"));
    manager.OpenOrClosePanel(TipsPanel);
    EXPECT_THAT(Hooks(), ElementsAre("~TipsPanel"));
    manager.CloseAllPanel(true);
    EXPECT_THAT(Hooks(), ElementsAre("~MainPanel"));
}

TEST_F(UIManagerTest, APanelGoesAfterItsLastClosingTweenEvenIfReopened) {
    Provide(TipsPanel, {"0.1", "0.4"});
    const ui::View panel = Open(TipsPanel);
    // Lets the opening run out, so that closing begins from full scale.
    StepFor(500);
    EXPECT_EQ(panel.Child(1)->localScale(), Vec3(1));

    ClosePanel(TipsPanel);
    OpenPanel(TipsPanel);
    // After 200 ms the 0.1 s tween has ended at scale 0.1 while the 0.4 s one still runs, so the
    // panel counts as open. At 500 ms both are over and the panel is gone, although it was asked
    // for again meanwhile.
    StepFor(200);
    EXPECT_TRUE(HasPanelOpened(TipsPanel));
    EXPECT_EQ(panel.Child(0)->localScale(), Vec3(0.1f));
    StepFor(300);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(HasPanelOpened(TipsPanel));
}

TEST_F(UIManagerTest, AJumpPassesItsTabOrElseItsArguments) {
    EXPECT_FALSE(manager.SkipPanel(nullptr));
    EXPECT_TRUE(manager.SkipPanel({.panel = TipsPanel, .tabIndex = 2, .args = {9}}));
    EXPECT_THAT(Hooks(), ElementsAre("TipsPanel(2)"));
    // A tab index of 0 counts as no tab, so the argument 9 is passed; above, tab 2 won over it.
    manager.SkipPanel({.panel = RuleTipsPanel, .tabIndex = 0, .args = {9}});
    EXPECT_THAT(Hooks(), ElementsAre("RuleTipsPanel(9)"));
    // A jump to TroopsPanel opens TroopsListPanel, and the tab index is not passed on.
    manager.SkipPanel({.panel = TroopsPanel, .tabIndex = 2});
    EXPECT_THAT(Hooks(), ElementsAre("TroopsListPanel()"));
}

TEST_F(UIManagerTest, ModelOffsetsComeFromTheUiTable) {
    LoadTables({{"ui_config", R"(
        type  subtype  res                                  configs
        1000  10010    1001|0|-35|5;1002|1|2;1001|9|9|9     7|100|0|0
        1000  10099    1001|1|1|1                           7|1|1|1
    )"}});
    // Table offsets are in hundredths: 0|-35|5 becomes (0, -0.35, 0.05). The first entry for 1001
    // wins over the later 9|9|9, and the entry for 1002, with two numbers instead of three, gives
    // zero.
    EXPECT_EQ(manager.GetWingModelOffsetPos(10010, 1001), Vec3(0, -0.35f, 0.05f));
    EXPECT_EQ(manager.GetWingModelOffsetPos(10010, 1002), Vec3(0));
    EXPECT_EQ(manager.GetMountModelOffsetPos(10010, 7), Vec3(1, 0, 0));
    EXPECT_EQ(manager.GetMountModelOffsetPos(10099, 7), Vec3(0));
}

TEST_F(UIManagerTest, CoinShowersStopWhileTheAirIsFullAndLeaveNothing) {
    for (int shower = 0; shower < 3; ++shower) manager.FlyMoney();
    const Ref<Node> coins = manager.GetPanelObject(CeilingLayerPanel)->Find("Panel/FlyGroup");
    StepFor(800);
    EXPECT_EQ(coins->childCount(), 45);

    // 45 coins are still in the air, so a fourth shower must not raise their number.
    manager.FlyMoney();
    StepFor(120);
    EXPECT_LE(coins->childCount(), 45);
    StepFor(1200);
    EXPECT_EQ(coins->childCount(), 0);
}

TEST_F(UIManagerTest, ClearingAGridStopsAfterThreeHundredRows) {
    const Ref<ui::Grid> grid = Node::Create("Grid")->Add<ui::Grid>();
    for (int row = 0; row < 350; ++row) Node::Create("Row", grid.node());
    UIManager::ClearUIGrid(grid);
    EXPECT_EQ(grid.node()->childCount(), 50);
}

TEST_F(UIManagerTest, FightPowerRollsOneStripForEachDigit) {
    const Ref<ui::Grid> grid = Node::Create("Digits", ui::Root::CreateWindow("Window"))->Add<ui::Grid>();
    const auto roll = [&](u32 power) {
        UIManager::DynamicFightPower(grid, power, None, "AttrLabel", 32, 0.3f);
        host().StepFor(400);
        std::vector<float> heights;
        for (const Node* strip : grid->node().childList()) heights.push_back(strip->localPosition().y);
        return heights;
    };
    // A strip's height is (digit - 5) * 32: 9 gives 128, 0 gives -160 and 5 gives 0. The later
    // calls use the same grid with fewer digits, so surplus strips must go.
    EXPECT_THAT(roll(905), ElementsAre(128, -160, 0));
    EXPECT_THAT(roll(6), ElementsAre(32));
    EXPECT_THAT(roll(47), ElementsAre(-32, 64));
}

}  // namespace
}  // namespace ombrix
