/*
 * Writes XML templates and emoji lists into the scratch folder, packs them with the real theme and
 * inspects the nodes and sprites that come out. Build does the whole round for one template:
 * write, pack without errors, open. Layout is then measured through BoxOf, structure through
 * ChildNames, and links and clicks through SamplePanel. Other tests call Pack themselves, because
 * they look at its errors or at the count of files written, and each call packs all that lies in
 * the folder at that time.
 */
#include "host/assets/atlas.h"
#include "host/ui/widgets.h"
#include "pack_fixture.h"

namespace ombrix::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A component with one of each thing that a template can set: a property, a link to another
// component and a click handler.
class SamplePanel : public Component {
public:
    // The names given here are the ones that the XML uses, so a rename must reach the templates
    // below as well.
    static void Describe(ClassBuilder<SamplePanel> type) {
        type.Property("speed", &SamplePanel::speed)
            .Link("caption", &SamplePanel::caption)
            .Handler("OnPick", &SamplePanel::OnPick);
    }

    void OnPick(int index) { picked = index; }

    float speed = 0;
    Ref<ui::Label> caption;
    // No button passes -1, so it stands for no click so far.
    int picked = -1;
};
OMBRIX_COMPONENT(SamplePanel);

class TemplateTest : public PackTest {
protected:
    // A failed pack is reported without ending the test, and Open then gives null if there is no
    // such prefab.
    Ref<Node> Build(std::string_view xml, const std::string& path = "UI/Test") {
        Write("templates/" + path + ".xml", xml);
        EXPECT_EQ(Pack(), "");
        return Open(path);
    }
};

// Lists the direct children in their order and does not go deeper.
std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const Node* child : node.childList()) names.push_back(child->name());
    return names;
}

/// "left top width height" within a root of 400 x 300.
std::string BoxOf(Ref<Node> node) {
    // World space has its origin in the middle of the root with y pointing up, while the result
    // counts from the top left corner with y pointing down. Half of 400 and of 300 does the
    // conversion: a corner at -185 134 becomes 15 16. A root of another size would need other
    // numbers.
    const Rect rect = ui::OwnRect(*node);
    const Vec3 corner = node->ToWorld({rect.x, rect.y + rect.height, 0});
    return fmt::format("{} {} {} {}", corner.x + 200, 150 - corner.y, rect.width, rect.height);
}

TEST_F(TemplateTest, PlacesByEdgesAndInLines) {
    const Ref<Node> root = Build(R"(
        <Node size="400 300" pad="10">
          <Widget name="TopLeft" x="5" y="6" size="40 20"/>
          <Widget name="BottomRight" right="5" bottom="6" w="50%" h="20" pivot="TopLeft"/>
          <Widget name="Centred" size="40 20" dy="30"/>
          <Widget name="Stretched" inset="10 20" w="5"/>
          <Sprite name="Natural" sprite="RedDot" x="0" y="0"/>
          <Column gap="10">
            <Row gap="10"><Widget name="Fixed" size="60 40"/><Widget name="Wide" grow="2" h="20"/><Space/></Row>
            <Node name="Rest" pad="4"><Widget name="Inner"/></Node>
            <Cells columns="2" gap="0" h="60"><Widget repeat="4" name="Cell{i}" size="20"/></Cells>
          </Column>
        </Node>)");
    // The pad of 10 leaves 380 x 280. BottomRight is half of that wide, 190, and starts at 400 -
    // 10 - 5 - 190 = 195. Centred would start at 140 and dy moves it down to 170. Stretched is 380
    // - 2 * 10 = 360 wide, since the inset wins over w.
    const std::pair<const char*, const char*> expected[] = {
        {"TopLeft", "15 16 40 20"},     {"BottomRight", "195 264 190 20"}, {"Centred", "180 170 40 20"},
        {"Stretched", "20 30 360 240"}, {"Natural", "10 10 24 24"},        {"Fixed", "10 10 60 40"},
        {"Wide", "80 20 200 20"},       {"Rest/Inner", "14 64 372 152"},   {"Cell3", "285 265 20 20"},
    };
    // The row has 380 - 60 - 2 * 10 = 300 to share; Wide grows by 2 against 1 for the Space and
    // gets 200. In the column, Rest takes what the row, the cells and two gaps leave, 280 - 40 -
    // 60 - 20 = 160, less its pad of 4 on both sides. Cell3 is the fourth cell, centred in the
    // second column and second row.
    for (const auto& [path, box] : expected) EXPECT_EQ(BoxOf(root->Find(path)), box) << path;
}

