#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "process_memory.h"
#include "veteran.h"

// The client in a real window and in real time, which needs a display. On the software driver the still login screen
// is to use under 5% of one core and to hold under 160 MB, and the field is to hold 30 frames a second. Memory is shown
// beside that of a bare window, which runs in a process of its own on the same display throughout.
namespace ombrix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameRate = 30;

/// `bare_window`, from its first shown second until this ends.
class BareWindow {
public:
    BareWindow() {
        int output[2] = {};
        if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe for the bare window");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        char program[] = OMBRIX_BARE_WINDOW;
        char* arguments[] = {program, nullptr};
        const int failure = posix_spawn(&_process, program, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        _output = fdopen(output[0], "r");
        if (failure != 0) throw std::runtime_error("Cannot start the bare window");

        char line[16] = {};
        if (!std::fgets(line, sizeof line, _output) || std::string_view(line) != "ready\n") {
            throw std::runtime_error("The bare window did not come up");
        }
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;
    ~BareWindow() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
        std::fclose(_output);
    }

    ProcessMemory memory() const { return MemoryOf(std::to_string(_process)); }

private:
    pid_t _process = 0;
    std::FILE* _output = nullptr;
};

std::optional<BareWindow> bareWindow;

/// What the client holds now, and the bare window beside it.
void CountMemory(benchmark::State& state) {
    const ProcessMemory client = MemoryOf();
    const ProcessMemory bare = bareWindow->memory();
    state.counters["residentMB"] = client.resident;
    state.counters["privateMB"] = client.privateToIt;
    state.counters["bareResidentMB"] = bare.resident;
    state.counters["barePrivateMB"] = bare.privateToIt;
}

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
    CountMemory(state);
}

BENCHMARK(RunFrames)
    ->Name("StillLoginScreen")
    ->Iterations(5 * kFrameRate)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// Long enough for the walk to a wave and the fight with it; the memory is that of the main screen in the field.
void Field(benchmark::State& state) {
    veteran->Execute("login");
    RunFrames(state);
}
BENCHMARK(Field)->Iterations(30 * kFrameRate)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// A busy window over the field: the hero with the model, the equipment and the tabs.
void HeroWindow(benchmark::State& state) {
    veteran->Execute("tap MainPanel/Panel/MenuGroup/BackGround/Role");
    veteran->Execute("until open PlayerPanel");
    RunFrames(state);
}
BENCHMARK(HeroWindow)->Iterations(5 * kFrameRate)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix

int main(int argc, char** argv) {
    ombrix::bareWindow.emplace();
    const int status =
        ombrix::RunWithVeteran(argc, argv, ombrix::DisplayMode::Window, {"until open LoginPanel", "wait 1000"});
    ombrix::bareWindow.reset();
    return status;
}
