/*
 * Checks the timers on a simulated clock, from the manager that serves whole frames down to the
 * queue and the wheel. In the manager tests a timer writes its letter when it runs, so the string
 * taken after a frame shows both which timers ran and in what order. Components add timers that
 * must end with their node. The wheel test goes without frames: it advances the clock itself and
 * calls Exec after each advance.
 */
#include "engine/core/engine_component.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_wheel.h"
#include "host/system/environment.h"
#include "support/engine/engine_fixture.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

// The timers name the test as their owner, so that none outlives it.
class TimerTest : public EngineTest {
protected:
    // The repeat is the total number of runs, not the number of extra ones.
    TimerHandle Add(char mark, u32 delay, u32 repeat) {
        return timers.AddListener({this, [this, mark] { _marks += mark; }}, delay, repeat);
    }

    /// The marks of the timers that run in the next frame.
    std::string RunAfter(i64 milliseconds) {
        Step(milliseconds);
        return TakeMarks();
    }

    std::string TakeMarks() { return std::exchange(_marks, ""); }

    TimerManager& timers = TimerManager::Inst();

private:
    std::string _marks;
};

TEST_F(TimerTest, RunsInDueOrderOncePerFrameWithoutCatchingUp) {
    Add('c', 300, 1);
    Add('a', 100, 3);
    Add('b', 200, kForever);
    EXPECT_EQ(RunAfter(99), "");
    // A timer runs once in a frame however late it is, and its next delay counts from that frame.
    // Here the clock is at 5099, so 'a' is due next at 5199 and 'b' at 5299.
    EXPECT_EQ(RunAfter(5000), "abc");
    EXPECT_EQ(RunAfter(99), "");
    EXPECT_EQ(RunAfter(1), "a");
    // After its run at 5199 'a' is due at 5299 as well. 'b' was set to that time earlier and goes
    // first; this is the third and last run of 'a'.
    EXPECT_EQ(RunAfter(1000), "ba");
    EXPECT_EQ(RunAfter(1000), "b");
    EXPECT_EQ(timers.timerCount(), 1);
}

TEST_F(TimerTest, ANewTimerWaitsForTheNextFrameUnlessALateCallAddsIt) {
    // A delay of 0 does not join the pass that is running, so a callback that adds timers can't
    // keep one pass going forever. The timer added by the late call still runs in that same frame.
    timers.AddListener({this, [this] { Add('t', 0, 1); }}, 0, 1);
    OmbrixLateCall::Call([this] { Add('l', 0, 1); });
    EXPECT_EQ(RunAfter(10), "l");
    EXPECT_EQ(RunAfter(10), "t");
}

TEST_F(TimerTest, ACallbackMayRemoveItselfAndOthersThatAreDue) {
    const TimerHandle victim = Add('v', 20, 1);
    TimerHandle self;
    self = timers.AddListener(
        {this, [&, mark = std::string(100, 's')] {
            // The captured string is read after the timer has cancelled itself, so the callback
            // must stay alive until it returns. A hundred characters exceed the usual small-string
            // buffer and therefore live on the heap.
            CancelTimer(self);
            timers.RemoveListener(victim);
            Add(mark.back(), 0, 1);
        }},
        10, kForever);
    EXPECT_EQ(RunAfter(50), "");
    EXPECT_EQ(RunAfter(50), "s");
    EXPECT_EQ(timers.timerCount(), 0);
}

TEST_F(TimerTest, RemovingWithExecRunsALiveOrFinishedTimerOnceMore) {
    const TimerHandle finished = Add('f', 10, 1);
    const TimerHandle live = Add('l', 100, kForever);
    EXPECT_EQ(RunAfter(10), "f");
    // A finished timer can still be run through its handle, and a live one runs and is then gone.
    // Removing it again, or an empty handle, does nothing.
    for (const TimerHandle& timer : {finished, live, live, TimerHandle()}) timers.RemoveListener(timer, true);
    EXPECT_EQ(TakeMarks(), "fl");
    EXPECT_EQ(RunAfter(1000), "");
    // The handle keeps its start time and delay after removal. Widening to u64 comes before the
    // multiplication, because seconds times 1000 would overflow a u32.
    EXPECT_EQ(timers.GetStartTime(live), u64{LocalTime(kStartTime)} * 1000);
    EXPECT_EQ(timers.GetDelay(live), 100u);
}

