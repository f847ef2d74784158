/*
 * Checks when nodes, components, handles and callbacks begin and end. Most tests spawn probes,
 * which log their hooks, run frames or settle the scene, and compare the log with the exact order
 * expected. Destroy only marks a node, whose end comes when the scene settles or later in the
 * frame, while DestroyNow and RemoveNow act at once. Several tests destroy things from inside the
 * very hook or handler that is running.
 */
#include "probe.h"

#include <set>

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LifetimeTest = SceneTest;

TEST_F(LifetimeTest, HandlesEmptyWithTheirTargetAndNeverComeBack) {
    const Ref<Node> node = Node::Create("A");
    const Ref<Probe> probe = Spawn("B", node);
    const Owner owner = probe;

    node->Destroy();
    // A second request for the same node must do no harm. The probe is still there afterwards,
    // because its end waits for Settle.
    node->Destroy();
    EXPECT_TRUE(probe);
    scene.Settle();
    // The newcomers may be given the freed storage. A handle that judged by address alone would
    // then seem full again.
    for (int i = 0; i < 10; ++i) Spawn("TakesTheStorage");

    EXPECT_FALSE(node);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(probe.node());
    EXPECT_FALSE(owner.alive());
    EXPECT_THROW(probe->enabled(), EmptyRefError);
    // An Owner made from nothing counts as alive, so work without an owner is not cut short.
    EXPECT_TRUE(Owner().alive());
}

/// A class outside the scene, whose objects take their cells from the shared pool.
struct Plain : Tracked {};

TEST_F(LifetimeTest, TheMemoryOfADestroyedNodeTellsItsHandlesSoAndServesNothingElse) {
    std::vector<Ref<Probe>> gone;
    std::vector<u32> goneIDs;
    std::set<const void*> goneMemory;
    for (int i = 0; i < 10; ++i) {
        gone.push_back(Spawn("Gone"));
        // The ids are noted during life, to show below that a handle still reports its id once its
        // target is gone.
        goneIDs.push_back(gone.back().id());
        goneMemory.insert(gone.back().get());
    }
    const Owner goneNode = gone[0].node();
    for (const Ref<Probe>& probe : gone) probe->node().Destroy();
    scene.Settle();

    // Plain objects made now must not get cells in the freed memory, which the next nodes and components take over.
    std::vector<std::unique_ptr<Plain>> plain;
    for (int i = 0; i < 40; ++i) plain.push_back(std::make_unique<Plain>());
    std::vector<Ref<Probe>> next;
    for (int i = 0; i < 10; ++i) next.push_back(Spawn("Next"));

    // Only pooled memory promises that the next probes land on the old addresses. Without the pool
    // the allocator decides.
    if constexpr (SceneMemory::kPooled) {
        EXPECT_TRUE(
            std::ranges::all_of(next, [&](const Ref<Probe>& probe) { return goneMemory.contains(probe.get()); }));
    }
    for (const auto& object : plain) EXPECT_TRUE(Owner(*object).alive());
    for (std::size_t i = 0; i < gone.size(); ++i) {
        EXPECT_FALSE(gone[i]);
        EXPECT_EQ(gone[i].id(), goneIDs[i]);
        EXPECT_TRUE(next[i]);
        // Ids keep growing, so a new probe at an old address still differs from the last one that
        // was there.
        EXPECT_GT(next[i].id(), goneIDs.back());
    }
    EXPECT_FALSE(goneNode.alive());
}

struct Listener {
    virtual ~Listener() = default;
    virtual void Hear() {}
};
// With a polymorphic base in front, the Component part does not begin at the object's own address.
struct ListensFirst : Listener, Component {};

TEST_F(LifetimeTest, AComponentClassNamesItsSceneBaseFirst) {
    if constexpr (!SceneMemory::kPooled) GTEST_SKIP() << "objects get memory of their own";
    EXPECT_THROW(std::make_unique<ListensFirst>(), std::logic_error);
    // The refused construction must leave nothing behind that hinders the next component.
    EXPECT_TRUE(Spawn("AfterTheRefusal"));
}

/// A handle with a small field in its tail, as a class that keeps many of them lays them out.
struct Slot {
    // The attribute lets index lie in the handle's tail padding. An assignment that wrote the full
    // sizeof of a handle would overwrite it.
    [[no_unique_address]] Ref<Component> handle;
    u32 index = 0;
};
// Equal sizes prove that the field really shares the padding. Otherwise the test below would show
// nothing.
static_assert(sizeof(Slot) == sizeof(Ref<Component>));

