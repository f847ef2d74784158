#pragma once

#include "host/audio/audio_clip.h"

namespace ombrix {

/// The default recording device.
class Microphone {
public:
    static bool exists();

    /// Asks the player for access. A desktop has no such prompt, so the answer, that of `SetAccessAnswer`, is there at
    /// once.
    static void RequestAccess();
    static bool hasAccess();
    /// Yes unless set.
    static void SetAccessAnswer(bool granted);

    /// Starts recording into a new mono clip of that length, which is silent until `End`. Null when that fails.
    static AudioClipPtr Start(int seconds, int frequency);
    /// From `Start` to `End`; what does not fit the clip is dropped.
    static bool isRecording();
    static void End();
};

}  // namespace ombrix
