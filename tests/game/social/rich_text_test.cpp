/*
 * Checks how a rich text turns codes such as #e012 into blanks in its label and lays a picture
 * over each gap. The label and the component sit on one node: Show() sets the label's text, Init()
 * rewrites it and places the pictures as child nodes, and the fixture reads back the active ones
 * as sprite name, left edge and line. WidthOf() measures with the label's own style, so expected
 * positions follow the font instead of fixed numbers.
 */
#include "game/social/rich_text_component.h"
#include "host/scene/component_class.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RichTextTest : public EngineTest {
protected:
    struct Shown {
        std::string sprite;
        float left = 0;
        int line = 0;
        bool operator==(const Shown&) const = default;
    };

    RichTextTest() {
        label->SetPivot(ui::Pivot::TopLeft);
        label->SetFontSize(24);
        label->SetOverflow(ui::Overflow::GrowHeight);
        label->SetWidth(200);
        // The component keeps a row width of its own, here equal to the label's so that both break
        // lines at the same place.
        _rich->SetRowWidth(200);

        const Ref<Node> picture = Node::Create("Expression", _node);
        picture->Add<ui::Sprite>();
        // The template is a child of the same node as the pictures, so it must be inactive or
        // Show() would count it as one.
        picture->SetActive(false);
        _rich->componentClass().FindLink("expressionRes")->set(*_rich, {picture});
    }

    std::vector<Shown> Show(std::string_view text) {
        label->SetText(text);
        _rich->Init();

        std::vector<Shown> shown;
        for (const Ref<Node>& child : _node->children()) {
            // Positions are centres in a system whose y grows upwards. Subtracting 12, half of a
            // 24 wide picture, gives the left edge, and rows are 30 apart: a centre at y = -42
            // gives (42 - 12) / 30 = 1, the second line.
            const Vec3 centre = child->localPosition();
            const int line = static_cast<int>((-centre.y - 12) / 30);
            if (child->active()) shown.push_back({child->Get<ui::Sprite>()->spriteName(), centre.x - 12, line});
        }
        return shown;
    }

    // Adds up one advance per byte, so it suits plain ASCII without markup.
    float WidthOf(std::string_view text) const {
        float width = 0;
        for (const char character : text) width += label->style().Advance(character);
        return width;
    }

    // Declared first because the label and the component are added to it by their own
    // initialisers, which run in this order.
    Ref<Node> _node = Node::Create("Content");
    Ref<ui::Label> label = _node->Add<ui::Label>();
    Ref<UIRichTextComponent> _rich = _node->Add<UIRichTextComponent>();
};

TEST_F(RichTextTest, ACodeBecomesBlanksUnderItsPicture) {
    EXPECT_THAT(Show("[url=PlayerID@somebody far away][009500]Hi[-][/url] #e012!"),
                ElementsAre(Shown{"012", WidthOf("Hi "), 0}));
    // Four blanks: the one typed after "Hi" and three in place of the code. The markup around the
    // name takes no room either.
    EXPECT_EQ(label->plainText(), "Hi    !");
    EXPECT_EQ(label->spacing().y, 12);

    // 000 and 999 are blanked but get no picture, while a code without three digits stays as text.
    // The spacing of 12 is likewise taken back once a text has no codes.
    EXPECT_THAT(Show("#e000#e999#eabc#e1"), IsEmpty()) << "nor is the last line's picture left";
    EXPECT_EQ(label->text(), "      #eabc#e1");

    Show("No codes");
    EXPECT_EQ(label->spacing().y, 0);
}

TEST_F(RichTextTest, PicturesFollowTheLabelsOwnLines) {
    EXPECT_THAT(Show("A rather extraordinary #e001\nx#e0\n02"),
                ElementsAre(Shown{"001", WidthOf("extraordinary "), 1}, Shown{"002", WidthOf("x"), 2}));
    EXPECT_EQ(label->plainText(), "A rather extraordinary    \nx   ");
}

TEST_F(RichTextTest, APictureAtTheEdgeEndsItsLine) {
    // Leaves 10 after "abc", less than a picture's width of 24. A picture that starts inside the
    // row still stays there, and the next begins the following line at 0.
    _rich->SetRowWidth(WidthOf("abc") + 10);
    EXPECT_THAT(Show("abc#e001#e002"), ElementsAre(Shown{"001", WidthOf("abc"), 0}, Shown{"002", 0, 1}));
    EXPECT_THAT(Show("abc   #e001"), ElementsAre(Shown{"001", 0, 1}));
}

// Five lines with two in view push the node up by three lines of 24. Two lines fit, so the second
// text must bring it back to zero.
TEST_F(RichTextTest, OnlyTheLastLinesStayInView) {
    ASSERT_TRUE(_rich->componentClass().FindProperty("showRowCount")->set(*_rich, "2"));
    Show("a\nb\nc\nd\ne");
    EXPECT_EQ(_node->localPosition(), _node->up() * (3 * 24.0f));
    Show("a\nb");
    EXPECT_EQ(_node->localPosition(), Vec3(0));
}

}  // namespace
}  // namespace ombrix
