/*
 * Hands the same bytes to two independent readers, that of clip tables and that of 2D animations,
 * and cuts frames from the animation if there is one. Each reader gets a copy of its own, so what
 * the first does to its array cannot affect the second.
 */
#include "engine/anim/animation_config.h"
#include "engine/core/byte_array.h"
#include "host/render/texture.h"
#include "pack/animations/animation_files.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is read as a 2D animation file, whose frames are then cut from a small image, and as a clip table.
class AnimationTarget : public Target {
    static constexpr u32 kActions = 4;
    static constexpr u32 kDirections = 3;

    Corpus Seeds() override {
        pack::AnimationFile file{.actions = {
                                     {1, {0, 90}, {{1100, {0, 0, 8, 8, 4, 8}}, {1101, {8, 0, 8, 8, -4, 0}}}},
                                     {2, {160}, {{2200, {0, 8, 16, 8, 8, 8}}}},
                                 }};
        Corpus seeds{file.Encode(), pack::EncodeClipTable({{"Stand", 0, 0, 1.5f}, {"Attack", 2, -1, 0.4f}})};
        // The same actions are encoded a second time with this flag set, so that both forms are
        // among the seeds.
        file.blocksPerAction = true;
        seeds.push_back(file.Encode());
        return seeds;
    }

    void Run(sys::ByteView input) override {
        ByteArray clipTable(CopyOf(input));
        AnimationConfig().Read(clipTable);

        const AnimationData2DPtr animation = AnimationData2D::Read(ByteArray(CopyOf(input)), "Fuzzed");
        if (!animation) return;
        for (u32 action = 0; action < kActions; ++action) {
            for (u32 dir = 0; dir < kDirections; ++dir) CutFrames(*animation, action, dir);
        }
    }

    void CutFrames(AnimationData2D& animation, u32 action, u32 dir) const {
        // The shift binds tighter than the `|`, so the direction is in the low byte and the action
        // above it: action 3 with direction 2 gives 770.
        animation.SetTexture(dir | action << 8, _image);
        // The `<=` is meant to go one past the end: with two frames the indices are 0, 1 and 2. A
        // null frame is accepted, but one that exists must have a positive interval.
        for (u32 index = 0; index <= animation.GetFrameCount(action); ++index) {
            const AnimationFramePtr frame = animation.GetFrame(action, dir, index);
            Require(!frame || frame->interval > 0, "a frame is shown for some time");
        }
    }

    gfx::TexturePtr _image = std::make_shared<gfx::Texture>(16, 16);
};

OMBRIX_FUZZ_TARGET(AnimationTarget)

}  // namespace ombrix::fuzz