TEST_F(LifetimeTest, AHandleChangedInPlaceKeepsTheFieldInItsTail) {
    const Ref<Probe> first = Spawn("First");
    const Ref<Probe> second = Spawn("Second");
    const Ref<Component> other = second;
    const std::vector<std::pair<const char*, std::function<void(Slot&)>>> changes = {
        {"copied", [&](Slot& slot) { slot.handle = other; }},
        {"moved", [&](Slot& slot) { slot.handle = Ref<Component>(other); }},
        {"converted", [&](Slot& slot) { slot.handle = second; }},
        {"from a pointer", [&](Slot& slot) { slot.handle = second.get(); }},
        {"emptied", [](Slot& slot) { slot.handle = nullptr; }},
        {"swapped",
         [&](Slot& slot) {
             Ref<Component> swapped = other;
             std::swap(slot.handle, swapped);
         }},
    };
    for (const auto& [change, apply] : changes) {
        // The striking bit pattern makes even one overwritten byte of the index visible.
        std::vector<Slot> slots(1, {first, 0xA5A5A5A5});
        apply(slots[0]);
        const Slot changed = slots[0];
        // After the change in place, the slot is also copied by construction, by filling up to 40
        // and by assignment, and each copy must keep both parts.
        slots.push_back(changed);
        slots.resize(40, changed);
        slots[1] = changed;
        for (const Slot& slot : slots) {
            EXPECT_EQ(slot.index, 0xA5A5A5A5) << change;
            EXPECT_EQ(slot.handle, slots[0].handle) << change;
        }
        EXPECT_EQ(slots[0].handle.get() == nullptr, std::string_view(change) == "emptied") << change;
    }

    // Here the handle empties because its target ends, not by assignment, and the field must
    // survive that as well.
    Slot kept{second, 7};
    second->node().Destroy();
    scene.Settle();
    EXPECT_FALSE(kept.handle);
    EXPECT_EQ(kept.index, 7u);
}

TEST_F(LifetimeTest, AHandlerRunsOnAfterDestroyingItsOwnNode) {
    const Ref<Node> panel = Node::Create("Panel");
    // A name this long has its text on the heap, so reading it after the node's memory was given
    // up would show.
    const Ref<Node> button = Node::Create("A name too long to lie inside the string", panel);
    std::string seen;
    button->SetOnClick([&, note = std::string(100, 'x')](Ref<Node> clicked) {
        Node& self = *clicked;
        // This takes away the handler that is running. Its captures, such as note, must last until
        // the call returns.
        self.SetOnClick(nullptr);
        panel->DestroyNow();
        // The button already went with its panel, so this and the calls after it reach a destroyed
        // node through a plain reference. They must do nothing harmful, and Add must return an
        // empty handle.
        self.DestroyNow();
        self.SetLocalX(1);
        EXPECT_FALSE(self.Add<Probe>());
        seen = self.name() + note;
    });

    // The button also owns this system, which therefore loses its owner in the middle of its own
    // call.
    scene.AddSystem(
        Phase::Input, [&] { button->Click(); }, button);
    ShortFrame();
    // The match spans the end of the name and the start of the note, so both were still readable.
    EXPECT_THAT(seen, HasSubstr("stringxxx"));
    EXPECT_EQ(scene.nodeCount(), 0);
}

TEST_F(LifetimeTest, CallbacksEndWithTheirOwner) {
    const Ref<Node> button = Node::Create("Button");
    const Ref<Probe> owner = Spawn("Owner");
    int owned = 0;
    int unowned = 0;
    button->SetOnClick(owner, [&](Ref<Node>) { ++owned; });
    // This routine asks to go on each time, so only the end of its owner can stop it. It runs
    // once, in the first frame.
    owner->StartRoutine([&] { return ++owned > 0; });
    // Without an owner the routine ends by its own result: it returns true at 1 and 2 and false at
    // 3, and the later frames leave the count there.
    scene.StartRoutine({}, [&] { return ++unowned < 3; });

    ShortFrame();
    owner->RemoveNow();
    EXPECT_FALSE(button->Click());
    for (int i = 0; i < 5; ++i) ShortFrame();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(unowned, 3);
}

