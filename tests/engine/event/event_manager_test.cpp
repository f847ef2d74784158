/*
 * Checks how the shared EventManager keeps listeners and runs them: in the order they were added,
 * tied to the life of their owner, and with one signature for an event number at a time. Listeners
 * append to a string, so its letters show who ran and in which order. The manager outlives each
 * test, so listeners are owned by tracked objects that end with the test.
 */
#include "engine/event/event_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine_component.h"
#include "engine/event/system_event_type.h"

namespace ombrix {

// Plain and ClashingEvent::Numbered share the number 1000 but not the signature, which the last
// test depends on.
enum class TestEvent { Plain = 1000, Renamed };
enum class ClashingEvent { Numbered = 1000 };

OMBRIX_EVENT(TestEvent::Plain);
OMBRIX_EVENT(TestEvent::Renamed, u16, std::string);
OMBRIX_EVENT(ClashingEvent::Numbered, u32);

namespace {

// Tracked, so that what it hears ends with it.
struct Speaker : Tracked {
    explicit Speaker(std::string& heard) : heard(heard) {}

    std::string& heard;

    void SayA() { heard += 'a'; }
    void SayB() { heard += 'b'; }
};

class Nameplate : public OmbrixEngineComponent {
public:
    explicit Nameplate(std::string& heard) : _heard(heard) {}

private:
    void OnCreate() override {
        // Both run for one Renamed, in this order, so 7 and Fox give "7Fox!". The second shows
        // that a listener may leave out the event's arguments.
        Listen<TestEvent::Renamed>(&Nameplate::Rename);
        Listen<TestEvent::Renamed>([this] { _heard += '!'; });
    }

    void Rename(u16 id, const std::string& name) { _heard += std::to_string(id) + name; }

    std::string& _heard;
};

/// Lambdas name the test as their owner, so that they end with it.
class EventManagerTest : public testing::Test, public Tracked {};

TEST_F(EventManagerTest, RunsListenersInOrderAndRemovesTheLatestEqualOne) {
    std::string heard;
    Speaker speaker{heard};
    Speaker stranger{heard};
    AddListener<TestEvent::Plain>(&speaker, &Speaker::SayA);
    AddListener<TestEvent::Plain>(&speaker, &Speaker::SayB);
    AddListener<TestEvent::Plain>(&speaker, &Speaker::SayA);
    RemoveListener<TestEvent::Plain>(&stranger, &Speaker::SayA);
    Dispatch<TestEvent::Plain>();
    EXPECT_EQ(std::exchange(heard, ""), "aba");

    // Takes away the later of the two SayA entries; losing the first would leave "ba".
    RemoveListener<TestEvent::Plain>(&speaker, &Speaker::SayA);
    Dispatch<TestEvent::Plain>();
    EXPECT_EQ(heard, "ab");
}

TEST_F(EventManagerTest, ADispatchRunsTheListenersItBeganWith) {
    std::string heard;
    Speaker speaker{heard};
    ListenerID first{};
    first = AddListener<TestEvent::Plain>(this, [&] {
        EventManager::Inst().RemoveListener(first);
        RemoveListener<TestEvent::Plain>(&speaker, &Speaker::SayA);
        AddListener<TestEvent::Plain>(&speaker, &Speaker::SayB);
    });
    AddListener<TestEvent::Plain>(&speaker, &Speaker::SayA);

    // The first dispatch still runs SayA, though it was just removed, and not the new SayB; the
    // second runs SayB alone.
    Dispatch<TestEvent::Plain>();
    Dispatch<TestEvent::Plain>();
    EXPECT_EQ(heard, "ab");
}

TEST_F(EventManagerTest, ListenersEndWithTheirOwnerEvenInsideADispatch) {
    std::string heard;
    const Ref<Node> node = Node::Create("Nameplate");
    // Added before the nameplate, so on id 8 it destroys the node before the nameplate's listeners
    // have their turn. Unlike a listener that was merely removed, those no longer run in the
    // dispatch under way.
    AddListener<TestEvent::Renamed>(this, [&](u16 id, const std::string&) {
        if (id == 8) node->DestroyNow();
    });
    node->Add<Nameplate>(heard);

    Dispatch<TestEvent::Renamed>(7, "Fox");
    Dispatch<TestEvent::Renamed>(8, "Owl");
    EXPECT_EQ(heard, "7Fox!");
    EXPECT_EQ(EventManager::Inst().listenerCount(), 1);
}

TEST_F(EventManagerTest, AFailingHandlerEndsTheDispatch) {
    bool reached = false;
    AddListener<SystemEventType::AcrossDay>(this, [] { throw std::runtime_error("broken"); });
    AddListener<SystemEventType::AcrossDay>(this, [&] { reached = true; });
    EXPECT_THROW(Dispatch<SystemEventType::AcrossDay>(0), std::runtime_error);
    EXPECT_FALSE(reached);
}

TEST_F(EventManagerTest, OneNumberHasOneSignatureAtATime) {
    int calls = 0;
    const ListenerID plain = AddListener<TestEvent::Plain>(this, [&] { ++calls; });
    // While a listener without arguments holds number 1000, one that takes a u32 is refused. Once
    // the first is gone, the number is free to take the other signature.
    EXPECT_THROW(AddListener<ClashingEvent::Numbered>(this, [](u32) {}), std::bad_cast);
    Dispatch<ClashingEvent::Numbered>(5);
    EXPECT_EQ(calls, 0);

    EventManager::Inst().RemoveListener(plain);
    AddListener<ClashingEvent::Numbered>(this, [&](u32 number) { calls += static_cast<int>(number); });
    EXPECT_THROW(Dispatch<TestEvent::Plain>(), std::bad_cast);
    Dispatch<ClashingEvent::Numbered>(5);
    EXPECT_EQ(calls, 5);
}

}  // namespace
}  // namespace ombrix
