/*
 * Builds small scenes of colliders and checks what rays, points and moving bodies meet in them.
 * The ray tests query Physics directly after placing their shapes, whereas contacts arise only as
 * the fixture's host steps, and Recorder collects them as letters in order of arrival.
 */
#include "host/physics/physics.h"

#include <gmock/gmock.h>

#include "host/render/camera.h"
#include "host/ui/root.h"
#include "support/host/widget_sampler.h"

namespace ombrix {
namespace {

class PhysicsTest : public testing::Test {
protected:
    template <class T>
    static Ref<T> PutAt(Vec3 position, Ref<Node> parent = {}) {
        // The position is local, so a shape put under a parent is offset from it: the box at {}
        // below a body at z 10 sits at z 10.
        const Ref<Node> node = Node::Create("Shape", parent);
        node->SetLocalPosition(position);
        return node->Add<T>();
    }

    Host host{OnVirtualTime()};
};

TEST_F(PhysicsTest, ARayFindsTheNearestColliderWithinItsDistanceAndLayers) {
    const Ref<RigidBody> body = PutAt<RigidBody>({0, 0, 10});
    const auto box = PutAt<BoxCollider>({}, body.node());
    box->node().SetLocalScale(4);
    const auto ball = PutAt<SphereCollider>({0, 0, 5});
    ball->node().SetLayer(kIgnoreRaycastLayer);
    const Ray ray{{}, {0, 0, 5}};

    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, box.node());
    EXPECT_EQ(hit->body, body);
    // The scaled box is 4 deep and centred on z 10, so its near face is at 8. The ball in front is
    // passed over because the default layers leave its layer out.
    EXPECT_EQ(hit->point, Vec3(0, 0, 8));
    // Distance is in world units although the ray's direction has length 5: the ball's surface is
    // at 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(Physics::Raycast(ray, 100, kAllLayers)->distance, 4.5f);

    EXPECT_FALSE(Physics::Raycast(ray, 7.9f));
    EXPECT_FALSE(Physics::Raycast(ray, 100, 0));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, {0, 0, 1}})) << "from inside";
    EXPECT_FALSE(Physics::Raycast({{2.1f, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(Physics::Raycast({{}, {}}));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, MeshesFlatShapesAndWidgetsCanBePicked) {
    PutAt<MeshCollider>({0, 0, 3});
    // The point's offset from the middle plus 0.5 gives the coordinates: 0.25 becomes 0.75 and
    // -0.25 becomes 0.25.
    EXPECT_EQ(Physics::Raycast({{0.25f, -0.25f, 0}}, 10, MaskOf(0))->surfaceUv, Vec2(0.75f, 0.25f));

    const auto flat = PutAt<Collider2D>({5, 5, 0});
    EXPECT_EQ(Physics::OverlapPoint2D({5.4f, 4.6f}), flat);
    EXPECT_FALSE(Physics::OverlapPoint2D({5.6f, 5}));

    const auto camera = gfx::Camera::CreateForUi();
    const Ref<Node> button =
        Put(ui::Root::CreateWindow("Window"), "Button", {100, 200}, "HitArea", {{"size", "50 50"}});
    host.Step();
    // The button lies (100, 200) from the screen's middle at (360, 640), hence (460, 840). At x
    // 400 the ray is 60 off its centre, beyond the half width of 25.
    EXPECT_EQ(Physics::Raycast(camera->ScreenPointToRay({460, 840}), 100, MaskOf(kUiLayer)).value().node, button);
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({400, 840}), 100, MaskOf(kUiLayer)));
}

/// Writes down phases as E, S and X: capitals for collisions, small letters for triggers.
TEST_F(PhysicsTest, ACapsuleIsHitOnItsSideAndItsRoundEnds) {
    PutAt<CapsuleCollider>({})->height = 3;

    EXPECT_FLOAT_EQ(Physics::Raycast({{0, 0.9f, -5}, {0, 0, 1}})->distance, 4.5f);
    // The round end is centred at y 1, so 0.3 above that its surface is sqrt(0.25 - 0.09) = 0.4
    // deep, and 5 - 0.4 = 4.6.
    EXPECT_NEAR(Physics::Raycast({{0, 1.3f, -5}, {0, 0, 1}})->distance, 4.6f, 1e-4);
    EXPECT_FLOAT_EQ(Physics::Raycast({{0, 5, 0}, {0, -1, 0}})->distance, 3.5f);
    EXPECT_FALSE(Physics::Raycast({{0.4f, 1.4f, -5}, {0, 0, 1}}));
}

struct Recorder : Component, ContactListener {
    std::string heard;

    // The phase's number picks the letter, so enter, stay and exit must keep the numbers 0, 1 and
    // 2.
    void OnCollision(ContactPhase phase, const Collision&) override { heard += "ESX"[ToNumber(phase)]; }
    void OnTriggerContact(ContactPhase phase, const Ref<Collider>&) override { heard += "esx"[ToNumber(phase)]; }
};

TEST_F(PhysicsTest, ABodyReportsEnterStayAndExitToBothSides) {
    const Ref<Node> mover = PutAt<SphereCollider>({}).node();
    mover->Add<RigidBody>()->velocity = {10, 0, 0};
    const auto moverLog = mover->Add<Recorder>();
    const auto gate = PutAt<BoxCollider>({2, 0, 0});
    gate->isTrigger = true;
    const auto gateLog = gate->node().Add<Recorder>();
    const auto wall = PutAt<BoxCollider>({6, 0, 0});

    ASSERT_TRUE(host.StepUntil([&] { return moverLog->heard.ends_with("S"); }, 1000));
    // The wall goes while the body still presses on it, and the contact must end with an X all the
    // same.
    wall->node().DestroyNow();
    host.StepFor(100);
    EXPECT_THAT(moverLog->heard, testing::MatchesRegex("es+xES+X"));
    EXPECT_THAT(gateLog->heard, testing::MatchesRegex("es+x"));
}

}  // namespace
}  // namespace ombrix