TEST_F(TemplateTest, TextGrowsAwayFromTheEdgeItIsPinnedTo) {
    const Ref<Node> root = Build(R"(<Node size="400 300"><Text name="Count" right="8" y="4" text="1"/></Node>)");
    const Ref<ui::Label> count = root->Find<ui::Label>("Count");
    count->SetText("1,000,000");
    const Rect rect = ui::BoundsInParent(count->node());
    // The top right corner lies 8 and 4 inside the parent's, at 200 - 8 and 150 - 4, and must stay
    // there while the longer text widens the label to the left.
    EXPECT_EQ(rect.max(), Vec2(192, 146));
    EXPECT_GT(rect.width, 80);
}

TEST_F(TemplateTest, AppliesStylesIncludesAndRepeats) {
    // In each, an item splits at the colon into {it} and {it2}, and {n} counts from 1. Plain
    // passes no caption and gets the default, none. {0} is no parameter of the style and stays in
    // the text.
    const Ref<Node> root = Build(R"(
        <Style name="Warning" base="Text" textColor="{lacking}" fontSize="30"/>
        <Style name="Line" params="caption" caption="none"><Warning name="Caption" text="{caption}: {0}"/></Style>
        <Node>
          <Row><Line each="A:first|B:second" name="{it}{n}" caption="{it2}"/><Line name="Plain"/></Row>
          <Include template="UI/Items/IconItem" name="Prize" hidden="true">
            <Set path="Count" text="a\nb" style="Warning" fontSize="22"><RedDot/></Set>
            <Drop path="Stage"/>
          </Include>
        </Node>)");
    EXPECT_THAT(ChildNames(*root), ElementsAre("A1", "B2", "Plain", "Prize"));
    EXPECT_EQ(root->Find<ui::Label>("B2/Caption")->text(), "second: {0}");
    EXPECT_EQ(root->Find<ui::Label>("Plain/Caption")->text(), "none: {0}");
    // Drop has taken Stage out of the included template, while the others keep their places.
    EXPECT_THAT(ChildNames(*root->Find("Prize")), ElementsAre("ItemIcon", "Effect", "Count", "Prompt", "ItemNameLab"));
    EXPECT_FALSE(root->Find("Prize")->active());

    // What Set writes itself wins over the style it names: Warning brings 30 and the colour, but
    // the size ends up as 22.
    const Ref<ui::Label> count = root->Find<ui::Label>("Prize/Count");
    EXPECT_EQ(count->text(), "a\nb");
    EXPECT_EQ(count->fontSize(), 22);
    EXPECT_EQ(count->color(), Color::FromRgb(0xDB0000));
    EXPECT_EQ(root->Find("Prize/Count/RedDot")->layer(), 5);
}

TEST_F(TemplateTest, GivesAPanelItsClassPropertiesLinksAndClicks) {
    // No tag names SamplePanel here; the root gets the class that bears the name of the template's
    // file. With repeat, {i} counts from 0, so the buttons are Pick0 to Pick2 and Pick1 hands 1 to
    // OnPick.
    const Ref<Node> root = Build(R"xml(
        <Screen speed="2.5" caption="Panel/Pick2">
          <Node name="Panel"><GoldButton repeat="3" name="Pick{i}" click="OnPick({i})"/></Node>
        </Screen>)xml",
                                 "UI/Panels/SamplePanel");
    const Ref<SamplePanel> panel = root->Get<SamplePanel>();
    EXPECT_EQ(panel->speed, 2.5f);
    EXPECT_EQ(panel->caption.node(), root->Find("Panel/Pick2"));
    EXPECT_TRUE(root->Find("Panel/Pick1")->Click());
    EXPECT_EQ(panel->picked, 1);
}

