/*
 * Drives one camera through the shared manager and checks where it ends up after a number of
 * frames. The fixture adds the camera, makes it current and gives the manager a target at x = 10;
 * stepping the engine then does the following. The tests cover the ownership of IDs, the plain
 * follow and the smoothed drive follow.
 */
#include "engine/camera/camera_manager.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        // Must come before `SetCamera`, which refuses a camera that was not added.
        cameras.AddCamera(camera);
        cameras.SetCamera(1);
        cameras.SetCameraTarget(target);
        target->SetPosition({10, 0, 0});
    }
    ~CameraTest() override { cameras.RemoveCamera(1); }

    CameraManager& cameras = CameraManager::Inst();
    Ref<Node> rig = Node::Create("Rig");
    // Declared after `cameras` and `rig` because its initializer uses both.
    CameraPtr camera = cameras.CreateCamera(1, CameraTypes::DriveView, rig->Add<gfx::Camera>());
    Ref<Node> target = Node::Create("Target");
};

TEST_F(CameraTest, AnIDBelongsToOneCameraAndARemovedOneStaysCurrent) {
    EXPECT_EQ(cameras.CreateCamera(1, CameraTypes::FreeView, {}), nullptr);
    EXPECT_FALSE(cameras.AddCamera(camera));
    EXPECT_FALSE(cameras.SetCamera(cameras.CreateCamera(2, CameraTypes::FreeView, {})));

    cameras.RemoveCamera(camera);
    EXPECT_EQ(cameras.GetCamera(1), nullptr);
    // Removal only frees the ID. The current camera lasts until its node is destroyed, as shown
    // below.
    EXPECT_EQ(cameras.GetCamera(), camera);

    rig->DestroyNow();
    Step();
    EXPECT_EQ(cameras.GetCamera(), nullptr);
}

TEST_F(CameraTest, StaticFollowClosesATenthEachFrameUnlessTheOwnerTakesOver) {
    // Each frame covers a tenth of the distance left to 10: 0 + 1 = 1, 1 + 0.9 = 1.9, 1.9 + 0.81 =
    // 2.71.
    for (const float expected : {1.0f, 1.9f, 2.71f}) {
        Step();
        EXPECT_NEAR(camera->position().x, expected, 1e-4);
    }

    int calls = 0;
    camera->SetSelfUpdate([&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 1);
    // The owner's callback replaces the follow, so the camera stays where it was.
    EXPECT_NEAR(camera->position().x, 2.71f, 1e-4);
}

TEST_F(CameraTest, DriveFollowChasesTheTargetButNotItsSpinningOrItsSteepPitch) {
    camera->SetFollowType(CameraFollowType::Drive);
    camera->SetCameraWrapper(rig);
    camera->SetMoveSpeed(5);
    camera->SetTurnSpeed(5);
    camera->SetMaxRollAngle(5);
    target->SetEulerAngles({-45, 90, 0});
    StepFor(4'000);
    EXPECT_NEAR(rig->position().x, 10, 0.01);
    EXPECT_GT(rig->forward().x, 0.99f);
    // The target is pitched by 45 degrees, which would give about 0.71 if the rig took it over in
    // full.
    EXPECT_NEAR(rig->forward().y, 0.12f, 0.01);

    camera->SetMaxTurnAngle(90);
    const auto spin = [&] {
        for (int frame = 0; frame < 25; ++frame) {
            target->SetEulerAngles({0, target->eulerAngles().y + 20, 0});
            Step();
        }
    };
    // The first spin lets the rig settle. Each spin turns the target by 25 x 20 = 500 degrees, so
    // the two end 140 degrees apart, and a rig that followed the turning would show it.
    spin();
    const Vec3 settled = rig->forward();
    spin();
    EXPECT_LT(glm::distance(rig->forward(), settled), 0.01f);
}

}  // namespace
}  // namespace ombrix
