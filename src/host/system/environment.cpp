/*
 * Keeps the process-wide clock, time zone, random seed and folders in one `State`, made on first
 * use. Numbers are atomics and the folder strings share a mutex, so the getters can be called from
 * several threads. Wall time is a base clock plus a shift; the base is the system clock, or in
 * virtual mode an uptime that moves only through `Advance`.
 */
#include "host/system/environment.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>

namespace ombrix::sys {
namespace {

namespace fs = std::filesystem;

// The steady clock counts from an arbitrary point, so its values serve for differences, not dates.
template <class Clock>
i64 Milliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

i32 DeviceUtcOffset() {
    tzset();
    // `timezone` counts seconds west of UTC without daylight saving, hence the sign: at UTC+1 it
    // is -3600 and the result 3600.
    return static_cast<i32>(-timezone);
}

std::string DefaultDataFolder() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != 0) {
        return fs::path(data) / "ombrix";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/ombrix";
}

std::string DefaultContentFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // Climbs from the program's folder: for /opt/x/bin/game it tries "packed" in /opt/x/bin,
    // /opt/x and /opt, but not in the root. If the link cannot be read, the path is empty and the
    // result is relative.
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "packed", ignored)) return folder / "packed";
    }
    return programFolder / "packed";
}

// "a/b//" becomes "a/b", while a lone "/" stays.
std::string WithoutFinalSlash(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

struct State {
    // Uptime counts from the first use of this state, not from the start of the process.
    const i64 startedAt = Milliseconds<std::chrono::steady_clock>();
    std::atomic<bool> isVirtual = false;
    std::atomic<i64> virtualUptime = 0;
    std::atomic<i64> clockShift = 0;
    std::atomic<i32> utcOffset = DeviceUtcOffset();
    std::atomic<bool> isDeviceZone = true;
    std::atomic<u32> seed = std::random_device()();

    std::mutex folderMutex;
    std::string dataFolder = DefaultDataFolder();
    std::string contentFolder = DefaultContentFolder();

    i64 unshiftedClock() const { return isVirtual ? virtualUptime.load() : Milliseconds<std::chrono::system_clock>(); }
};

State& Current() {
    static State& state = *new State;  // never freed: worker threads may read the clock while the process exits
    return state;
}

}  // namespace

i64 Environment::unixMilliseconds() {
    return Current().unshiftedClock() + Current().clockShift;
}

i64 Environment::uptimeMilliseconds() {
    const State& state = Current();
    return state.isVirtual ? state.virtualUptime.load() : Milliseconds<std::chrono::steady_clock>() - state.startedAt;
}

double Environment::uptimeSeconds() {
    return static_cast<double>(uptimeMilliseconds()) / 1000;
}

void Environment::SetUnixMilliseconds(i64 now) {
    // The shift absorbs the difference: with a base of 500, setting 10,000 stores 9,500, and after
    // 20 ms more the clock reads 10,020. Uptime is unaffected.
    Current().clockShift = now - Current().unshiftedClock();
}

void Environment::UseVirtualTime(i64 unixMilliseconds) {
    // Has to come first, since the shift must be taken from the virtual base.
    Current().isVirtual = true;
    SetUnixMilliseconds(unixMilliseconds);
}

bool Environment::isTimeVirtual() {
    return Current().isVirtual;
}

void Environment::Advance(i64 milliseconds) {
    // Negative steps count as zero, so virtual uptime does not run backwards.
    Current().virtualUptime += std::max<i64>(milliseconds, 0);
}

i32 Environment::utcOffsetSeconds() {
    return Current().utcOffset;
}

void Environment::SetUtcOffsetSeconds(i32 seconds) {
    Current().utcOffset = seconds;
    Current().isDeviceZone = false;
}

i32 Environment::daylightSavingSeconds() {
    const std::time_t now = unixMilliseconds() / 1000;
    std::tm local{};
    // An offset set by hand has no known daylight rules, so it gets 0.
    if (!Current().isDeviceZone || localtime_r(&now, &local) == nullptr) return 0;
    // `tm_gmtoff` includes daylight saving: a summer offset of 7200 over a standard one of 3600
    // leaves 3600.
    return static_cast<i32>(local.tm_gmtoff) - utcOffsetSeconds();
}

std::string Environment::locale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // Cuts the encoding and modifier: "de_DE.UTF-8" gives "de_DE".
        if (value != nullptr && *value != 0) return {value, std::strcspn(value, ".@")};
    }
    return "C";
}

u32 Environment::randomSeed() {
    return Current().seed;
}

void Environment::SetRandomSeed(u32 seed) {
    Current().seed = seed;
}

std::string Environment::dataFolder() {
    const std::lock_guard lock(Current().folderMutex);
    // Copied while the lock is held, so a later change cannot touch what the caller got.
    return Current().dataFolder;
}

void Environment::SetDataFolder(std::string folder) {
    const std::lock_guard lock(Current().folderMutex);
    Current().dataFolder = WithoutFinalSlash(std::move(folder));
}

std::string Environment::contentFolder() {
    const std::lock_guard lock(Current().folderMutex);
    return Current().contentFolder;
}

void Environment::SetContentFolder(std::string folder) {
    const std::lock_guard lock(Current().folderMutex);
    Current().contentFolder = WithoutFinalSlash(std::move(folder));
}

std::string Environment::packagedFolder() {
    return contentFolder() + "/packaged";
}

}  // namespace ombrix::sys