TEST_F(TemplateTest, NamesTheFileAndLineOfEachMistake) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Text text=oops/>", "malformed XML"},
        {"<Nonsense/>", "no style or component Nonsense"},
        {R"(<Node name="A" with="Nonsense"/>)", "no component Nonsense"},
        {R"(<Text style="Nonsense"/>)", "no style Nonsense"},
        {R"(<Text colour="red"/>)", "no property colour"},
        {R"(<Text fontSize="big"/>)", R"(cannot be "big")"},
        {R"(<Text textColor="{golf}"/>)", R"(cannot be "{golf}")"},
        {R"(<Sprite sprite="Nonsense"/>)", "no sprite"},
        {R"(<GoldButton click="OnNothing"/>)", "handler OnNothing"},
        {R"x(<GoldButton click="SamplePanel.OnPick(x)"/>)x", "click cannot be"},
        {R"(<SamplePanel caption="Nowhere"/>)", "nothing suitable"},
        {R"(<Row hidden="true"/>)", "leaves no node"},
        {R"(<Row w="50"><Card w="60"/><Card/></Row>)", "more than there is"},
        {R"(<Include template="UI/Nonsense"/>)", "no template"},
        {R"(<Include template="UI/Bad"/>)", "includes itself"},
        {R"(<Include template="UI/Items/IconItem"><Set path="Nowhere"/></Include>)", "no child"},
    };
    for (const auto& [xml, message] : mistakes) {
        Write("templates/UI/Bad.xml", fmt::format("<Node>\n\n{}\n</Node>", xml));
        EXPECT_THAT(Pack(), AllOf(StartsWith("templates/UI/Bad.xml:3: "), HasSubstr(message))) << xml;
    }
}

TEST_F(TemplateTest, RepacksWhatAChangeReachesAndRemovesWhatIsGone) {
    // The change has to travel two steps: the theme's style is used by Piece, and Piece is
    // included by Test.
    Write("theme/own.xml", R"(<Theme><Style name="Own" base="Text" text="old"/></Theme>)");
    Write("templates/UI/Piece.xml", "<Own/>");
    Build(R"(<Node><Include template="UI/Piece"/></Node>)");
    EXPECT_EQ(Pack(), "");
    // Nothing changed between the two packs, so nothing may be written.
    EXPECT_EQ(writtenCount, 0);

    Write("theme/own.xml", R"(<Theme><Style name="Own" base="Text" text="new"/></Theme>)");
    EXPECT_EQ(Pack(), "");
    // Piece and Test are both written again, although neither of their own files was touched.
    EXPECT_EQ(writtenCount, 2);
    EXPECT_EQ(Open("UI/Test")->Find<ui::Label>("Piece")->text(), "new");

    // With its source gone the prefab has to go too, or the game could still open it.
    sys::RemovePath(sources / "templates/UI/Test.xml");
    EXPECT_EQ(Pack(), "");
    EXPECT_FALSE(Open("UI/Test"));
}

TEST_F(TemplateTest, RefusesAnOutputFolderWithForeignFiles) {
    // The folders are swapped here: the sources hold theme files that no pack has written, so they
    // are refused as an output.
    EXPECT_THROW(Job(output.path(), sources.path()), PackError);
}

using ArtTest = PackTest;

TEST_F(ArtTest, BakesListsIntoSharedFramesAndTextures) {
    // The range stands for Gem08, Gem09 and Gem10, and the second list names Gem09 again with
    // another picture. BlueGem is made from Gem08 by a turn of its hue.
    Write("art/a.emoji", "Gem{08..10} 🔴 size 32\nBlueGem = Gem08 hue 240\nUI/Textures/Ball 🔴 on RoundButton\n");
    Write("art/b.emoji", "Gem09 🐯\nRuby 🔴 size 32 # the same picture\n");
    ASSERT_EQ(Pack(), "");

    // The frames looked at are 32 wide and high, so 16 steps from the frame's corner reach its
    // middle.
    const auto middleOf = [](const SpriteFrame* frame) {
        return frame->texture->GetPixel(frame->x + 16, frame->y + 16);
    };
    EXPECT_EQ(FindSprite("Gem09")->size(), Vec2(32));
    // Equal pictures of equal size from two lists share one place in the texture, which equal
    // coordinates show.
    EXPECT_EQ(FindSprite("Gem10")->uv(), FindSprite("Ruby")->uv());
    EXPECT_GT(middleOf(FindSprite("Ruby")).r, 0.8f);
    EXPECT_GT(middleOf(FindSprite("BlueGem")).b, 0.8f);
    EXPECT_EQ(FindSprite("Card")->border.left, 16);
    EXPECT_EQ(Assets::Load<gfx::Texture>("UI/Textures/Ball")->size(), Vec2(96));
}

TEST_F(ArtTest, NamesTheLineOfABadEntry) {
    for (const char* line : {"Lonely", "A 🐯 on Nonsense", "A 🐯 sideways", "A{1..x} 🐯", "A 🐯 size -4"}) {
        Write("art/bad.emoji", fmt::format("# fine\n{}\n", line));
        EXPECT_THAT(Pack(), StartsWith("art/bad.emoji:2: ")) << line;
    }
}

}  // namespace
}  // namespace ombrix::pack
