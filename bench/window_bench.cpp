#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "veteran.h"

// The client in a real window and in real time, which needs a display. On the software driver the still login screen
// is to use under 5% of one core, and the field is to hold 30 frames a second.
namespace ombrix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameRate = 30;

/// An iteration is a frame, with the wait for its turn. The CPU is that of every thread, the graphics driver's too.
void RunFrames(benchmark::State& state) {
    Host& host = veteran->host();
    const u64 redraws = host.drawStats().redraws;
    const std::clock_t cpuAtStart = std::clock();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) host.Step();

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["framesPerSecond"] = static_cast<double>(state.iterations()) / seconds;
    state.counters["percentOfCore"] = 100.0 * static_cast<double>(std::clock() - cpuAtStart) / CLOCKS_PER_SEC / seconds;
    state.counters["redraws"] = static_cast<double>(host.drawStats().redraws - redraws);
}

BENCHMARK(RunFrames)
    ->Name("StillLoginScreen")
    ->Iterations(5 * kFrameRate)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// Long enough for the walk to a wave and the fight with it.
void Field(benchmark::State& state) {
    veteran->Execute("login");
    RunFrames(state);
}
BENCHMARK(Field)->Iterations(30 * kFrameRate)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix

int main(int argc, char** argv) {
    return ombrix::RunWithVeteran(argc, argv, ombrix::DisplayMode::Window, {"until open LoginPanel", "wait 1000"});
}