TEST_F(LifetimeTest, AWindowClosedAndReopenedInOneFrameEndsBeforeItsSuccessorStarts) {
    const Ref<Probe> old = Spawn("Old");
    ShortFrame();
    Probe::TakeCalls();

    old->during["frame"] = [&] {
        // Created and destroyed within one hook, this probe gets its create and destroy calls but
        // no start.
        Spawn("Never")->node().Destroy();
        old->node().Destroy();
        Spawn("New");
    };
    ShortFrame();
    // Creation happens at once, while the destroy hooks wait until the frame hook has returned.
    // They run in the order of the requests and before New starts, and Old gets no late call.
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("Old.frame", "Never.create", "New.create", "Never.destroy",
                                                "Old.destroy", "New.start", "New.late"));
}

TEST_F(LifetimeTest, DestroyHooksSeeTheirTreeAndMayDestroyMoreOfIt) {
    const Ref<Probe> top = Spawn("Top");
    const Ref<Probe> middle = Spawn("Middle", top.node());
    const Ref<Probe> leaf = Spawn("Leaf", middle.node());
    Probe::TakeCalls();

    // The hook runs while the tree below is whole. It adds a node to that tree and then destroys
    // the parent, whose destruction thus starts inside that of its child.
    middle->during["destroy"] = [&] {
        EXPECT_TRUE(leaf);
        Spawn("Late", leaf.node());
        top->node().DestroyNow();
    };
    middle->node().DestroyNow();
    // Middle appears once although it is also part of Top's tree, and Late, added during the
    // destruction, is still told of its end.
    EXPECT_THAT(Probe::TakeCalls(),
                ElementsAre("Middle.destroy", "Late.create", "Top.destroy", "Leaf.destroy", "Late.destroy"));
    EXPECT_EQ(scene.nodeCount(), 0);
}

TEST_F(LifetimeTest, StartWaitsForTheFirstActivationAndRunsOnce) {
    const Ref<Node> group = Node::Create("Group");
    group->SetActive(false);
    Spawn("A", group);
    ShortFrame();
    // Create does not wait for activation, start does.
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("A.create"));

    for (const bool active : {true, false, true}) {
        group->SetActive(active);
        ShortFrame();
    }
    // The three rounds are shown, hidden, shown. The hidden one adds nothing, and the last brings
    // frame and late without a second start.
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("A.start", "A.frame", "A.late", "A.frame", "A.late"));
}

TEST_F(LifetimeTest, AnExceptionEndsOnlyItsOwnCall) {
    // Using an empty handle throws out of the start hook. Bad still gets its later hooks, and Good
    // is not disturbed.
    Spawn("Bad")->during["start"] = [] { Ref<Node>()->SetActive(true); };
    Spawn("Good");
    Probe::TakeCalls();

    ShortFrame();
    scene.Quit();
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("Bad.start", "Good.start", "Bad.frame", "Good.frame", "Bad.late",
                                                "Good.late", "Bad.quit", "Good.quit", "Bad.destroy", "Good.destroy"));
    EXPECT_THAT(TakeFaults(), ElementsAre("Uncaught error in Probe: use of an absent Node"));
}

TEST_F(LifetimeTest, FixedStepsAndDelaysFollowGameTime) {
    const Ref<Probe> probe = Spawn("A");
    int steps = 0;
    probe->during["fixed"] = [&] {
        ++steps;
        EXPECT_EQ(scene.deltaTime(), Scene::kFixedStepSeconds);
    };
    // The delay counts game time: 1 s at normal speed and 2 s at double speed make 3 s, just short
    // of 3.05, so the probe is still there before the long frame.
    probe->node().DestroyAfter(3.05f);

    for (int frame = 0; frame < 30; ++frame) scene.RunFrame(1.0 / 30);
    // One second holds 50 steps of 0.02 s. The next 30 frames at double speed cover 2 s and add
    // 100.
    EXPECT_EQ(steps, 50);
    scene.SetTimeScale(2);
    for (int frame = 0; frame < 30; ++frame) scene.RunFrame(1.0 / 30);
    EXPECT_EQ(steps, 150);
    EXPECT_TRUE(probe);
    // Caught up in full, an hour at double speed would take 360,000 steps. Fewer than 40 are
    // allowed here, yet the delay still runs out.
    scene.RunFrame(3600);
    EXPECT_LT(steps, 190) << "a stall must not be caught up with";
    EXPECT_FALSE(probe);
}

}  // namespace
}  // namespace ombrix
