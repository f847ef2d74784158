#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <optional>
#include <vector>

#include "host/system/files.h"

// Whole processes without a GL context, each on an empty data folder and with the sandbox inside. From launch to the
// login panel is to take under 300 ms of CPU, and the veteran on the main screen is to hold under 64 MB.
namespace ombrix {
namespace {

/// Has the driver play a script, and tells what its process used. Nothing when it failed.
std::optional<rusage> Play(std::string_view script) {
    const sys::TempFolder folder;
    std::string file = folder / "script.play";
    sys::WriteFile(file, sys::AsBytes(script));

    std::string program = std::filesystem::canonical("/proc/self/exe").parent_path() / "../bin/ombrix-drive";
    char* const arguments[] = {program.data(), file.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return std::nullopt;

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || status != 0) return std::nullopt;
    return usage;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// The time shown is the CPU time of all the process's threads, from loading its libraries to its end.
void Launch(benchmark::State& state, std::string_view script) {
    double peakKilobytes = 0;
    for (auto _ : state) {
        const std::optional<rusage> usage = Play(script);
        if (!usage) return state.SkipWithError("the driver failed");
        state.SetIterationTime(Seconds(usage->ru_utime) + Seconds(usage->ru_stime));
        peakKilobytes = std::max(peakKilobytes, static_cast<double>(usage->ru_maxrss));
    }
    state.counters["peakMB"] = peakKilobytes / 1024;
}

void RepeatProcess(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Launch, ToLoginPanel, "until open LoginPanel")->Apply(RepeatProcess);
BENCHMARK_CAPTURE(Launch, ToVeteransMainScreen, "#! --role veteran\nlogin\nwait 60000")->Apply(RepeatProcess);

}  // namespace
}  // namespace ombrix
