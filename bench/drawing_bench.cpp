/*
 * Builds a field once, a ground and as many figures as the benchmark's argument says, then times
 * frames of it. Each timed round moves the camera, steps the host and takes a screenshot, either
 * with DisplayMode::None or with an offscreen display.
 */
#include <benchmark/benchmark.h>

#include "host/host.h"
#include "host/render/figure.h"
#include "host/render/mesh_renderer.h"
#include "host/system/environment.h"

namespace ombrix::gfx {
namespace {

/// A screen of ground with figures that throw shadows.
Ref<Node> PutField(int figures) {
    const auto camera = Node::Create("Camera")->Add<Camera>();
    camera->orthographicSize = 6.4f;
    camera->node().SetLocalZ(-100);

    const auto picture = std::make_shared<Texture>(128, 128);
    std::ranges::fill(picture->EditPixels(), 200);
    const auto ground = Node::Create("Ground")->Add<MeshRenderer>();
    ground->SetMaterial(std::make_shared<Material>(Shader::Find("Unlit/Texture")));
    ground->material()->SetMainTexture(picture);
    ground->node().SetLocalScale(20);

    // One shadow material and one picture serve all the figures, so a higher count adds nodes and
    // renderers but no textures or materials.
    const auto shadow = std::make_shared<Material>(Shader::Find("Ombrix Shader System/Shadow/PlaneShdow"));
    for (int i = 0; i < figures; ++i) {
        const Ref<Node> model = Node::Create("Model");
        // Columns run from -3 to 3 and rows from -6 to 4, which gives 77 different places. Figure
        // 77 stands where figure 0 does, at (-3, -6), so with 500 figures many overlap.
        model->SetLocalPosition(Vec3(i % 7 - 3, i % 11 - 6, 0));
        const auto part = Node::Create("Figure", model)->Add<Figure>()->node().Add<CutoutRenderer>();
        part->sprite = Sprite::Of(picture);
        part->AddSharedMaterial(shadow);
    }
    return camera.node();
}

void Run(benchmark::State& state, DisplayMode display) {
    sys::Environment::UseVirtualTime(0);
    Host host({.display = display});
    const Ref<Node> camera = PutField(static_cast<int>(state.range(0)));
    host.Screenshot();
    for (auto _ : state) {
        // Flips x between two values, 0, 0.1, 0 and so on, so the view changes in each round
        // without drifting away from the field.
        camera->SetLocalX(0.1f - camera->localPosition().x);
        host.Step();
        benchmark::DoNotOptimize(host.Screenshot());
    }
    state.counters["drawCalls"] = host.drawStats().drawCalls;
}

BENCHMARK_CAPTURE(Run, ComposeField, DisplayMode::None)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
// Includes reading the picture back, which is what makes the driver finish it.
BENCHMARK_CAPTURE(Run, PaintField, DisplayMode::Offscreen)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ombrix::gfx
