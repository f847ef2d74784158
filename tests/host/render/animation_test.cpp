/*
 * Plays clips through ClipPlayer, Playback and Animator on small node trees, and runs a particle
 * system, comparing poses, colours and counts at chosen times. A playback remembers the rest pose
 * of what it moves, and the tests check that stopping, switching clips or removing one brings that
 * pose back. Time comes either from the stage's host or straight from Advance and Update, which
 * makes the expected values exact fractions of a clip.
 */
#include "host/assets/payload.h"
#include "host/render/animator.h"
#include "host/render/clip_player.h"
#include "host/render/particle_system.h"
#include "host/render/stage.h"

namespace ombrix::gfx {
namespace {

using AnimationTest = Stage;

/// Takes one second to move the child "Square" evenly from the origin to `end`.
AnimationClip Slide(Vec3 end, bool loops) {
    AnimationClip clip;
    clip.loops = loops;
    // The second track names a node that the models here do not have, so playing this clip also
    // shows that such a track is passed over.
    clip.tracks = {{"Square", Channel::Position, false, {{0, {}}, {1, Vec4(end, 0)}}}, {"Missing", Channel::Scale}};
    return clip;
}

TEST_F(AnimationTest, ClipsLoopOrHoldAndLeaveTheRestPoseBehind) {
    const auto player = Node::Create("Model")->Add<ClipPlayer>();
    const auto square = PutSquare({0, 7, 0}, kWhite, player.node());
    const auto flash = std::make_shared<AnimationClip>();
    flash->tracks = {{"", Channel::Color, true, {{0, Vec4(1)}, {1, {1, 0, 0, 1}}}}};
    // The clip is packed and decoded first, so its tracks and its looping must survive that trip.
    player->AddClip(AnimationClip::Decode(ToPayload(Slide({4, 0, 0}, true))), "Move");
    player->AddClip(flash, "Dead");
    EXPECT_FALSE(player->Play("Fly"));

    ASSERT_TRUE(player->Play("Move"));
    host.StepFor(1250);
    // Playing the clip that already runs must not restart it: 1.25 s into a one-second loop is
    // 0.25, and 0.25 * 4 = 1, while a restart would show 0.
    player->Play("Move");
    EXPECT_THAT(square->node().localPosition(), IsNear(Vec3(1, 0, 0)));

    player->Play("Dead");
    // The new clip has no position track, so the square is back at its rest position as soon as
    // the clips change.
    EXPECT_EQ(square->node().localPosition(), Vec3(0, 7, 0));
    host.StepFor(1500);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(square->color, kRed);

    // The clip has ended but still holds its last colour; removing it is what gives the white
    // back.
    player->RemoveClip(flash);
    EXPECT_EQ(square->color, kWhite);
    EXPECT_FALSE(player->Play("Dead"));
}

TEST_F(AnimationTest, AClipThatMovesManyNodesPosesEachAndPutsEachBack) {
    const auto player = Node::Create("Model")->Add<ClipPlayer>();
    const auto clip = std::make_shared<AnimationClip>();
    std::vector<Ref<Node>> parts;
    for (const char* name : {"Head", "Arm", "Leg", "Tail"}) {
        parts.push_back(Node::Create(name, player.node()));
        parts.back()->SetLocalPosition({0, 1, 0});
        // The size is read after the push, so the parts end at x 1, 2, 3 and 4, and a mix-up
        // between nodes would show.
        clip->tracks.push_back({name, Channel::Position, false, {{0, {}}, {1, Vec4(std::ssize(parts), 0, 0, 0)}}});
    }
    player->AddClip(clip, "Stretch");

    ASSERT_TRUE(player->Play("Stretch"));
    host.StepFor(1500);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->localPosition(), Vec3(i + 1, 0, 0)) << parts[i]->name();
    }
    player->Stop();
    for (const Ref<Node>& part : parts) EXPECT_EQ(part->localPosition(), Vec3(0, 1, 0)) << part->name();
}

TEST_F(AnimationTest, APlaybackMovedAwayLeavesTheRestPoseToItsNewPlace) {
    const Ref<Node> model = Node::Create("Model");
    const auto square = PutSquare({0, 7, 0}, kWhite, model);
    Playback moved;
    moved.Start(*model, std::make_shared<AnimationClip>(Slide({4, 0, 0}, false)));
    moved.Advance(0.5f);

    Playback kept = std::move(moved);
    // Stopping the emptied source must leave the square alone, halfway at 0.5 * 4 = 2, since the
    // rest pose now belongs to `kept`.
    moved.Stop();
    EXPECT_EQ(square->node().localPosition(), Vec3(2, 0, 0));
    kept.Stop();
    EXPECT_EQ(square->node().localPosition(), Vec3(0, 7, 0));
}

