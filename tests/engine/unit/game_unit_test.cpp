/*
 * Checks the render objects, the timed turns of their nodes and the game units built on top of
 * them. A unit is made with the id of a render object, takes over its node and can then be found
 * by its own id or by that node. Replacing the render object or removing the unit has to clear
 * these lookups too. Both managers are shared singletons, so the fixture removes the render
 * objects it made.
 */
#include "engine/render/render_terrain_2d_object.h"
#include "engine/unit/game_unit_manager.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

class WorldUnits : public EngineTest {
protected:
    // The render manager outlives the test, so the test removes what it made.
    ~WorldUnits() override {
        // Some of these are already gone when the test ends, so removal has to accept an object
        // that no longer exists.
        for (const Ref<RenderObject>& made : _made) renders.RemoveRenderObject(made);
    }

    /// The one kind of render object that needs no content.
    Ref<RenderObject> NewRenderObject() { return _made.emplace_back(renders.CreateRenderTerrain2DObject()); }

    RenderManager& renders = RenderManager::Inst();
    GameUnitManager& units = GameUnitManager::Inst();

private:
    std::vector<Ref<RenderObject>> _made;
};

TEST_F(WorldUnits, RenderObjectsAreFoundByIdAndKindUntilRemoved) {
    // A model that can't be found gives no object and leaves the count alone.
    EXPECT_FALSE(renders.CreateRenderStaticObject("Models/Attackers/NoSuchModel"));
    EXPECT_EQ(renders.GetRenderObjectCount(), 0u);

    const Ref<RenderObject> first = NewRenderObject();
    const Ref<Node> node = first->referGameObj();
    const u32 id = first->id();
    NewRenderObject();
    EXPECT_EQ(renders.GetRenderObject(id), first);
    EXPECT_FALSE(renders.GetRenderObject<RenderStaticObject>(id));

    renders.RemoveRenderObject(first);
    // The id was copied earlier because the object can't be asked after its removal. Removing it a
    // second time does nothing.
    renders.RemoveRenderObject(id);
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(node);
    // The second object took id + 1. Ids are not handed out again after a removal.
    EXPECT_EQ(NewRenderObject()->id(), id + 2);
}

TEST_F(WorldUnits, TimedRotationAddsUpToItsAngleAndRestartsFromWhereItIs) {
    const Ref<Node> node = Node::Create("Dial");
    renders.TransformRotation(node, 90, 1, {0, 0, 1});
    // At 90 degrees a second, 300 ms make 27. The fourth step would reach 108 but stops at the
    // target.
    for (const float expected : {27, 54, 81, 90, 90}) {
        Step(300);
        EXPECT_NEAR(node->localEulerAngles().z, expected, 0.01);
    }

    renders.TransformRotation(node, 100, 1, {0, 0, 1});
    Step(200);
    // The first turn has gone 20 degrees, from 90 to 110, when the new one replaces it. The rest
    // of the old turn is dropped, and 10 more give 120.
    renders.TransformRotation(node, 10, 0.1f, {0, 0, 1});
    StepFor(1000);
    EXPECT_NEAR(node->localEulerAngles().z, 120, 0.01);

    renders.TransformRotation(node, 90, 1, {0, 0, 1});
    node->DestroyNow();
    Step();  // a turn of a node that is gone would be a fault
}

TEST_F(WorldUnits, AUnitIsFoundByItsCurrentNodeOnly) {
    EXPECT_EQ(units.CreateGameUnit<StaticGameUnit>(5, 77), nullptr);

    const Ref<RenderObject> first = NewRenderObject();
    const Ref<Node> firstNode = first->referGameObj();
    const auto unit = units.CreateGameUnit<LifeMoveableGameUnit>(5, first->id());
    units.AddGameUnit(unit);
    // Id 5 is taken, so the unit added first stays, as the typed lookup below shows.
    units.AddGameUnit(units.CreateGameUnit<StaticGameUnit>(5, 0));
    EXPECT_EQ(firstNode->name(), "RenderObject2D[5]");
    EXPECT_EQ(units.GetGameUnit(firstNode).get(), unit.get());
    EXPECT_FALSE(units.GetGameUnit<StaticGameUnit>(5));

    const Ref<RenderObject> second = NewRenderObject();
    // The old render object goes at once, without a frame in between, and its node no longer leads
    // to the unit.
    unit->InitRenderObject(second);
    EXPECT_FALSE(first);
    EXPECT_FALSE(units.GetGameUnit(firstNode));
    EXPECT_EQ(units.GetGameUnitRenderObject(5), second);

    units.RemoveGameUnit(5);
    EXPECT_FALSE(Ref(unit.get()));
    EXPECT_EQ(units.GetGameUnitCount(), 0u);
    // Removing the unit has removed its current render object as well.
    EXPECT_EQ(renders.GetRenderObjectCount(), 0u);
}

TEST_F(WorldUnits, HorizontalMeasuresIgnoreHeight) {
    const auto unit = units.CreateGameUnit<StaticGameUnit>(1, NewRenderObject()->id());
    unit->SetPosition({1, 5, 1});

    // The x and z differences are 3 and 4, which gives 5; the height difference of 7 is left out.
    EXPECT_FLOAT_EQ(unit->GetHorizontalDistance({4, -2, 5}), 5);
    // Straight above there is no horizontal direction, and the result is zero rather than a
    // division by a zero length.
    EXPECT_EQ(unit->GetHorizontalNormalizedDir({1, 9, 1}), Vec3(0));
}

}  // namespace
}  // namespace ombrix
