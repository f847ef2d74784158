#pragma once

#include "host/base/types.h"

namespace ombrix {

enum class ScreenOrientation : u8 { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The phone's screen. It always has the reference size; the window shows it scaled, between black margins.
class Screen {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    /// Values of `sleepAfter`, which otherwise counts seconds.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    struct Settings {
        // A window cannot be turned over, so these three only tell a phone what to do.
        ScreenOrientation orientation = ScreenOrientation::AutoRotation;
        bool turnsUpright = true;
        bool turnsUpsideDown = true;
        /// `kNeverSleep` keeps the screen saver off.
        int sleepAfter = kSystemSleep;
    };

    static constexpr int width() { return kWidth; }
    static constexpr int height() { return kHeight; }
    static Vec2 size() { return {kWidth, kHeight}; }

    /// May be changed at any time; the host applies them at the next frame.
    static Settings& settings() {
        static Settings current;
        return current;
    }
};

}  // namespace ombrix
