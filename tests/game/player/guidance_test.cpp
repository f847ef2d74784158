/*
 * Checks which functions and panels a role may open, and how the guide's pointer moves from step
 * to step. OpenFunctionTest loads the conditions as a table and asks for panels with roles of
 * different levels. GuideTest loads a chain of three steps: AddGuide puts the pointer under the
 * node of the current step, and FinishGuide goes on to the next and hands the pointer to the node
 * it is given. The current step is kept on the main player, so the fixture creates the role before
 * it starts the guide.
 */
#include "game/player/guide_manager.h"
#include "game/player/open_function_manager.h"
#include "game/view/ui/ui_manager.h"
#include "host/scene/node.h"
#include "host/scene/probe.h"
#include "host/ui/root.h"
#include "host/ui/widget.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/tables.h"
#include "support/host/widget_sampler.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class OpenFunctionTest : public EngineTest {
protected:
    OpenFunctionTest() {
        // Arena has two conditions and belongs in both indexes. Totem asks for money, so its 30
        // must not be filed as a level.
        LoadTables({{"open_func", R"(
            type    needNumerical                  desc
            Troops  #Level|30                      Guilds open at level 30
            Arena   #Level|30;#MiscNumerical|3|16  -
            Totem   $Money|30                      -
        )"}});
        UIManager::Inst().Init();
    }

    static OpenFunctionManager& functions() { return OpenFunctionManager::Inst(); }
};

TEST_F(OpenFunctionTest, ALockedFunctionKeepsItsPanelsShutAndSaysWhy) {
    // Without a main player, a function that has a condition stays shut.
    EXPECT_FALSE(OpenFunction(OpenFuncType::Troops));
    GiveMainPlayer({.level = 29});
    EXPECT_FALSE(OpenFunction(OpenFuncType::Troops));
    // Friend has no row in the table, so nothing locks it.
    EXPECT_TRUE(OpenFunction(OpenFuncType::Friend));
    EXPECT_TRUE(functions().PanelOpened(PanelEnum::MainPanel, true));
    EXPECT_THAT(ShownNotices(), IsEmpty());

    // The panel belongs to Troops, and the refusal shows the desc of that row.
    EXPECT_FALSE(functions().PanelOpened(PanelEnum::TroopsListPanel, true));
    EXPECT_THAT(ShownNotices(), ElementsAre("Guilds open at level 30"));
    GiveMainPlayer({.level = 30});
    EXPECT_TRUE(functions().PanelOpened(PanelEnum::TroopsListPanel, true));
}

TEST_F(OpenFunctionTest, FunctionsAreIndexedByLevelAndByServerDay) {
    EXPECT_THAT(functions().GetLeveOpenFuncList(30), ElementsAre(OpenFuncType::Arena, OpenFuncType::Troops));
    // The day is the 3 of #MiscNumerical|3|16. It is no level, so the level index has nothing
    // under 3.
    EXPECT_THAT(functions().GetOpenDayFuncList(3), ElementsAre(OpenFuncType::Arena));
    EXPECT_THAT(functions().GetLeveOpenFuncList(3), IsEmpty());
}

class GuideTest : public EngineTest {
protected:
    GuideTest() {
        // Step 1 is not marked for saving, steps 2 and 3 are, and a nextId of 0 ends the chain.
        LoadTables({{"guide", "id  save  nextId\n1  0  2\n2  1  3\n3  1  0"}});
        GiveMainPlayer();
        guide().InitGuideList();
        // The first node stays at x 0, so the pointer has 100 to travel between the two.
        second->SetLocalX(100);
    }

    static GuideManager& guide() { return GuideManager::Inst(); }

    const Ref<Node> first = Node::Create("First");
    const Ref<Node> second = Node::Create("Second");
};

TEST_F(GuideTest, OnlyMarkedStepsAreSaved) {
    FakeLink link;
    // The role moves to step 2 at once, but step 1 has save 0 and nothing is sent.
    guide().FinishGuide();
    EXPECT_EQ(MainPlayer()->guideID(), 2u);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    guide().FinishGuide();
    EXPECT_THAT(link.TakeSent(), SizeIs(1));

    // Step 3 is the last, so no pointer is put under `first` even though a node is given.
    guide().FinishGuide(true, first);
    EXPECT_EQ(MainPlayer()->guideID(), 0u);
    EXPECT_EQ(first->childCount(), 0);
}

TEST_F(GuideTest, ThePointerSlidesToTheCurrentStepAndIsReplacedOnceDestroyed) {
    EXPECT_TRUE(guide().AddGuide(1, first));
    // Step 1 is still the current one, so a later step is refused.
    EXPECT_FALSE(guide().AddGuide(2, second));
    const Ref<Node> pointer = first->Child(0);

    guide().FinishGuide(true, second);
    // Handed to the node at x 100, the pointer keeps its place on the screen, so its local x is 0
    // - 100 = -100. It slides from there, and the circle stays hidden until it arrives.
    EXPECT_EQ(pointer->localPosition().x, -100);
    StepFor(200);
    EXPECT_FALSE(pointer->Find("Circle")->active());
    StepFor(200);
    EXPECT_EQ(pointer->position().x, 100);
    EXPECT_TRUE(pointer->Find("Circle")->activeInHierarchy());

    // The pointer is a child of `second` and goes down with it, so AddGuide has to make another.
    second->DestroyNow();
    EXPECT_TRUE(guide().AddGuide(2, first));
    EXPECT_EQ(first->childCount(), 1);
}

// A window that finishes its step as it closes hands the pointer on, as the greeting does to the task row.
TEST_F(GuideTest, AWindowThatFinishesItsStepAsItClosesHandsThePointerOn) {
    const Ref<Node> window = Node::Create("Window");
    const Ref<Node> button = Node::Create("Button", window);
    guide().AddGuide(1, button);
    // The hook runs while the window is being destroyed with the pointer still under its button,
    // yet exactly one pointer must end up under `first`.
    window->Add<Probe>()->during["destroy"] = [this] { guide().FinishGuide(true, first); };

    window->DestroyNow();
    StepFor(20);
    ASSERT_EQ(first->childCount(), 1);
    EXPECT_TRUE(first->Child(0)->activeInHierarchy());
    EXPECT_EQ(first->Child(0)->name(), "GuideItem");
}

TEST_F(GuideTest, TheFingerHidesWhileAnotherWindowCoversItsWidget) {
    UIManager::Inst().Init();
    const Ref<Node> button = Put(ui::Root::CreateWindow("Window"), "Button", {}, "HitArea", {{"size", "100 100"}});
    button->SetOnClick([](Ref<Node>) {});
    guide().AddGuide(1, button);
    StepFor(100);
    const Ref<Node> pointer = button->Find("GuideItem");
    EXPECT_EQ(ui::AlphaOf(*pointer), 1);

    const Ref<Node> dialog = ui::Root::CreateWindow("Dialog");
    // The solid mask is far larger than the button's 100 by 100 and lies in a later window, so it
    // covers the widget.
    Put(dialog, "Mask", {}, "HitArea", {{"size", "720 1280"}, {"solid", "true"}});
    StepFor(100);
    // The pointer is hidden through its alpha and stays under the button, ready to show again when
    // the dialog is gone.
    EXPECT_EQ(ui::AlphaOf(*pointer), 0);
    dialog->Destroy();
    StepFor(100);
    EXPECT_EQ(ui::AlphaOf(*pointer), 1);
}

}  // namespace
}  // namespace ombrix
