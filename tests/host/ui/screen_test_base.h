/*
 * Shared ground for the UI tests: a host running on virtual time, one empty window, helpers that
 * place nodes and send input in UI coordinates, and a list that collects the names of clicked
 * targets. A test builds nodes under `window`, acts on them through TapAt, Drag or Tap, lets time
 * pass with host.Step(), and then compares positions or `clicks`.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/base/log.h"
#include "host/host.h"
#include "host/render/camera.h"
#include "host/ui/inspect.h"
#include "host/ui/root.h"
#include "host/ui/widgets.h"
#include "support/host/widget_sampler.h"

namespace ombrix::ui {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // The distance counts, not the single axes: an error of 0.08 on both is about 0.113 and fails.
    // A third coordinate is dropped.
    return glm::length(Vec2(arg) - Vec2(x, y)) < 0.1f;
}

/// A host with one empty window. Any fault fails the test.
class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(DisplayMode display = DisplayMode::None) : host(OnVirtualTime(display)) {
        ProvideSamplerSprites();
        gfx::Camera::CreateForUi();
    }

    /// Positions are in UI space.
    void TapAt(float x, float y) { host.Tap(UiToScreen({x, y})); }
    void Drag(Vec2 from, Vec2 to) { host.Drag(UiToScreen(from), UiToScreen(to)); }
    // value() throws when the node has no point that can be touched, so a covered or hidden node
    // fails the test here.
    void Tap(Ref<Node> node) { host.Tap(TouchPoint(*node).value()); }

    static Vec2 CenterOf(Ref<Node> node) { return ScreenToUi(ScreenRect(*node).center()); }

    /// A square sprite that notes its name in `clicks`.
    Ref<Node> PutTarget(Ref<Node> parent, const std::string& name, Vec2 position = {}, Attributes attributes = {}) {
        // Inserting leaves keys that are already present, so a caller's "size" of "720 1280" wins
        // over this default.
        attributes.insert({{"size", "100 100"}, {"sprite", "Box"}});
        const Ref<Node> node = Put(parent, name, position, "Sprite", std::move(attributes));
        node->SetOnClick([this](Ref<Node> clicked) { clicks.push_back(clicked->name()); });
        return node;
    }

    // Declared before `host`, so it is built earlier and destroyed later, and also catches faults
    // while the host starts and shuts down.
    console::Capture faults{[](console::Level level, std::string_view text) {
        if (level == console::Level::Fault) ADD_FAILURE() << text;
    }};
    Host host;
    Ref<Node> window = Root::CreateWindow("Window");
    std::vector<std::string> clicks;
};

}  // namespace ombrix::ui