TEST_F(AnimationTest, ACopiedPlaybackPosesEachNodeOnTheChannelOfItsOwnTrack) {
    const Ref<Node> model = Node::Create("Model");
    const auto square = PutSquare({0, 7, 0}, kWhite, model);
    const auto other = PutSquare({}, kBlue, model);
    const auto clip = std::make_shared<AnimationClip>();
    clip->tracks = {
        {"Missing", Channel::Rotation, false, {{0, Vec4(90)}}},
        {"Square", Channel::Position, false, {{0, {}}, {1, {4, 0, 0, 0}}}},
        {"", Channel::Color, false, {{0, Vec4(1)}, {1, {1, 0, 0, 1}}}},
        {"Square", Channel::Scale, false, {{0, Vec4(1)}, {1, Vec4(3)}}},
    };
    Playback original;
    original.Start(*model, clip);
    original.Advance(0.25f);

    const Playback copied = original;
    Playback assigned;
    assigned = copied;
    std::vector<Playback> grown(1, assigned);
    // Growing the vector relocates its first element, which must still pose the right nodes and
    // know their rest pose from its new address.
    grown.resize(9);
    grown[0].Advance(0.25f);
    // The copy carries the time along: 0.25 + 0.25 = 0.5, so the position is 2 and the scale 1 +
    // 0.5 * 2 = 2.
    EXPECT_EQ(square->node().localPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(square->node().localScale(), Vec3(2));
    EXPECT_EQ(square->node().localRotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(square->color, (Color{1, 0.5f, 0.5f, 1}));
    // The track's colour multiplies the node's own: blue times (1, 0.5, 0.5) leaves (0, 0, 0.5).
    EXPECT_EQ(other->color, (Color{0, 0, 0.5f, 1}));

    grown[0].Stop();
    EXPECT_EQ(square->node().localPosition(), Vec3(0, 7, 0));
    EXPECT_EQ(square->node().localScale(), Vec3(1));
    EXPECT_EQ(square->color, kWhite);
    EXPECT_EQ(other->color, kBlue);
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersConditionsAndExitTimes) {
    const auto controller = std::make_shared<AnimatorController>();
    controller->layers.emplace_back().states = {
        {"Stand", "", Slide({}, true), {{"Attack", 0, {{"Strike"}, {"Rage", Comparison::Greater, 2}}}}},
        {"Attack", "Fight", Slide({2, 0, 0}, false), {{"Stand", 1}}},
    };
    const auto animator = Node::Create("Model")->Add<Animator>();
    animator->SetController(controller);
    const auto square = PutSquare({}, kWhite, animator.node());
    const auto state = [&] { return animator->GetStatus(); };

    animator->SetTrigger("Strike");
    // The trigger alone is not enough while Rage is not above 2, so the state stays, and its
    // normalized time counts on past 1 through the loops.
    animator->Update(2.5f);
    EXPECT_EQ(state().pathHash, Animator::HashOf("Base Layer.Stand"));
    EXPECT_FLOAT_EQ(state().normalizedTime, 2.5f);

    animator->SetInteger(Animator::HashOf("Rage"), 3);
    // An update of no length still weighs the transitions. The trigger has waited for Rage, and
    // taking the transition uses it up.
    animator->Update(0);
    EXPECT_EQ(state().tagHash, Animator::HashOf("Fight"));
    EXPECT_FALSE(animator->GetBool("Strike"));

    animator->speed = 2;
    // At double speed 0.25 s covers half of the clip, half of 2 being 1; the next 0.25 s reaches
    // exit time 1 and returns to the looping state.
    animator->Update(0.25f);
    EXPECT_THAT(square->node().localPosition(), IsNear(Vec3(1, 0, 0)));
    animator->Update(0.25f);
    EXPECT_TRUE(state().loop);

    EXPECT_TRUE(animator->Play("Attack"));
    EXPECT_FALSE(animator->Play("Fly"));
    EXPECT_FALSE(state().loop);
    EXPECT_EQ(animator->GetStatus(1).pathHash, 0);
}

TEST_F(AnimationTest, ParticlesComeAtTheirRateEndAndStartAgainWhenShown) {
    const auto sparks = Node::Create("Sparks")->Add<ParticleSystem>();
    sparks->sprite = WhiteSquare();
    sparks->delay = 0.2f;
    sparks->burst = 5;
    sparks->rate = 10.5f;
    sparks->lifetime = 2;
    sparks->speed = 1;
    sparks->spread = 0;
    sparks->simulationSpeed = 2;
    sparks->Play();

    // Time runs double here: 80 ms count as 0.16 s, short of the 0.2 s delay.
    host.StepFor(80);
    EXPECT_EQ(sparks->particleCount(), 0);
    host.StepFor(700);
    // Emission lasts one second, so the burst of 5 is joined by 10 whole particles out of 10.5. At
    // 1.56 s none has reached its lifetime of 2 s.
    EXPECT_EQ(sparks->particleCount(), 15);
    EXPECT_GT(ColorAt({0, 1.3f}).r, 0.5f);
    EXPECT_THAT(ColorAt({0, -1}), Looks(kBlack));
    host.StepFor(1000);
    EXPECT_FALSE(sparks->isPlaying());

    sparks->looping = true;
    sparks->rate = 1e9f;
    // Hiding and showing the node starts the ended system again, and the huge rate then runs into
    // the limit on particles.
    sparks->SetActive(false);
    sparks->SetActive(true);
    host.StepFor(2000);
    EXPECT_EQ(sparks->particleCount(), ParticleSystem::kMaxParticles);
}

}  // namespace
}  // namespace ombrix::gfx
