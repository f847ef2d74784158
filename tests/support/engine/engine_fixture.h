#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/log.h"
#include "host/scene/ref.h"
#include "host/system/files.h"

namespace ombrix {

/// The timestamp of a local time, written "2019-06-10 15:00" or "2019-06-10 15:00:30".
u32 LocalTime(std::string_view text);

/// Runs the engine root, without the game, on virtual time in the zone UTC+8 and with a data folder of its own. It
/// starts at `kStartTime`, a Monday. A fault on the console fails the test. A test may name itself the owner of what it
/// listens to or schedules, which then ends with it.
class EngineTest : public testing::Test, public Tracked {
protected:
    static constexpr std::string_view kStartTime = "2019-06-10 09:00";
    static constexpr i64 kFrameMilliseconds = 40;

    EngineTest();
    ~EngineTest() override;

    /// Lets time pass and runs one frame.
    void Step(i64 milliseconds = kFrameMilliseconds);
    /// Runs frames for that long.
    void StepFor(i64 milliseconds);
    /// Runs frames until the condition holds; false when the time runs out first. Workers keep in step with the frames.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, i64 limitMilliseconds = 30'000);
    /// Jumps forward to a local time and runs one frame.
    void StepTo(std::string_view localTime);

    /// Called where the game's frame would run, after the engine's own steps.
    void OnGameFrame(std::function<void()> frame);

    /// The console lines of a level since it was last asked for. Faults that are taken do not fail the test.
    std::vector<std::string> TakeLog(console::Level level);
    std::vector<std::string> TakeErrors() { return TakeLog(console::Level::Error); }

    const sys::Path& dataFolder() const { return _dataFolder.path(); }

private:
    sys::TempFolder _dataFolder;
    std::mutex _logMutex;
    std::map<console::Level, std::vector<std::string>> _log;
    console::Capture _capture;
};

}  // namespace ombrix
