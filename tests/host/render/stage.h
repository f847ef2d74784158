#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "host/base/log.h"
#include "host/render/figure.h"
#include "host/system/files.h"
#include "support/host/widget_sampler.h"

namespace ombrix::gfx {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

MATCHER_P(Looks, expected, fmt::format("looks like {} {} {}", expected.r, expected.g, expected.b)) {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.03f;
}

/// An offscreen host on virtual time whose camera shows 100 pixels a unit round the origin. A fault fails the test.
class Stage : public testing::Test {
protected:
    Stage() {
        camera->node().SetPosition({0, 0, -100});
        camera->orthographicSize = 6.4f;
        camera->cullingMask = ~MaskOf(kUiLayer);
    }

    static Sprite WhiteSquare() { return {Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}, 1}; }

    /// A square of side 1.
    static Ref<SpriteRenderer> PutSquare(Vec3 position, Color color, Ref<Node> parent = {}) {
        const auto square = Node::Create("Square", parent)->Add<SpriteRenderer>();
        square->node().SetLocalPosition(position);
        square->sprite = WhiteSquare();
        square->color = color;
        return square;
    }

    Color ColorAt(Vec2 world) {
        const Vec2i pixel = glm::round(Vec2(camera->WorldToScreenPoint({world, 0})));
        return host.Screenshot()->GetPixel(pixel.x, camera->pixelHeight() - 1 - pixel.y);
    }

    /// With OMBRIX_TEST_PICTURES set, saves the screen there as NAME.png, to be looked at. The gallery holds the
    /// game's panels only, so these stay out of it.
    void Keep(std::string_view name) {
        const char* folder = std::getenv("OMBRIX_TEST_PICTURES");
        if (!folder) return;
        sys::CreateFolder(folder);
        EXPECT_TRUE(host.SaveScreenshot(fmt::format("{}/{}.png", folder, name)));
    }

    console::Capture faults{[](console::Level level, std::string_view text) {
        if (level == console::Level::Fault) ADD_FAILURE() << text;
    }};
    Host host{OnVirtualTime(DisplayMode::Offscreen)};
    Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
};

}  // namespace ombrix::gfx
