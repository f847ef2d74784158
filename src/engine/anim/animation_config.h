#pragma once

#include <map>

#include "host/base/types.h"

namespace ombrix {

class ByteArray;

struct AnimationClipConfig {
    u32 hashName = 0;
    float distance = 0;
    i32 direction = 0;
    float time = 0;
};

/// The clip table that lies beside an animator controller (docs/animation.md).
struct AnimationConfig {
    static constexpr const char* kExtension = ".ombrix";

    /// By `StringExtension::GetHash` of the clip's name.
    std::map<u32, AnimationClipConfig> clips;

    /// False when the file is cut short.
    bool Read(ByteArray& bytes);
};

/// How long a clip lasts, and how far and which way it moves its model.
struct AnimationData {
    float totalTime = 0;
    float totalDistance = 0;
    float moveDirection = 0;
};

}  // namespace ombrix
