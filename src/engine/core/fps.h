#pragma once

#include "host/base/types.h"

namespace ombrix {

/// Counts the frames of each interval of at least one second of real time.
class OmbrixFPS {
public:
    static void Start();
    static void Update();

    /// Frames in the last completed interval; 0 during the first.
    static i32 fps() { return _fps; }

private:
    static inline i32 _fps = 0;
    static inline double _lastRealTime = 0;
    static inline i32 _frameCount = 0;
};

}  // namespace ombrix
