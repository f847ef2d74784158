/*
 * Synthetic taps, drags and key presses go through the host, and the tests check which handler
 * answered. Targets made by PutTarget push their name into the shared `clicks` list, so one
 * expectation at the end of a test can check both who took a tap and in what order. A tap that
 * reaches no handler adds nothing, which makes a missing name evidence too. Coordinates are in UI
 * space with the origin at the screen's centre, and a target is 100 by 100 unless told otherwise,
 * so it spans -50 to 50 around its position.
 */
#include "screen_test_base.h"

namespace ombrix::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TouchTest = ScreenTest;

TEST_F(TouchTest, TheTopmostNodeTakesTheTap) {
    const Ref<Node> first = PutTarget(window, "First");
    const Ref<Node> second = PutTarget(window, "Second");
    // A sprite without a click handler lies over both targets yet does not stop the tap: the first
    // name in the list is "Second", the later of two siblings at equal depth.
    Put(window, "Decoration", {}, "Sprite", {{"sprite", "Disc"}});
    TapAt(0, 0);

    first->Get<Sprite>()->SetDepth(1);
    TapAt(0, 0);

    // A nested panel's depth counts before the depth of sprites inside another panel: "Raised"
    // beats First, although First was itself lifted to depth 1 and Popup hangs below Second.
    const Ref<Node> popup = Put(second, "Popup", {}, "Panel", {{"depth", "1"}});
    PutTarget(popup, "Raised");
    TapAt(0, 0);

    const Ref<Node> later = Root::CreateWindow("Later");
    PutTarget(later, "InLaterWindow");
    PutTarget(Root::CreateWindow("Lower", -1), "InLowerWindow");
    TapAt(0, 0);

    // A HitArea takes the tap even with no handler of its own, so this fifth tap adds no name and
    // the list stays at four. For the same reason First has no reachable touch point left.
    Put(later, "Mask", {}, "HitArea", {{"size", "720 1280"}});
    TapAt(0, 0);
    EXPECT_THAT(clicks, ElementsAre("Second", "First", "Raised", "InLaterWindow"));
    EXPECT_FALSE(TouchPoint(*first));
}

TEST_F(TouchTest, ClippedFadedAndSwitchedOffNodesLetTapsThrough) {
    PutTarget(window, "Behind", {}, {{"size", "720 1280"}});
    const Ref<Node> panel = Put(window, "Panel", {}, "Panel", {{"size", "60 200"}, {"clip", "true"}});
    const Ref<Node> target = PutTarget(panel, "Target");
    TapAt(20, 0);
    // The target reaches to x = 50 but the panel clips at 30, so a tap at 40 falls through to
    // Behind while the one at 20 hit. The visible part is therefore 60 wide and still 100 high.
    TapAt(40, 0);
    EXPECT_THAT(VisibleRect(*target).size(), IsAt(60, 100));

    SetAlpha(*panel, 0);
    TapAt(0, 0);
    SetAlpha(*panel, 1);
    View(window).Touchable("Panel", false);
    TapAt(0, 0);
    View(window).Touchable("Panel", true);
    TapAt(0, 0);
    // This point is inside the panel, which reaches to y = 100, but above the target, which ends
    // at 50. The panel itself takes no taps, so Behind gets it.
    TapAt(0, 80);
    EXPECT_THAT(clicks, ElementsAre("Target", "Behind", "Behind", "Behind", "Target", "Behind"));
}

TEST_F(TouchTest, AButtonShowsItsStateAndClicksOnlyWhenReleasedOverIt) {
    const Ref<Node> node = Put(window, "Button", {}, "Sprite Button", {{"sprite", "Box"}, {"pressedSprite", "Disc"}});
    View(node).OnClick([&] { clicks.push_back("click"); });

    Input::PostPointerDown(UiToScreen({0, 0}));
    host.Step();
    EXPECT_EQ(node->Get<Sprite>()->spriteName(), "Disc");
    // Changing the normal sprite during a press must not replace the pressed one for good or get
    // lost: the new sprite shows once the pointer is up. The release at x = 200 is off the button,
    // so it restores the look without a click.
    node->Get<Button>()->SetNormalSprite("Ring");
    Input::PostPointerUp(UiToScreen({200, 0}));
    host.Step();
    EXPECT_EQ(node->Get<Sprite>()->spriteName(), "Ring");

    node->Get<Button>()->SetInteractable(false);
    TapAt(0, 0);
    // The empty list covers two cases at once, the release outside the button and the tap while it
    // was not interactable.
    EXPECT_THAT(clicks, IsEmpty());
    node->Get<Button>()->SetInteractable(true);
    TapAt(0, 0);
    EXPECT_THAT(clicks, ElementsAre("click"));
}

TEST_F(TouchTest, AHandlerMayDestroyItsWindowAndOpenAnother) {
    const Ref<Node> toggle = Put(window, "Toggle", {}, "Sprite Button Toggle", {{"sprite", "Box"}});
    // The toggle's change handler runs first and destroys the window, so this click handler on the
    // same node must not run afterwards. If it did, its text would appear in the list.
    toggle->SetOnClick([&](Ref<Node>) { clicks.push_back("after destruction"); });
    toggle->Get<Toggle>()->SetOnChange({}, [&](bool) {
        window->DestroyNow();
        PutTarget(Root::CreateWindow("Reopened"), "Reopened");
    });
    TapAt(0, 0);
    // The second tap lands on the same spot but now meets the target in the new window, whose
    // handler is the one that reports.
    TapAt(0, 0);
    EXPECT_THAT(clicks, ElementsAre("Reopened"));
}

