/*
 * Checks how OmbrixInput turns posted pointer events into touch messages for each finger, and how
 * it finds what lies under the pointer. Hand notes each call it gets together with the finger, and
 * Frame plays one frame and returns the notes taken since the last one. Listeners are tied to a
 * tracked owner and are dropped after it has gone.
 */
#include "engine/input/ombrix_input.h"

#include "engine/camera/camera_manager.h"
#include "host/input/input.h"
#include "host/physics/collider.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using enum OmbrixInputType;
using testing::ElementsAre;
using testing::IsEmpty;

struct Hand : Tracked {
    void Note(i32 touchID, std::string what) { heard.push_back(fmt::format("{} {}", what, touchID)); }
    void OnDown(i32 touchID) { Note(touchID, "down"); }
    void OnMove(i32 touchID) { Note(touchID, "move"); }
    void OnUp(i32 touchID) { Note(touchID, "up"); }
    // Swaps one listener for another from inside a dispatch. The removal comes first because an
    // owner that already listens for a kind of input is not taken a second time for it.
    void HandOver(i32 touchID) {
        Note(touchID, "once");
        OmbrixInput::RemoveListener(Click, this, &Hand::HandOver);
        OmbrixInput::AddListener(TouchDown, this, &Hand::OnDown);
    }

    std::vector<std::string> heard;
};

class InputTest : public EngineTest {
protected:
    std::vector<std::string> Frame() {
        Input::BeginFrame();
        Step();
        return std::exchange(hand.heard, {});
    }

    Hand hand;
};

TEST_F(InputTest, EachFingerGoesDownMovesAndEndsInAClick) {
    // The extra argument is kept with the listener and passed after the finger's number.
    OmbrixInput::AddListener(Click, &hand, &Hand::Note, std::string("click"));
    OmbrixInput::AddListener(TouchDown, &hand, &Hand::OnDown);
    OmbrixInput::AddListener(TouchMove, &hand, &Hand::OnMove);
    OmbrixInput::AddListener(TouchUp, &hand, &Hand::OnUp);
    OmbrixInput::AddListener(TouchMove, &hand, &Hand::OnDown);  // taken already

    Input::PostPointerDown({10, 10}, 0);
    Input::PostPointerDown({20, 20}, 1);
    EXPECT_THAT(Frame(), ElementsAre("down 0", "down 1"));
    EXPECT_THAT(Frame(), IsEmpty());

    Input::PostPointerMove({30, 40}, 1);
    EXPECT_THAT(Frame(), ElementsAre("move 1"));
    EXPECT_EQ(OmbrixInput::GetTouchPosition(1), Vec3(30, 40, 0));
    EXPECT_EQ(OmbrixInput::GetTouchPosition(5), Vec3());

    // A cancelled finger ends silently, with neither an up nor a click.
    Input::Post({.kind = InputEvent::Kind::PointerCancel, .finger = 0});
    Input::PostPointerUp({30, 40}, 1);
    EXPECT_THAT(Frame(), ElementsAre("up 1", "click 1"));
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, ListenersMayComeAndGoDuringADispatch) {
    auto gone = std::make_unique<Hand>();
    OmbrixInput::AddListener(TouchDown, gone.get(), &Hand::OnDown);
    OmbrixInput::AddListener(TouchDown, &hand, &Hand::HandOver);
    gone.reset();

    Input::PostPointerDown({10, 10}, 0);
    // The listener added during this dispatch still has its turn in it, and the destroyed hand is
    // not called.
    EXPECT_THAT(Frame(), ElementsAre("once 0", "down 0"));
    Input::PostPointerDown({10, 10}, 1);
    EXPECT_THAT(Frame(), ElementsAre("down 1"));
}

TEST_F(InputTest, ListenersOfObjectsThatHaveGoneAreLetGoWithoutATouch) {
    // As every model that a window shows adds a listener, and an idle game sees no touch for hours.
    for (int shown = 0; shown < 50; ++shown) {
        const auto model = std::make_unique<Hand>();
        OmbrixInput::AddListener(TouchMove, model.get(), &Hand::OnMove);
    }
    // Adding a listener clears out those whose owners have gone, so just the last model's entry is
    // left. The next one added takes its place.
    EXPECT_EQ(OmbrixInput::listenerCount(), 1);

    OmbrixInput::AddListener(TouchMove, &hand, &Hand::OnMove);
    EXPECT_EQ(OmbrixInput::listenerCount(), 1);
}

TEST_F(InputTest, ThePointerPicksByLayer) {
    const Ref<gfx::Camera> eye = Node::Create("Eye")->Add<gfx::Camera>();
    eye->isMain = true;
    eye->node().SetPosition({0, 0, -10});
    CameraManager& cameras = CameraManager::Inst();
    cameras.AddCamera(cameras.CreateCamera(1, CameraTypes::FreeView, eye));
    cameras.SetCamera(1);
    const Ref<Node> box = Node::Create("Box");
    box->Add<BoxCollider>();
    box->SetLayer(kUiLayer);
    Input::PostPointerDown({360, 640});
    Frame();

    // The eye looks from z -10 at a box one unit deep around the origin, so the ray meets its near
    // face at -0.5. A mask of -1 has each layer's bit set and 0 has none, which gives the zero
    // vector.
    EXPECT_NEAR(OmbrixInput::GetMouseWorldPosition(-1).z, -0.5f, 1e-3);
    EXPECT_EQ(OmbrixInput::GetMouseWorldPosition(0), Vec3());
    EXPECT_FALSE(OmbrixInput::CheckIsOnUILayer());
    // The box was on the UI layer all along; what changes here is the layer of the camera's node.
    eye->node().SetLayer(kUiLayer);
    EXPECT_EQ(OmbrixInput::GetOnMousePositionUIGameObject(), box);
}

}  // namespace
}  // namespace ombrix
