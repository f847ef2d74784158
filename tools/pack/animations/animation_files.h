#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_data_2d.h"

// Writers of the two animation formats; docs/animation.md describes them.
namespace ombrix::pack {

/// What `AnimationData2D` reads.
struct AnimationFile {
    struct Frame {
        /// See `AnimationData2D::FrameCode`.
        u32 code = 0;
        FrameData place;
    };
    struct Action {
        u8 id = 0;
        std::vector<u16> intervals;
        std::vector<Frame> frames;
    };

    /// Each action's frames follow it, rather than all of them following the last.
    bool blocksPerAction = false;
    std::vector<Action> actions;

    std::vector<u8> Encode() const;
};

struct ClipRecord {
    std::string name;
    float distance = 0;
    i32 direction = 0;
    float time = 0;
};

/// What `AnimationConfig` reads. Throws for a name of more than 255 bytes.
std::vector<u8> EncodeClipTable(const std::vector<ClipRecord>& clips);

}  // namespace ombrix::pack
