/*
 * Drives an on-screen stick with posted pointer events and checks the messages it sends and where
 * its parts end up. The fixture builds the stick from bare nodes, and its callbacks note each move
 * as an angle and each end as a word. A test posts events, calls Frames to play them, and compares
 * the notes.
 */
#include "engine/input/ombrix_joystick.h"
#include "host/input/input.h"
#include "host/physics/collider.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A stick of radius 100 at pixel (200, 200), whose base may move 80 either way.
class JoystickTest : public EngineTest {
public:
    JoystickTest() {
        stick->uiCamera = gfx::Camera::CreateForUi();
        // At this scale one local unit is one pixel, which lets the tests compare places with
        // pointer positions.
        stick->node().SetLocalScale(1.0f / 640);
        stick->node().SetPosition(stick->uiCamera->ScreenToWorldPoint({200, 200, 0}));
        stick->joystickBack = Node::Create("Base", stick.node());
        stick->joystickTouch = Node::Create("Knob", stick.node());
        stick->hightLight = Node::Create("Arrow", stick.node());
        stick->backArea = Node::Create("Room", stick.node());
        stick->backArea->Add<BoxCollider>()->size = {160, 160, 1};
        stick->touchSize = 200;
        stick->invalidatedAreaSize = 20;
        stick->isActive = true;
        stick->AddCallback(JoystickMessage::OnJoystickMove, this, &JoystickTest::OnMove);
        stick->AddCallback(JoystickMessage::OnJoystickMoveEnd, this, &JoystickTest::OnEnd);
        Step();
    }

    // Up is 0, down is 180, and left and right both read 90. Without the absolute value, -180 and
    // -0 could appear as different texts.
    void OnMove(const JoystickData& data) { _heard.push_back(fmt::format("{:.0f}", std::abs(data.Axis2Angle(true)))); }
    void OnEnd(const JoystickData&) { _heard.push_back("end"); }

    std::vector<std::string> Frames(i64 lastMilliseconds = kFrameMilliseconds) {
        do {
            Input::BeginFrame();
            // Time stands still until the last queued event has been taken, so a hold delay is
            // measured from there.
            Step(Input::hasPending() ? 0 : lastMilliseconds);
        } while (Input::hasPending());
        return std::exchange(_heard, {});
    }
    static Vec2i PlaceOf(const Ref<Node>& node) { return glm::round(Vec2(node->localPosition())); }

    Ref<OmbrixJoystick> stick = Node::Create("Stick")->Add<OmbrixJoystick>();

private:
    std::vector<std::string> _heard;
};

TEST_F(JoystickTest, TheKnobStopsAtTheRimAndTheBaseIsDraggedWithinItsBox) {
    Input::PostPointerDown({200, 200});
    Input::PostPointerMove({205, 200});
    EXPECT_THAT(Frames(), ElementsAre("end"));

    // The finger is 150 to the right: the knob stops at 100, and the remaining 50 drags the base.
    Input::PostPointerMove({350, 200});
    EXPECT_THAT(Frames(), ElementsAre("90"));
    EXPECT_EQ(PlaceOf(stick->joystickTouch), Vec2i(100, 0));
    EXPECT_EQ(PlaceOf(stick->joystickBack), Vec2i(50, 0));
    EXPECT_NEAR(stick->hightLight->localEulerAngles().z, 270, 0.1f);
    // Seen from the base at (50, 0), the finger is 200 straight down. The base would follow by
    // 100, but its box ends at 80.
    Input::PostPointerMove({250, 0});
    EXPECT_THAT(Frames(), ElementsAre("180"));
    EXPECT_EQ(PlaceOf(stick->joystickBack), Vec2i(50, -80));

    Input::PostPointerUp({250, 0});
    EXPECT_THAT(Frames(), ElementsAre("end"));
    EXPECT_EQ(PlaceOf(stick->joystickBack), Vec2i());
    EXPECT_FALSE(stick->hightLight->active());
}

TEST_F(JoystickTest, OnlyTheFirstFingerInsideTheAreaHoldsTheStick) {
    stick->updateWhenTouch = true;
    // About 224 pixels from the centre, so outside the area.
    Input::PostPointerDown({400, 100}, 0);
    EXPECT_THAT(Frames(), IsEmpty());
    Input::PostPointerDown({200, 260}, 1);
    Input::PostPointerDown({260, 200}, 2);
    EXPECT_THAT(Frames(), ElementsAre("0"));
    Input::PostPointerUp({260, 200}, 2);
    EXPECT_THAT(Frames(), IsEmpty());

    stick->RemoveCallback(JoystickMessage::OnJoystickMove, this, &JoystickTest::OnMove);
    Input::PostPointerMove({260, 260}, 1);
    Input::PostPointerUp({260, 260}, 1);
    EXPECT_THAT(Frames(), ElementsAre("end"));
}

TEST_F(JoystickTest, AfterTheHoldDelayTheBaseJumpsToTheFinger) {
    stick->delayTime = 300;
    Input::PostPointerDown({200, 300});
    Input::PostPointerMove({200, 400});
    // At exactly 300 the delay has not yet passed; one millisecond more ends it. The finger is 200
    // up by then, and the base goes as far as its box allows, 80.
    EXPECT_THAT(Frames(300), IsEmpty());
    EXPECT_THAT(Frames(1), ElementsAre("0"));
    EXPECT_EQ(PlaceOf(stick->joystickBack), Vec2i(0, 80));
}

}  // namespace
}  // namespace ombrix
