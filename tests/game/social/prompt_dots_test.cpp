#include "game/social/prompt_manager.h"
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
    const Ref<Node> dot = button->Child(1);
    EXPECT_EQ(dot->localPosition(), Vec3(38, 8, 0));
    EXPECT_EQ(ui::DepthOf(*dot), 8);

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
    EXPECT_EQ(second->childCount(), 0);

    // As when a panel is closed and opened again within one frame.
    first->Destroy();
    AddPromptPoint(PromptType::Bag, second);
    Step();
    EXPECT_EQ(second->childCount(), 1);

    prompts().Destroy();
    EXPECT_EQ(second->childCount(), 0);
}

}  // namespace
}  // namespace ombrix
