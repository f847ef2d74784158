/*
 * Packs sample screens with the real theme, draws each one off screen and checks that no label is
 * cut and that the background has its colour. The names at the end of the file choose the
 * templates, one test for each.
 */
#include "host/host.h"
#include "host/render/camera.h"
#include "host/ui/widgets.h"
#include "pack_fixture.h"

namespace ombrix::pack {
namespace {

class ThemeTest : public PackTest, public testing::WithParamInterface<std::string> {};

TEST_P(ThemeTest, DrawsItsSampleWithoutCuttingText) {
    Copy(sys::Path(OMBRIX_CONTENT_SOURCES) / "../tests/tools/pack/samples",
         {"art/sample.emoji", "templates/UI/Shop.xml", "templates/UI/Controls.xml"});
    ASSERT_EQ(Pack(), "");
    Host host({.display = DisplayMode::Offscreen});
    gfx::Camera::CreateForUi();
    const Ref<Node> sample = Open("UI/" + GetParam());
    // Labels and screenshot are read after this step, which lays the sample out and draws it.
    host.Step();

    for (const Ref<ui::Label>& label : sample->GetAllInChildren<ui::Label>()) {
        EXPECT_FALSE(label->overflowed()) << label->node().path();
        // A label could also fit because its text was printed smaller, so the size must be the one
        // asked for.
        EXPECT_EQ(label->printedFontSize(), label->fontSize()) << label->node().path();
    }
    // The colour is compared on a scale of 0 to 255 and may be off by less than 3 in all.
    const Color margin = host.Screenshot()->GetPixel(22, 600);
    EXPECT_LT(glm::distance(Vec3(margin.r, margin.g, margin.b) * 255.0f, Vec3(0xF8, 0xEF, 0xD8)), 3) << "no parchment";
    // No panel of the game, so no picture for the gallery.
    if (const char* folder = std::getenv("OMBRIX_TEST_PICTURES")) {
        sys::CreateFolder(folder);
        EXPECT_TRUE(host.SaveScreenshot(sys::Path(folder) / ("Theme" + GetParam() + ".png")));
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ThemeTest, testing::Values("Shop", "Controls"));

}  // namespace
}  // namespace ombrix::pack
