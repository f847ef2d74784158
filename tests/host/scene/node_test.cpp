/*
 * Checks how nodes are found by path, how their transforms combine and what a clone takes from its
 * template. The tests build small trees and compare handles, positions and the faults logged on
 * the way. Two component classes serve the clone test: one describes its fields and handler by
 * name, the other asks to be copied.
 */
#include "probe.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

class Behaviour : public Component {
public:
    static void Describe(ClassBuilder<Behaviour> type) {
        // The names given here are what Configure and SetClickOperation use below to reach the
        // field and the handler.
        type.Property("speed", &Behaviour::speed)
            .Link("targets", &Behaviour::targets)
            .Handler("OnPress", &Behaviour::OnPress);
    }

    void OnPress(Ref<Node> clicked) { pressed = clicked; }

    int speed = 0;
    std::vector<Ref<Probe>> targets;
    Ref<Node> pressed;
};

class Gauge : public Component {
public:
    // With this flag a clone takes over the current value, here 7, though it was set directly and
    // not configured.
    static constexpr bool kCopyOnClone = true;
    int value = 0;
};

using NodeTest = SceneTest;

TEST_F(NodeTest, PathsNameDirectChildrenShownOrNot) {
    const Ref<Node> root = Node::Create("Root");
    const Ref<Node> group = Node::Create("Item (1)", root);
    const Ref<Probe> leaf = Spawn("Leaf", group);
    group->SetActive(false);

    EXPECT_EQ(root->Find<Probe>("Item (1)/Leaf"), leaf);
    // A path goes down one child at a time, so a grandchild's bare name finds nothing.
    EXPECT_FALSE(root->TryFind("Leaf"));
    EXPECT_FALSE(root->GetInChildren<Probe>());
    // The argument true includes nodes that are not shown. Without it the search skips the hidden
    // group.
    EXPECT_EQ(root->GetInChildren<Probe>(true), leaf);
    EXPECT_FALSE(scene.TryFind("Leaf"));

    // Find logs a fault when it comes back empty, whereas TryFind above stayed silent. The faults
    // must be taken, or the fixture fails the test.
    EXPECT_FALSE(root->Find("Leaf"));
    EXPECT_FALSE(root->Find<Probe>("Item (1)"));
    EXPECT_THAT(TakeFaults(), ElementsAre("Root has no child \"Leaf\"", "Root/Item (1) has no Probe"));
    // The leaf lies below the root, so this parent would close a loop.
    EXPECT_THROW(root->SetParent(leaf.node()), std::logic_error);
}

TEST_F(NodeTest, TransformsComposeAndSurviveANewParent) {
    const Ref<Node> parent = Node::Create("Parent");
    const Ref<Node> child = Node::Create("Child", parent);
    child->SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child->position(), IsNear(1, 0, 0));

    const u32 revision = parent->revision();
    // The x is 1 already, so nothing changes and the revision stays. A real change in a child does
    // alter the parent's revision.
    child->SetLocalX(1);
    EXPECT_EQ(parent->revision(), revision);
    child->SetLocalScale(3);
    EXPECT_NE(parent->revision(), revision);

    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale(2);
    parent->SetLocalEulerAngles({0, 0, 90});
    // The child's (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved
    // by 10 along x.
    EXPECT_THAT(child->position(), IsNear(10, 2, 0));
    EXPECT_THAT(child->ToLocal(child->ToWorld({1, 2, 3})), IsNear(1, 2, 3));

    const Ref<Node> copy = child->Clone({}, Keep::World);
    child->SetParent({}, Keep::World);
    for (const Ref<Node>& node : {child, copy}) {
        EXPECT_THAT(node->localPosition(), IsNear(10, 2, 0));
        // Without a parent the child must carry both scales itself: 3 times 2 is 6.
        EXPECT_THAT(node->localScale(), IsNear(6, 6, 6));
        EXPECT_THAT(node->localEulerAngles(), IsNear(0, 0, 90));
    }

    parent->SetLocalScale(0);
    // A scale of zero cannot be undone, so the result is the origin and not infinities.
    EXPECT_THAT(parent->ToLocal({5, 5, 5}), IsNear(0, 0, 0));
    parent->LookAt({20, 0, 0});
    EXPECT_THAT(parent->forward(), IsNear(1, 0, 0));
    EXPECT_THAT(ToEulerAngles(FromEulerAngles({-45, 200, 30})), IsNear(315, 200, 30));
}

TEST_F(NodeTest, ClonesKeepWhatTheTemplateSaidAndTheStateOfWidgets) {
    const Ref<Probe> outsider = Spawn("Outsider");
    const Ref<Probe> model = Spawn("Model");
    const Ref<Probe> part = Spawn("Part", model.node());
    part->node().Add<Gauge>()->value = 7;
    part->node().SetClickOperation("OnPress");
    model->node().SetOnClick([](Ref<Node>) {});
    const Ref<Behaviour> behaviour = model->node().Add<Behaviour>();
    ASSERT_TRUE(ComponentClass::Configure(*behaviour, "speed", "3"));
    // Set directly, this value is not part of what was configured, so the clone starts with 3.
    behaviour->speed = 99;
    behaviour->targets = {part, outsider};
    Probe::TakeCalls();

    const Ref<Node> clone = model->node().Clone();
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("Part.create", "Model.create"));
    const Ref<Behaviour> cloned = clone->Get<Behaviour>();
    EXPECT_EQ(cloned->speed, 3);
    // A link into the cloned tree is turned to the matching copy, while one that leads outside
    // keeps its target.
    EXPECT_THAT(cloned->targets, ElementsAre(clone->Find<Probe>("Part"), outsider));
    EXPECT_EQ(clone->Find<Gauge>("Part")->value, 7);
    EXPECT_FALSE(clone->hasClickHandler());

    clone->Find("Part")->Click();
    // The operation is looked up by name from the clicked node, so it must reach the clone's
    // Behaviour and not the template's.
    EXPECT_EQ(cloned->pressed, clone->Find("Part"));
    EXPECT_FALSE(behaviour->pressed);
}

}  // namespace
}  // namespace ombrix
