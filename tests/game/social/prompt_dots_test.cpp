/*
 * Tests the dots that mark buttons with something new: where a dot is placed, when it shows, and
 * which button owns it if several ask for the same type. The manager keeps one dot per type,
 * shared by all panels, so the order in which buttons ask and disappear decides the outcome.
 */
#include "game/social/prompt_manager.h"
#include "game/view/ui/ui_component.h"
#include "host/ui/widgets.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

class PromptDotsTest : public EngineTest {
protected:
    static PromptManager& prompts() { return PromptManager::Inst(); }

    static Ref<Node> Button() {
        const Ref<Node> button = Node::Create("Button");
        button->Add<ui::Widget>()->SetSize({101, 60});
        return button;
    }
};

TEST_F(PromptDotsTest, ADotSitsInTheCornerAndFollowsItsValueAtEachRedraw) {
    const Ref<Node> button = Button();
    Node::Create("Caption", button)->Add<ui::Widget>()->SetDepth(7);
    prompts().AddTabPromptPoint(PromptType::Mail, button);
    // The caption is child 0, so the dot comes second. Its depth is one above the caption's 7, or
    // it would be drawn beneath it.
    const Ref<Node> dot = button->Child(1);
    EXPECT_EQ(dot->localPosition(), Vec3(38, 8, 0));
    EXPECT_EQ(ui::DepthOf(*dot), 8);

    // Only records the value; the dot changes at the next UpdateRedPoint.
    prompts().SetPromptVisible(PromptType::Mail, true);
    EXPECT_FALSE(dot->active());
    prompts().UpdateRedPoint();
    EXPECT_TRUE(dot->active());
}

TEST_F(PromptDotsTest, ATypeHasOneDotWhichEndsWithItsButton) {
    const Ref<Node> first = Button();
    const Ref<Node> second = Button();
    AddPromptPoint(PromptType::Bag, first);
    AddPromptPoint(PromptType::Bag, second);
    // The first button still holds the dot for this type, so the second gets none.
    EXPECT_EQ(second->childCount(), 0);

    // As when a panel is closed and opened again within one frame.
    first->Destroy();
    // Destroy takes effect only with the step, so the old dot is still there when the second
    // button asks. The new one must be granted and must outlive the old one's removal.
    AddPromptPoint(PromptType::Bag, second);
    Step();
    EXPECT_EQ(second->childCount(), 1);

    prompts().Destroy();
    EXPECT_EQ(second->childCount(), 0);
}

/// A panel with one button, which asks for the dot that the main screen and the city have in common.
struct RechargeScreen : UIComponent {
    void AddDot(Ref<Node> button) { AddPromptPoint(PromptType::EveryDayFirst, button, 0, 0); }
};

TEST_F(PromptDotsTest, AClosingPanelLeavesTheDotOfAnotherAlone) {
    const Ref<Node> mainScreen = Button();
    const Ref<Node> city = Button();
    mainScreen->Add<RechargeScreen>()->AddDot(mainScreen);
    city->Add<RechargeScreen>()->AddDot(city);

    // The city asked for the same type but never held the dot, so its end must not remove the one
    // on the main screen.
    city->DestroyNow();
    EXPECT_EQ(mainScreen->childCount(), 1);
}

}  // namespace
}  // namespace ombrix
