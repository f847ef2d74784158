/*
 * Creates the one terminal on first use and keeps it for later calls, and switches the screen's
 * sleep setting.
 */
#include "engine/platform/ombrix_platform.h"

#include "engine/platform/ombrix_android.h"
#include "host/render/screen.h"

namespace ombrix {

void OmbrixPlatform::KeepScreenOn(bool enable) {
    Screen::settings().sleepAfter = enable ? Screen::kNeverSleep : Screen::kSystemSleep;
}

IOmbrixTerminal& OmbrixPlatform::terminal() {
    static OmbrixAndroid android;
    return android;
}

}  // namespace ombrix
