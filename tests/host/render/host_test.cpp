/*
 * Drives whole hosts on virtual time and checks their clock, screenshots and draw counts. Two
 * tests use the offscreen host and camera of the shared fixture. The last builds a host without a
 * picture.
 */
#include "host/application.h"
#include "host/render/stage.h"
#include "host/scene/scene.h"
#include "host/system/environment.h"
#include "host/system/files.h"

namespace ombrix::gfx {
namespace {

using HostTest = Stage;

TEST_F(HostTest, VirtualTimeRunsAtTheTargetFrameRateWithoutDrift) {
    Application::SetTargetFrameRate(30);
    int fixedSteps = 0;
    int frames = 0;
    Scene::Inst().AddSystem(
        Phase::FixedStep, [&] { ++fixedSteps; }, host);
    host.SetBeforeFrame([&] {
        if (++frames == 300) Application::Quit();
    });

    const i64 start = sys::Environment::uptimeMilliseconds();
    host.Run();
    // At 30 frames a second, 300 frames last 10 s. A frame rounded to 33 ms would lose 100 ms by
    // the end.
    EXPECT_EQ(sys::Environment::uptimeMilliseconds() - start, 10000);
    EXPECT_EQ(fixedSteps, 500);
}

TEST_F(HostTest, AScreenshotIsAPngOfTheScreen) {
    PutSquare({-3, 6, 0}, kGreen);
    const sys::TempFolder folder;
    ASSERT_TRUE(host.SaveScreenshot(folder / "shots/a.png"));

    const TexturePtr picture = Texture::FromImageFile(*sys::ReadFile(folder / "shots/a.png"));
    EXPECT_EQ(picture->size(), Vec2(720, 1280));
    // The square's centre lies 300 pixels left of and 600 above the middle (360, 640), so at (60,
    // 40) counted from the top left.
    EXPECT_EQ(picture->GetPixel(60, 40), kGreen);
    EXPECT_FALSE(host.SaveScreenshot(folder / "shots/a.png/b.png"));
}

TEST(HostWithoutGraphicsTest, CountsDrawCallsButHasNoPicture) {
    Host host(OnVirtualTime());
    Node::Create("Camera")->Add<Camera>();
    Node::Create("Square")->Add<SpriteRenderer>()->sprite = Sprite::Of(Texture::White());
    host.Step();
    EXPECT_EQ(host.drawStats().drawCalls, 1);
    EXPECT_EQ(host.Screenshot(), nullptr);
}

}  // namespace
}  // namespace ombrix::gfx
