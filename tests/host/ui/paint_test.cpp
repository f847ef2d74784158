/*
 * Painting is checked at two levels. PaintTest runs without a display and looks at numbers: render
 * queues, draw calls, and how often windows are repainted and laid out. SamplerTest draws the
 * widget sampler offscreen and reads single pixels from a screenshot, then scrolls and taps in it
 * to see that what is drawn also answers.
 */
#include "host/render/frame.h"
#include "host/system/files.h"
#include "host/ui/layout_schedule.h"
#include "screen_test_base.h"

namespace ombrix::ui {
namespace {

using testing::ElementsAre;

using PaintTest = ScreenTest;

// Two draw calls from 3000 make 3002 the first free queue, while four are reserved, so Empty
// starts at 3004 and uses none. Third starts there too and ends at 3005. Fixed begins at its own
// 3100, and Last continues after the two queues reserved by Fixed.
TEST_F(PaintTest, PanelsReserveTwoQueuesForEachDrawCallAndRefreshTheirLinks) {
    Put(window, "Two", {}, "Sprite Label", {{"sprite", "Box"}, {"text", "a"}});
    const Ref<Node> empty = Root::CreateWindow("Empty");
    const Ref<Node> third = Put({}, "Third", {}, "Root Sprite", {{"sprite", "Box"}});
    const Ref<Node> fixed = Put({}, "Fixed", {}, "Root Sprite",
                                {{"sprite", "Box"}, {"renderQueueMode", "StartAt"}, {"renderQueue", "3100"}});
    const Ref<Node> last = Root::CreateWindow("Last");

    std::vector<int> free;
    for (const Ref<Node>& each : {window, empty, third, fixed, last}) {
        const Ref<Panel> panel = each->Get<Panel>();
        // The callback runs later, during Submit, when the queues are known. It therefore holds
        // its own copy of `panel`, as the loop's variable is gone by then.
        panel->AddRQ(each, [&, panel] { free.push_back(panel->firstQueue() + panel->drawCallCount()); });
    }
    gfx::Frame frame;
    Submit(frame);
    EXPECT_THAT(free, ElementsAre(3002, 3004, 3005, 3101, 3102));
}

TEST_F(PaintTest, OnlyAChangedWindowIsLaidOutAndRepainted) {
    const Ref<Node> sampler = OpenWidgetSampler();
    host.StepFor(100);
    // Both counters are running totals, so they are read after the window has settled and only
    // differences are compared.
    const u64 repaints = Root::repaintCount();
    const u64 layouts = LayoutSchedule::Inst().arrangeCount();

    // Setting a text or visibility that is already in place must not count as a change, so neither
    // counter may move.
    View(sampler).Text("Status", "Touch something").Show("Title");
    host.StepFor(100);
    EXPECT_EQ(Root::repaintCount(), repaints);
    EXPECT_EQ(LayoutSchedule::Inst().arrangeCount(), layouts);

    View(sampler).Text("Status", "Changed");
    host.StepFor(100);
    EXPECT_EQ(Root::repaintCount(), repaints + 1);
}

class SamplerTest : public ScreenTest {
protected:
    // Reading pixels needs something drawn, which the default display mode of the base does not
    // provide.
    SamplerTest() : ScreenTest(DisplayMode::Offscreen) {}

    std::string ColorAt(Ref<Node> node, Vec2 offset) {
        const Vec2 point = ScreenRect(*node).center() + offset;
        // The vertical direction is turned over: screen points have y growing upwards, while the
        // picture's rows are read from the opposite edge.
        const Color color = host.Screenshot()->GetPixel(int(point.x), int(kScreenHeight - point.y));
        // A byte of 64 comes back as about 0.25098, and times 255 that can land just under 64.
        // Truncating would then print 3F in place of 40, so it is rounded first.
        const Vec3 bytes = glm::round(Vec3(color.r, color.g, color.b) * 255.0f);
        return fmt::format("{:02X}{:02X}{:02X}", int(bytes.r), int(bytes.g), int(bytes.b));
    }

    Ref<Node> sampler = OpenWidgetSampler();
};

TEST_F(SamplerTest, DrawsFillsAndClippingAndAnswersTouches) {
    constexpr const char* kParchment = "F8EFD8";
    constexpr const char* kRed = "DB4040";
    host.Step();
    const Ref<Node> pictures = sampler->Find("Pictures");
    // The pairs of samples bracket an edge: this picture is filled at 10 right of its centre and
    // shows the background at 20.
    EXPECT_EQ(ColorAt(pictures->Child(2), {10, 0}), kRed);
    EXPECT_EQ(ColorAt(pictures->Child(2), {20, 0}), kParchment);
    EXPECT_EQ(ColorAt(pictures->Child(3), {0, -15}), kRed);
    EXPECT_EQ(ColorAt(pictures->Child(3), {0, 0}), kParchment);
    EXPECT_EQ(ColorAt(pictures->Child(4), {30, 0}), kRed);
    EXPECT_EQ(ColorAt(pictures->Child(4), {-30, 0}), kParchment);
    EXPECT_EQ(ColorAt(sampler->Find("List/Grid/Pill 5"), {100, 0}), "FFFBF0");
    // Pill 6 lies past the end of the list's view, so the clipping must leave the plain background
    // at its place.
    EXPECT_EQ(ColorAt(sampler->Find("List/Grid/Pill 6"), {100, 0}), kParchment);
    EXPECT_LE(host.drawStats().drawCalls, 30);

    const Ref<Node> buy = sampler->Find("List/Grid/Pill 40/Buy");
    // Tap needs a point where the button can be reached, and one scrolled out of view has none, so
    // this has to come first.
    ScrollIntoView(*buy);
    Tap(buy);
    EXPECT_EQ(PlainText(*sampler->Find("Status")), "Bought Pill 40");
    EXPECT_EQ(ColorAt(buy, {-50, 0}), "E0B354");
    // No panel of the game, so no picture for the gallery.
    if (const char* folder = std::getenv("OMBRIX_TEST_PICTURES")) {
        sys::CreateFolder(folder);
        EXPECT_TRUE(host.SaveScreenshot(sys::Path(folder) / "WidgetSampler.png"));
    }
}

}  // namespace
}  // namespace ombrix::ui
