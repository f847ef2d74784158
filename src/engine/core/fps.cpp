/*
 * Counts updates until at least a second has passed, then publishes the raw count: 60 frames over
 * two seconds read 60.
 */
#include "engine/core/fps.h"

#include "engine/time/ombrix_time.h"

namespace ombrix {

void OmbrixFPS::Start() {
    _lastRealTime = OmbrixTime::realtimeSinceStartup();
    _frameCount = 0;
    _fps = 0;
}

void OmbrixFPS::Update() {
    ++_frameCount;
    const double now = OmbrixTime::realtimeSinceStartup();
    if (now - _lastRealTime < 1.0) {
        return;
    }
    _fps = _frameCount;
    _lastRealTime = now;
    _frameCount = 0;
}

}  // namespace ombrix