TEST_F(TouchTest, GestureHandlersEndWithTheirOwnerAndAreNotCloned) {
    const Ref<Node> owner = Node::Create("Owner");
    const Ref<Node> pad = PutTarget(window, "Pad");
    Vec2 dragged(0);
    pad->Add<HitArea>()->SetOnDrag(owner, [&](const Pointer& pointer) { dragged += pointer.delta; });
    // The clone stands at x = 200, clear of the pad, so each drag below starts on exactly one of
    // the two.
    pad->Clone(window)->SetLocalX(200);

    Drag({0, 0}, {30, -20});
    Drag({200, 0}, {230, 0});
    EXPECT_THAT(dragged, IsAt(30, -20));
    // A 30-unit drag ends inside the 100-wide node, and without a drag handler that counts as a
    // click, as the last drag of this test shows. The clone's silence therefore proves that its
    // click handler was not copied either.
    EXPECT_THAT(clicks, IsEmpty());

    // With the owner gone its drag handler is gone too, so the sum stays at (30, -20) and the same
    // movement on the pad becomes a plain click.
    owner->DestroyNow();
    Drag({0, 0}, {30, 0});
    EXPECT_THAT(dragged, IsAt(30, -20));
    EXPECT_THAT(clicks, ElementsAre("Pad"));
}

TEST_F(TouchTest, ToggleGroupsAreIndependentPerParentAndFlipBeforeTheHandler) {
    const Ref<Node> tabs = Put(window, "Tabs", {}, "Grid");
    const Attributes look{{"sprite", "Frame"}, {"onSprite", "Box"}, {"group", "1"}};
    const Ref<Toggle> first = Put(tabs, "First", {}, "Sprite Toggle", look)->Get<Toggle>();
    const Ref<Toggle> second = Put(tabs, "Second", {}, "Sprite Toggle", look)->Get<Toggle>();
    // It has the same group number as the tabs but another parent, so turning a tab on must leave
    // it on.
    const Ref<Toggle> other = Put(window, "Other", {0, 200}, "Sprite Toggle", look)->Get<Toggle>();
    View(tabs).OnClick("Second", [&] { clicks.push_back(second->value() && !first->value() ? "flipped" : "stale"); });
    other->SetValue(true);
    second->SetValue(true);
    first->SetValue(true);
    // The grid places its children during the step. The taps below look up where the toggle lies,
    // so they need the positions to be settled.
    host.Step();

    Tap(second.node());
    // Tapping the toggle that is already on leaves it on, so the handler sees the same state twice
    // and reports "flipped" again.
    Tap(second.node());
    EXPECT_THAT(clicks, ElementsAre("flipped", "flipped"));
    EXPECT_TRUE(other->value());
    EXPECT_EQ(first->Get<Sprite>()->spriteName(), "Frame");
    EXPECT_EQ(second->Get<Sprite>()->spriteName(), "Box");
}

TEST_F(TouchTest, ATextFieldEditsWithinItsLimitWhileItHasTheFocus) {
    const Ref<Node> node =
        Put(window, "Field", {}, "Label TextInput", {{"size", "300 60"}, {"limit", "5"}, {"placeholder", "Name"}});
    const Ref<TextInput> field = node->Get<TextInput>();
    const Ref<Label> label = node->Get<Label>();
    std::vector<std::string> changes;
    field->SetOnChange({}, [&] { changes.push_back(field->value()); });

    host.Type("ignored");
    EXPECT_EQ(label->plainText(), "Name");
    TapAt(0, 0);
    // Typed text is not read as markup: the label shows the three characters "[u]" as they stand.
    host.Type("[u]");
    // Text still being composed shows in the label but is not part of the value, so no change is
    // reported for it.
    field->Compose("zhong");
    EXPECT_EQ(label->plainText(), "[u]zhong");
    // "[u]" fills three of the five units and 中 the fourth. The emoji needs two, so it is dropped
    // whole instead of being cut in half.
    host.Type("中😀");  // the emoji would be units five and six
    host.Press(Key::Left);
    // The caret now stands before 中, so the key removes "]" and leaves "[u中".
    host.Press(Key::Backspace);
    TapAt(0, 300);
    host.Type("ignored");
    // A value set from code is cut to the limit as well, giving "12345", but does not run the
    // change handler: the list keeps its three entries.
    field->SetValue("1234567");

    EXPECT_THAT(changes, ElementsAre("[u]", "[u]中", "[u中"));
    EXPECT_EQ(PlainText(*node), "12345");
    EXPECT_FALSE(Input::textEntry());
}

TEST_F(TouchTest, ASliderIsABarUntilItHasAHandler) {
    const Ref<Slider> slider = Put(window, "Slider", {}, "Slider", {{"size", "200 40"}, {"steps", "5"}})->Get<Slider>();
    // Not a number is turned into 0 here; the tap that follows must leave it there, since no
    // handler has been set yet.
    slider->SetValue(std::nanf(""));
    TapAt(45, 0);
    EXPECT_EQ(slider->value(), 0);

    float reported = 0;
    slider->SetOnChange({}, [&](float value) { reported = value; });
    TapAt(45, 0);
    // The bar spans -100 to 100, so x = 45 is (45 + 100) / 200 = 0.725. Five steps allow 0, 0.25,
    // 0.5, 0.75 and 1, and 0.75 is the nearest.
    EXPECT_EQ(reported, 0.75f);
    // The drag keeps hold of the slider after leaving the bar in both directions, and the value
    // stops at 1.
    Drag({0, 0}, {300, 100});
    EXPECT_EQ(reported, 1);
}

}  // namespace
}  // namespace ombrix::ui
