/*
 * Packs small source files and reads the results back with the engine's own readers, so that
 * writer and reader are tested against each other. The fixture's helper writes one file, runs the
 * packing steps and returns their errors, where an empty string means success.
 */
#include "engine/anim/animation_config.h"
#include "engine/anim/animation_data_2d.h"
#include "engine/core/string_extension.h"
#include "engine/res/res_bytes.h"
#include "pack/animations/animation_step.h"
#include "pack/recipes/recipe_steps.h"
#include "pack_fixture.h"

namespace ombrix::pack {
namespace {

class AnimationPackTest : public PackTest {
protected:
    /// The errors, one a line.
    std::string PackWith(const std::string& file, std::string_view text) {
        Write(file, text);
        // One test may pack several times under the same file name, so assets loaded for an
        // earlier pack must not answer for this one.
        Assets::Clear();
        Job job(sources.path(), output.path());
        // Art goes first because the animation lines refer to sprites by name.
        for (const auto step : {PackArt, PackModels, PackAnimations}) job.Attempt([&] { step(job); });
        job.Finish();
        return fmt::format("{}", fmt::join(job.errors(), "\n"));
    }
};

TEST_F(AnimationPackTest, TheEngineReadsBackBothLayouts) {
    // Both animations get the same actions and differ only in `blocksPerAction`, so a single set
    // of expectations serves for both.
    const std::string actions = "  1 frames=Disc\n  2 directions=3 frames=Disc,Solid times=90,200 anchor=0,0.5\n";
    ASSERT_EQ(PackWith("animations/a.anim", "A\n" + actions + "B blocksPerAction=true\n" + actions), "");

    for (const char* name : {"A", "B"}) {
        const auto data = AnimationData2D::Read(LoadResBytes(ResType::Animation, name).value(), name);
        // Action 1 states neither directions nor an anchor, so this checks the defaults: it has a
        // frame for direction 5, with its pivot at (0.5, 0).
        EXPECT_EQ(data->GetFrame(1, 5, 0)->tex.pivot, Vec2(0.5f, 0));
        // Action 2 has nothing for direction 2, and a missing frame comes back as null.
        EXPECT_FALSE(data->GetFrame(2, 2, 1));
        const AnimationFramePtr solid = data->GetFrame(2, 3, 1);
        // Frame index 1 is the second one, Solid, and takes the second of the times 90,200.
        EXPECT_EQ(solid->interval, 200u);
        EXPECT_EQ(solid->tex.pivot, Vec2(0, 0.5f));
        EXPECT_EQ(solid->tex.texture->GetPixel(solid->x, solid->y), kWhite);
    }
}

TEST_F(AnimationPackTest, MistakesNameTheirLine) {
    for (const auto& [line, message] : {std::pair("1 frames=Nothing", "there is no sprite"),
                                        {"65 frames=Disc", "actions count"},
                                        {"1 frames=Disc times=1,2", "an action needs as many frames"},
                                        {"1 frames=Disc directions=6", "only directions"}}) {
        EXPECT_THAT(PackWith("animations/a.anim", fmt::format("A\n  {}\n", line)),
                    testing::StartsWith(fmt::format("animations/a.anim:2: {}", message)));
    }
}

TEST_F(AnimationPackTest, AControllerGetsAClipTable) {
    // The clips have to be in place before the model that names them is packed.
    Write("models/a.clips", "bird Move length=0.8 distance=1.6 direction=-3\ncontroller Plain\n  Move\n");
    ASSERT_EQ(PackWith("models/a.model", "Spirits/1 clips=bird controller=Plain\n"), "");

    ByteArray file = LoadResBytes(ResType::Animation, "Spirits/AnimClips/1/Controller.ombrix").value();
    AnimationConfig table;
    ASSERT_TRUE(table.Read(file));
    const AnimationClipConfig& move = table.clips.at(StringExtension::GetHash("Move"));
    // The vector only bundles three numbers into one comparison; the clip's `length=0.8` comes
    // back as `time`.
    EXPECT_EQ(Vec3(move.distance, move.direction, move.time), Vec3(1.6f, -3, 0.8f));
}

}  // namespace
}  // namespace ombrix::pack
