#include <benchmark/benchmark.h>

#include "engine/core/late_call.h"
#include "engine/core/random.h"
#include "engine/time/timer_manager.h"
#include "host/system/environment.h"

namespace ombrix {
namespace {

constexpr i32 kLongestDelay = 5'000;
constexpr i64 kFrameMilliseconds = 33;

void RunFrame() {
    sys::Environment::Advance(kFrameMilliseconds);
    OmbrixLateCall::RunAll();
    TimerManager::Inst().Update();
}

/// The whole life of a timer (added, queued, run) with that many waiting. The cost per timer should stay within three
/// times from the smallest count to the largest.
void TimerLife(benchmark::State& state) {
    sys::Environment::UseVirtualTime(1'560'000'000'000);
    const i64 count = state.range(0);
    for (auto _ : state) {
        i64 waiting = count;
        for (i64 index = 0; index < count; ++index) {
            TimerManager::Inst().AddListener([&waiting] { --waiting; }, OmbrixRandom::Range(0, kLongestDelay), 1);
        }
        while (waiting > 0) RunFrame();
    }
    state.counters["perTimer"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TimerLife)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix
