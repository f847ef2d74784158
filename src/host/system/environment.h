#pragma once

#include <string>

#include "host/base/types.h"

namespace ombrix::sys {

/// What the device would decide: the clock, the time zone, the random seed and the folders. The defaults are the real
/// ones; the launcher and tests set their own before the game starts. The clock may be read from any thread.
class Environment {
public:
    /// The device's UTC clock in Unix milliseconds.
    static i64 unixMilliseconds();
    /// Time since the process started; never goes backwards, whatever is done to the device clock.
    static i64 uptimeMilliseconds();
    static double uptimeSeconds();

    /// Sets the device clock, which runs on from there.
    static void SetUnixMilliseconds(i64 now);
    /// Call it before anything reads the time. The uptime starts over and the device clock stands at
    /// `unixMilliseconds`; from here on only `Advance` moves them.
    static void UseVirtualTime(i64 unixMilliseconds);
    static bool isTimeVirtual();
    static void Advance(i64 milliseconds);

    /// The standard offset of the device's zone, east of UTC, without daylight saving.
    static i32 utcOffsetSeconds();
    /// A zone that is set has no daylight saving.
    static void SetUtcOffsetSeconds(i32 seconds);
    /// How far the device's own clock is now ahead of its zone's standard time.
    static i32 daylightSavingSeconds();

    /// The device's language and region, as in "zh_TW"; "C" when it names none.
    static std::string locale();

    /// The seed of the game's random numbers; drawn at random unless set.
    static u32 randomSeed();
    static void SetRandomSeed(u32 seed);

    /// The persistent data folder, without a final '/'. By default "ombrix" in the user's data directory.
    static std::string dataFolder();
    static void SetDataFolder(std::string folder);

    /// The packed content that ships with the program, without a final '/'. By default the nearest folder "packed"
    /// beside the executable or above it.
    static std::string contentFolder();
    static void SetContentFolder(std::string folder);
    /// Files packaged with the app and read by name, as opposed to built-in resources: "packaged" in the content.
    static std::string packagedFolder();
};

}  // namespace ombrix::sys
