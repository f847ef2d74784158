/*
 * Renders small scenes through the Stage fixture and samples single points of the picture to judge
 * bloom, radial blur and a projected shadow. The bloom and shadow tests go on, off and on again,
 * so that an effect which fails to come back after a pause is noticed. The last test runs on a
 * bare Host without a stage and looks at the component's enabled state instead of a picture.
 */
#include "engine/render/image_effects.h"
#include "engine/render/ombrix_shadow.h"
#include "host/render/stage.h"

namespace ombrix::gfx {
namespace {

using PictureEffectsTest = Stage;

TEST_F(PictureEffectsTest, BloomSpreadsBrightPartsAlsoAfterHavingBeenOff) {
    constexpr Vec2 kBesideTheSquare{0.52f, 2};
    PutSquare({0, 2, 0}, kWhite);
    const auto bloom = camera->node().Add<OmbrixBloom>();
    for (const bool on : {true, false, true}) {
        bloom->SetEnabled(on);
        host.Step();
        Keep(on ? "bloom-on" : "bloom-off");
        EXPECT_EQ(ColorAt(kBesideTheSquare).r > 0.05f, on);
        EXPECT_THAT(ColorAt({0, -2}), Looks(kBlack));
    }
    // The effect is still enabled here, so intensity alone must remove the glow, and ColorAt has
    // to show the new value without another host.Step().
    bloom->intensity = 0;
    EXPECT_EQ(ColorAt(kBesideTheSquare).r, 0);
    EXPECT_THAT(ColorAt({0, 2}), Looks(kWhite));
}

TEST_F(PictureEffectsTest, RadialBlurSmearsOutwardsAndLeavesTheCentreSharp) {
    constexpr Vec2 kBeyondTheSquare{0, 4.8f};
    PutSquare({0, 4, 0}, kWhite);
    // A tiny mark: smearing at the centre would mix the black around it into the red.
    PutSquare({}, kRed)->node().SetLocalScale(0.04f);
    const auto blur = camera->node().Add<OmbrixRadialBlur>();
    host.Step();
    Keep("radial-blur-on");
    EXPECT_GT(ColorAt(kBeyondTheSquare).r, 0.2f);
    EXPECT_THAT(ColorAt({0, 0}), Looks(kRed));

    blur->sampleDist = 0;
    EXPECT_THAT(ColorAt(kBeyondTheSquare), Looks(kBlack));
    Keep("radial-blur-off");
}

TEST_F(PictureEffectsTest, AShadowDarkensTheGroundUnderItsModelWhileItIsShown) {
    constexpr int kModelLayer = 9;
    Node::Create("Ground")->Add<MeshRenderer>()->node().SetLocalScale(8);
    const Ref<Node> model = PutSquare({1, 1, -1}, kRed)->node();
    model->SetLayer(kModelLayer);
    // The viewing camera draws layer 0 and leaves out layer 9, so the red model does not cover the
    // ground at (1, 1) and a drop of red below 0.7 there comes from the shadow.
    camera->cullingMask = MaskOf(0);

    const auto shadow = model->Add<OmbrixShadow>();
    shadow->projector = Node::Create("Projector")->Add<Projector>();
    shadow->shadowCamera = Node::Create("Sun")->Add<Camera>();
    shadow->shadowCamera->node().SetPosition({0, 0, -10});
    shadow->shadowCamera->cullingMask = MaskOf(kModelLayer);
    shadow->shadowCamera->backgroundColor = kClear;

    for (const bool shown : {true, false, true}) {
        shadow->isShow = shown;
        host.StepFor(100);
        Keep(shown ? "shadow-on" : "shadow-off");
        EXPECT_EQ(ColorAt({1, 1}).r < 0.7f, shown);
        EXPECT_THAT(ColorAt({1, -1}), Looks(kWhite));
    }
}

TEST(ImageEffectTest, SwitchesItselfOffWithoutGraphics) {
    Host host(OnVirtualTime());
    const auto bloom = Node::Create("Camera")->Add<OmbrixBloom>();
    host.Step();
    EXPECT_FALSE(bloom->enabled());
}

}  // namespace
}  // namespace ombrix::gfx