TEST_F(TimerTest, AFailingTimerEndsThePassAndIsNotRearmed) {
    timers.AddListener({this, [] { throw std::runtime_error("broken"); }}, 10, kForever);
    Add('a', 20, 1);
    // 'a' is due in this frame too, but the exception ends the pass and it runs in the next. The
    // single log entry shows that the failing timer did not come back.
    EXPECT_EQ(RunAfter(50), "");
    EXPECT_EQ(RunAfter(50), "a");
    EXPECT_EQ(TakeLog(console::Level::Fault).size(), 1u);
}

TEST_F(TimerTest, AComponentsCallbacksEndWithIt) {
    struct Counter : OmbrixEngineComponent {
        explicit Counter(int& total) : total(total) {}
        void Add(int amount) { total += amount; }
        int& total;
    };
    int total = 0;
    const Ref<Counter> counter = Node::Create("Counter")->Add<Counter>(total);
    counter->Every(100, &Counter::Add, 1);
    counter->After(500, [&] { total += 10; });
    counter->NextFrame(&Counter::Add, 100);
    StepFor(120);
    // One run at 100 ms adds 1 and the next-frame call adds 100; the call after 500 ms is still
    // waiting when the node is destroyed.
    EXPECT_EQ(total, 101);

    counter->NextFrame(&Counter::Add, 1000);
    counter->node().DestroyNow();
    StepFor(1000);
    EXPECT_EQ(total, 101);
    EXPECT_EQ(timers.timerCount(), 0);
}

TEST(PriorityQueue, KeepsItsOrderAmongEqualsAndReordersInPlace) {
    struct Item {
        int priority;
        char name;
        int CompareTo(const Item& other) const { return priority - other.priority; }
    };
    std::vector<Item> items = {{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}, {0, 'e'}};
    const auto drain = [&](auto change) {
        PriorityQueue<Item*> queue;
        // The queue holds pointers, so a changed priority is seen at once, but the heap order is
        // wrong until MakeHeap.
        for (Item& item : items) queue.Enqueue(&item);
        change(queue);
        std::string order;
        while (const Item* item = queue.Dequeue()) order += item->name;
        return order;
    };
    // The highest priority comes first. Among equals the order is fixed but is not that of
    // insertion: removing 'a' moves 'e' to the top, and as it sinks 'd' rises ahead of 'c'.
    EXPECT_EQ(drain([](auto&) {}), "abdce");
    EXPECT_EQ(drain([&](auto& queue) {
                  items[4].priority = 2;
                  queue.MakeHeap();
              }).front(),
              'e');
}

TEST_F(TimerTest, TheWheelRunsEachTimerAtItsMillisecond) {
    TimerWheel wheel;
    const auto turn = [&](int milliseconds) {
        for (int step = 0; step < milliseconds; ++step) {
            sys::Environment::Advance(1);
            wheel.Exec();
        }
    };
    turn(16'300);  // leaves the two inner wheels about to come round

    const u64 start = OmbrixTime::millitimestamp();
    std::map<u64, std::vector<u64>> runs;
    // 84 more milliseconds bring the count to 16,384, or 256 times 64. The delay of 2^32 would
    // become 0 if it were cut to 32 bits, and would then run at once.
    for (const u64 delay : {0ull, 84ull, 255ull, 256ull, 16'384ull, 20'000ull, 1ull << 32}) {
        const auto record = [&, delay] { runs[delay].push_back(OmbrixTime::millitimestamp() - start); };
        wheel.Add(std::make_shared<TimerNode>(record, delay, 2));
    }
    turn(61'000);
    // Six of the seven have run. The count comes first because indexing the map below would add
    // missing entries.
    EXPECT_EQ(runs.size(), 6u);
    EXPECT_THAT(runs[0], ElementsAre(1, 2));
    for (const u64 delay : {84, 255, 256, 16'384, 20'000}) EXPECT_THAT(runs[delay], ElementsAre(delay, 2 * delay));

    bool ran = false;
    wheel.Add(std::make_shared<TimerNode>([&] { ran = true; }, 5, 1));
    // A single advance of 2000 ms does not use up the delay: the timer still needs its 5 ms
    // afterwards.
    sys::Environment::Advance(2000);
    wheel.Exec();
    EXPECT_FALSE(ran) << "a long gap is skipped";
    turn(5);
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace ombrix
