#include "game/player/guide_manager.h"
#include "game/player/open_function_manager.h"
#include "game/view/ui/ui_manager.h"
#include "host/scene/node.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class OpenFunctionTest : public EngineTest {
protected:
    OpenFunctionTest() {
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
    EXPECT_FALSE(OpenFunction(OpenFuncType::Troops));
    GiveMainPlayer({.level = 29});
    EXPECT_FALSE(OpenFunction(OpenFuncType::Troops));
    EXPECT_TRUE(OpenFunction(OpenFuncType::Friend));
    EXPECT_TRUE(functions().PanelOpened(PanelEnum::MainPanel, true));
    EXPECT_THAT(ShownNotices(), IsEmpty());

    EXPECT_FALSE(functions().PanelOpened(PanelEnum::TroopsListPanel, true));
    EXPECT_THAT(ShownNotices(), ElementsAre("Guilds open at level 30"));
    GiveMainPlayer({.level = 30});
    EXPECT_TRUE(functions().PanelOpened(PanelEnum::TroopsListPanel, true));
}

TEST_F(OpenFunctionTest, FunctionsAreIndexedByLevelAndByServerDay) {
    EXPECT_THAT(functions().GetLeveOpenFuncList(30), ElementsAre(OpenFuncType::Arena, OpenFuncType::Troops));
    EXPECT_THAT(functions().GetOpenDayFuncList(3), ElementsAre(OpenFuncType::Arena));
    EXPECT_THAT(functions().GetLeveOpenFuncList(3), IsEmpty());
}

class GuideTest : public EngineTest {
protected:
    GuideTest() {
        LoadTables({{"guide", "id  save  nextId\n1  0  2\n2  1  3\n3  1  0"}});
        GiveMainPlayer();
        guide().InitGuideList();
        second->SetLocalX(100);
    }

    static GuideManager& guide() { return GuideManager::Inst(); }

    const Ref<Node> first = Node::Create("First");
    const Ref<Node> second = Node::Create("Second");
};

TEST_F(GuideTest, OnlyMarkedStepsAreSaved) {
    FakeLink link;
    guide().FinishGuide();
    EXPECT_EQ(MainPlayer()->guideID(), 2u);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    guide().FinishGuide();
    EXPECT_THAT(link.TakeSent(), SizeIs(1));

    guide().FinishGuide(true, first);
    EXPECT_EQ(MainPlayer()->guideID(), 0u);
    EXPECT_EQ(first->childCount(), 0);
}

TEST_F(GuideTest, ThePointerSlidesToTheCurrentStepAndIsReplacedOnceDestroyed) {
    EXPECT_TRUE(guide().AddGuide(1, first));
    EXPECT_FALSE(guide().AddGuide(2, second));
    const Ref<Node> pointer = first->Child(0);

    guide().FinishGuide(true, second);
    EXPECT_EQ(pointer->localPosition().x, -100);
    StepFor(200);
    EXPECT_FALSE(pointer->Find("Circle")->active());
    StepFor(200);
    EXPECT_EQ(pointer->position().x, 100);
    EXPECT_TRUE(pointer->Find("Circle")->activeInHierarchy());

    second->DestroyNow();
    EXPECT_TRUE(guide().AddGuide(2, first));
    EXPECT_EQ(first->childCount(), 1);
}

}  // namespace
}  // namespace ombrix
