/*
 * Packs one-line recipes for models, effects and sounds on top of the real patterns, then opens
 * the prefabs and lets them run to see that they behave. PackWith puts a recipe into the scratch
 * folder, runs the four steps on one job and returns the errors as text. What was packed stays in
 * the output, so a test opens it afterwards and moves the host's clock to watch clips, particles
 * and lifetimes. Mistakes are checked by the text of the error alone.
 */
#include "engine/unit/model_component.h"
#include "game/battle/skill_time_component.h"
#include "game/scene/sound_component.h"
#include "host/render/animator.h"
#include "host/render/clip_player.h"
#include "host/render/figure.h"
#include "host/render/particle_system.h"
#include "pack/recipes/recipe_steps.h"
#include "pack_fixture.h"
#include "support/host/widget_sampler.h"

namespace ombrix::pack {
namespace {

using testing::HasSubstr;

/// Packs with the real patterns and clips.
class RecipeTest : public PackTest {
protected:
    RecipeTest() {
        Copy(OMBRIX_CONTENT_SOURCES, {"art/effects.svg", "models/patterns.model", "models/actions.clips",
                                      "effects/patterns.effect", "sounds/patterns.sound"});
    }

    /// The errors, one a line.
    std::string PackWith(const std::string& file, std::string_view text) {
        Write(file, text);
        Job job(sources.path(), output.path());
        // Art is packed before the recipes that name sprites such as Disc. The steps share one
        // job, so the errors of all four end up in one list.
        for (const auto step : {PackArt, PackModels, PackEffects, PackSounds}) job.Attempt([&] { step(job); });
        job.Finish();
        // The recipe goes as soon as it is packed. If it stayed, a later call in the same test
        // with another file name would pack it again and mix its errors into the new ones.
        sys::RemovePath(sources / file);
        return fmt::format("{}", fmt::join(job.errors(), "\n"));
    }

    // Virtual time lets a test move the clock by exact milliseconds through Step and StepFor,
    // without waiting for them.
    Host host{OnVirtualTime()};
};

TEST_F(RecipeTest, OneLineMakesAModelWithBonesAndAClipForEveryAction) {
    ASSERT_EQ(PackWith("models/a.model", "Characters/7 hero sprite=Disc height=2 color=FF0000\n"), "");

    const Ref<Node> model = Open("Models/Characters/7");
    // A height of 2 shows in two places: the bone is scaled by 2, and showScale is the inverse, 1
    // / 2.
    EXPECT_EQ(model->Get<ModelComponent>()->showScale, 0.5f);
    EXPECT_EQ(model->GetInChildren<gfx::CutoutRenderer>()->color, Color::FromRgb(0xFF0000));
    const Ref<Node> hand = model->Get<BoneComponent>()->weaponBone;
    EXPECT_EQ(hand->worldScale(), Vec3(2));

    const auto player = model->Get<gfx::ClipPlayer>();
    // Attack has to stay last: the clip left playing when the loop ends is the one whose pose is
    // measured below.
    for (const std::string action : {"Stand", "Move", "Dead", "BeAttack", "Show", "Mount", "Attack"}) {
        player->AddClip(Assets::Load<gfx::AnimationClip>("Animations/Characters/AnimClips/7/" + action), action);
        EXPECT_TRUE(player->Play(action)) << action;
    }
    host.StepFor(275);
    EXPECT_NEAR(hand->localEulerAngles().z, 80, 5) << "the hero's own attack, not the creature's";
}

TEST_F(RecipeTest, AControllerTakesThePlaceOfTheClipPlayer) {
    ASSERT_EQ(PackWith("models/a.model", "Spirits/7 spirit sprite=Disc controller=Restless\n"), "");
    const auto animator = Open("Models/Spirits/7")->Get<gfx::Animator>();
    const auto isIn = [&](const char* state) {
        return animator->GetStatus().stateHash == gfx::Animator::HashOf(state);
    };

    // Attack runs out within 600 ms and falls back to Stand without being told. A Speed of 1 then
    // needs a single step to lead to Move.
    EXPECT_TRUE(animator->Play("Attack"));
    host.StepFor(600);
    EXPECT_TRUE(isIn("Stand"));
    animator->SetFloat("Speed", 1);
    host.Step();
    EXPECT_TRUE(isIn("Move"));
    EXPECT_TRUE(animator->Play("Dead"));
}

TEST_F(RecipeTest, EffectsCarryTheirTimeOrRemoveThemselves) {
    ASSERT_EQ(PackWith("effects/a.effect", "Skills/7 hit time=750\nUtils/7 ripple life=0.5\n"), "");
    const Ref<Node> hit = Open("Effects/Skills/7");
    const Ref<Node> ripple = Open("Effects/Utils/7");
    EXPECT_EQ(hit->Get<SkillTimeComponent>()->time, 750u);

    // After 100 ms both effects are there. After 100 + 450 = 550 ms the ripple is past its life of
    // 0.5 s and has removed its node, which turns the Ref false, while the hit has no life set and
    // stays.
    host.StepFor(100);
    EXPECT_EQ(hit->Find<gfx::ParticleSystem>("Emitters/Sparks")->particleCount(), 12);
    EXPECT_TRUE(ripple);
    host.StepFor(450);
    EXPECT_FALSE(ripple);
    EXPECT_TRUE(hit);
}

TEST_F(RecipeTest, SoundsHaveTheirPitchAndALoopItsExactLength) {
    ASSERT_EQ(
        PackWith("sounds/a.sound",
                 "Note\n  Sine notes=Bb4 transpose=-1 ring=1\nLoop loop=true\n  Square notes=C4,- step=1 ring=3\n"),
        "");

    // Bb4 lowered by one semitone is A4, 440 Hz. A sine rises through zero once a period, so the
    // first half of the one second clip has about 440 / 2 = 220 rises.
    const auto samples = Open("Sounds/Note")->Get<SoundComponent>()->clip->samples();
    int rises = 0;
    for (size_t i = 1; i < samples.size() / 2; ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, 440 / 2, 1);
    // Two steps of one second make 2 s. The ring of 3 s would reach past that, but a loop must not
    // grow by it or it would repeat out of time.
    EXPECT_EQ(Open("Sounds/Loop")->Get<SoundComponent>()->clip->length(), 2);
}

TEST_F(RecipeTest, MistakesAreReportedWithFileAndLine) {
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"models/a.model", "\nAttackers/7 creature sprite=Nope", "a.model:2: CutoutRenderer.sprite cannot be \"Nope\""},
        {"models/a.model", "Attackers/7 creature", "a.model:1: the pattern needs sprite="},
        {"models/a.model", "Attackers/7 dragon", "a.model:1: there is no pattern dragon"},
        {"models/a.model", "Attackers/7 creature sprite=Disc hight=2", "a.model:1: there is no option hight"},
        {"models/a.model", "Attackers/7\n  Body/Arm", "a.model:2: Figure/Body/Arm comes before its parent"},
        {"models/a.model", "Attackers/7 creature sprite=Disc clips=wings", "has no bone Right"},
        {"effects/a.effect", "Skills/7 hit\nSkills/7 hit", "a.effect:2: Skills/7 is defined twice"},
        {"effects/a.effect", "Skills/7\n  Puff sprite=Disc rate=many", "a.effect:2: ParticleSystem.rate cannot be"},
        {"sounds/a.sound", "Beep\n  Sine notes=H2", "a.sound:2: there is no note H2"},
    };
    for (const auto& [file, text, error] : cases) EXPECT_THAT(PackWith(file, text), HasSubstr(error)) << text;
}

}  // namespace
}  // namespace ombrix::pack
