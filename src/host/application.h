#pragma once

#include "host/base/types.h"

namespace ombrix {

/// What the running program asks of its host.
class Application {
public:
    static constexpr int kDefaultFrameRate = 60;

    static int targetFrameRate();
    /// Frames a second at most; anything below 1 restores the default.
    static void SetTargetFrameRate(int framesPerSecond);

    /// Ends the host's loop after this frame.
    static void Quit();
    static bool quitRequested();

    /// For the host: back to the settings at launch.
    static void Reset();
};

}  // namespace ombrix
