/*
 * Checks how physics reaches game code: contacts passed to components, and rays that ask what lies
 * ahead. For contacts, the test moves a walker through a gate and runs the physics by hand,
 * comparing what two sensors on the same node have heard. For rays, one scene is changed step by
 * step, so the later checks depend on the body and the layer set before them.
 */
#include "engine/core/ombrix_ray.h"
#include "engine/unit/trigger_component.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using enum CollideType;
using testing::ElementsAre;
using ContactTest = EngineTest;

template <class Base>
struct Sensor final : Base {
    // The guard names the kinds of contact wanted, so the sensor hears nothing while a contact
    // merely lasts.
    u32 SettingTriggerGuard() const override { return Base::CreateTriggerGuard({Enter, Exit}); }
    void OnTrigger(CollideType type, const TriggerBase::Collide&) override { heard.push_back(type); }

    std::vector<CollideType> heard;
};

TEST_F(ContactTest, AComponentHearsOnlyItsSortOfContactAndTheKindsItAsksFor) {
    const Ref<Node> walker = Node::Create("Walker");
    walker->Add<BoxCollider>();
    walker->Add<RigidBody>();
    walker->Add<TriggerComponent>();  // asks for nothing, or it would throw
    const auto solid = walker->Add<Sensor<ColliderComponent>>();
    const auto volume = walker->Add<Sensor<TriggerComponent>>();
    Node::Create("Gate")->Add<BoxCollider>()->isTrigger = true;
    Step();

    // The walker enters, stays for one step and leaves. The gate is a trigger, so the sensor for
    // solid contacts stays silent.
    for (const float x : {0, 0, 5}) {
        walker->SetLocalX(x);
        Physics::Step();
    }
    EXPECT_THAT(volume->heard, ElementsAre(Enter, Exit));
    EXPECT_THAT(solid->heard, testing::IsEmpty());
}

TEST_F(ContactTest, ARayReportsTheNearestHitWithinItsLengthAndLayers) {
    const Ref<Node> cart = Node::Create("Cart");
    const Ref<Node> wheel = Node::Create("Wheel", cart);
    wheel->Add<MeshCollider>();
    wheel->SetLocalZ(10);
    const Vec3 start(0.25f, 0, 0);
    const Ray ray{start, {0, 0, 5}};
    // The collider's own node is the scene object. RaycastTransform gives the node with the rigid
    // body instead, here the parent.
    EXPECT_EQ(OmbrixRay::RaycastSceneObject(ray), wheel);
    EXPECT_FALSE(OmbrixRay::RaycastPhysicsBody(ray));
    cart->Add<RigidBody>();
    EXPECT_EQ(OmbrixRay::RaycastTransform({start, {0, 0, 5}}), cart);

    Vec2 coord;
    EXPECT_TRUE(OmbrixRay::RaycastTextureCoord(ray, coord));
    EXPECT_NEAR(coord.x, 0.75f, 1e-4f);
    Vec3 point(1);
    // The length is in world units, not in multiples of the direction: 9 falls short of the wheel
    // at 10, whereas 9 times 5 would reach it. A miss resets the point to zero.
    EXPECT_FALSE(OmbrixRay::RaycastPoint({ray, 9}, point));
    EXPECT_EQ(point, Vec3());

    wheel->SetLayer(kIgnoreRaycastLayer);
    EXPECT_FALSE(OmbrixRay::RaycastPoint(ray, point));
    // The default layers leave this one out, so it must be asked for by name.
    EXPECT_TRUE(OmbrixRay::RaycastPoint({ray, 11, MaskOf(kIgnoreRaycastLayer)}, point));
    EXPECT_NEAR(point.z, 10, 1e-4f);
}

}  // namespace
}  // namespace ombrix
