#include "engine/platform/ombrix_platform.h"

#include "engine/core/not_built.h"
#include "engine/platform/ombrix_android.h"

namespace ombrix {

void OmbrixPlatform::KeepScreenOn([[maybe_unused]] bool enable) {
    NOT_BUILT("Screen::SetSleep");
}

IOmbrixTerminal& OmbrixPlatform::terminal() {
    static OmbrixAndroid android;
    return android;
}

}  // namespace ombrix
