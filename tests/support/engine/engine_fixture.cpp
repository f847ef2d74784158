/*
 * Starts the engine for one test and shuts it down again, with time, random numbers and storage
 * under the test's control. The constructor sets up the surroundings and then launches with a
 * small entry script that forwards each frame to a function of the test's choice. The Step methods
 * move the virtual clock and run frames, while log lines are gathered by level until TakeLog
 * collects them. The destructor fails the test for any fault still left in the log.
 */
#include "support/engine/engine_fixture.h"

#include <cstdio>

#include "engine/core/engine_root.h"
#include "engine/core/script_type.h"
#include "engine/storage/storage.h"
#include "engine/time/ombrix_time.h"
#include "host/application.h"
#include "host/input/input.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/worker.h"

namespace ombrix {
namespace {

using sys::Environment;

constexpr char kEntryName[] = "Ombrix.Tests.Entry";

struct TestEntry {
    // Static, so a test can set it without having the script object at hand; it therefore outlives
    // a test and has to be cleared.
    static inline std::function<void()> frame;

    void OnFrame() {
        if (frame) frame();
    }
};

// The value is of no interest: initialising it registers the script type before main begins, so
// Launch can find it by name.
const bool kListed =
    ScriptType::Register<TestEntry>(ScriptType::kGameModule, kEntryName, {{"OnFrame", &TestEntry::OnFrame}});

}  // namespace

u32 LocalTime(std::string_view text) {
    OmbrixDate date;
    const int fields = std::sscanf(std::string(text).c_str(), "%hu-%hu-%hu %hu:%hu:%hu", &date.year, &date.month,
                                   &date.day, &date.hour, &date.minute, &date.second);
    // Five fields are enough, so the seconds may be left out. A bad text is recorded as a failure,
    // but the function still returns a value and the test goes on.
    EXPECT_GE(fields, 5) << "not a local time: " << text;
    return OmbrixTime::GetTimestamp(date);
}

EngineTest::EngineTest()
    : _capture([this](console::Level level, std::string_view line) {
          // Lines may arrive from other threads, so this and TakeLog share the lock.
          const std::scoped_lock lock(_logMutex);
          _log[level].emplace_back(line);
      }) {
    // As the host does when it starts: no finger stays down from the test before.
    Application::Reset();
    Input::Reset();
    Environment::SetUtcOffsetSeconds(8 * kSecondsPerHour);
    // Widened before multiplying, because present-day seconds times 1000 do not fit into 32 bits.
    // Clock, seed and data folder are set before Launch, so the start already works with them.
    Environment::UseVirtualTime(i64{LocalTime(kStartTime)} * 1000);
    OmbrixTime::SetServerTime(0);  // no server has set the clock yet
    Environment::SetRandomSeed(1);
    Environment::SetDataFolder(dataFolder());
    sys::SetLockstep(true);
    OmbrixStorage::Init("Android");
    OmbrixEngineRoot::Launch({.entryName = kEntryName});
    // Runs the first frame without moving the clock, so the test begins exactly at kStartTime.
    Step(0);
}

EngineTest::~EngineTest() {
    // Cleared before quitting, as the function may refer to locals of a test that has already
    // ended.
    TestEntry::frame = nullptr;
    Scene::Inst().Quit();
    // Tasks still running could log faults, so they are joined before the log is checked. A test
    // that expects a fault has to take it from the log itself.
    sys::JoinTasks();
    EXPECT_THAT(TakeLog(console::Level::Fault), testing::IsEmpty());
}

void EngineTest::Step(i64 milliseconds) {
    Environment::Advance(milliseconds);
    Scene::Inst().RunFrame(static_cast<double>(milliseconds) / 1000);
}

void EngineTest::StepFor(i64 milliseconds) {
    // The last step is cut to what is left, so the total is exact: 50 ms with frames of 20 would
    // run as 20, 20 and 10.
    for (; milliseconds > 0; milliseconds -= kFrameMilliseconds) Step(std::min(milliseconds, kFrameMilliseconds));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, i64 limitMilliseconds) {
    // The condition is tested before the first step and once more after the last, so a limit of 0
    // succeeds only if it already holds.
    for (i64 waited = 0; !condition(); waited += kFrameMilliseconds) {
        if (waited >= limitMilliseconds) return false;
        Step();
    }
    return true;
}

void EngineTest::StepTo(std::string_view localTime) {
    const i64 wait = i64{LocalTime(localTime)} * 1000 - static_cast<i64>(OmbrixTime::millitimestamp());
    ASSERT_GE(wait, 0) << localTime << " has passed";
    // The whole wait passes in a single long frame, however far away the time is. A time already
    // past fails above and leaves the clock alone.
    Step(wait);
}

void EngineTest::OnGameFrame(std::function<void()> frame) {
    TestEntry::frame = std::move(frame);
}

std::vector<std::string> EngineTest::TakeLog(console::Level level) {
    const std::scoped_lock lock(_logMutex);
    // Taking empties the level, so a second call returns just what was logged since, and the
    // destructor does not count these lines again.
    return std::exchange(_log[level], {});
}

}  // namespace ombrix
