#include <benchmark/benchmark.h>

#include <random>

#include "allocation_count.h"
#include "engine/camera/camera_manager.h"
#include "engine/res/res_bytes.h"
#include "engine/terrain/ombrix_terrain.h"
#include "engine/terrain/terrain_data.h"
#include "host/scene/scene.h"

namespace ombrix {
namespace {

/// Across a square grid with a fifth of its cells blocked. A search should allocate once, for its result, and the cost
/// per visited cell should stay within two times from the smallest grid to the largest.
void FindPath(benchmark::State& state) {
    // The ends vary, or the processor would learn a small search's every branch by heart.
    constexpr int kRoutes = 16;
    const auto side = static_cast<u16>(state.range(0));
    std::vector<u8> grid(size_t{side} * side);
    std::mt19937 random(1);
    for (u8& flag : grid) flag = random() % 5 == 0;
    std::fill_n(grid.begin(), kRoutes, 0);
    std::fill_n(grid.rbegin(), kRoutes, 0);
    PathFinder finder;
    finder.Init(side, side, grid);
    const auto search = [&](int route) {
        return finder.FindPath(route, 0, side - 1 - route, side - 1, 32, 32, 0, false);
    };
    for (int route = 0; route < kRoutes; ++route) {
        if (search(route).empty()) return state.SkipWithError("the grid has no path");
    }

    double visited = 0;
    const size_t before = AllocationCount();
    while (state.KeepRunningBatch(kRoutes)) {
        for (int route = 0; route < kRoutes; ++route) {
            benchmark::DoNotOptimize(search(route));
            visited += finder.visitedCount();
        }
    }
    const auto allocated = static_cast<double>(AllocationCount() - before);

    using Counter = benchmark::Counter;
    state.counters["allocations"] = Counter(allocated, Counter::kAvgIterations);
    state.counters["perCell"] = Counter(visited, Counter::kIsRate | Counter::kInvert);
}
BENCHMARK(FindPath)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);

/// The camera crosses the first sample map diagonally and back. Of its 100 clips the screen can touch 4 x 6.
void CrossMap(benchmark::State& state) {
    constexpr int kFrames = 400;
    const auto map = std::make_shared<TerrainData>();
    std::optional<ByteArray> file = LoadResBytes(ResType::BinaryCfg, "Scene/1.ombrix");
    if (!file || !map->Init(*file)) return state.SkipWithError("the sample content is not packed");

    CameraManager& cameras = CameraManager::Inst();
    const Ref<Node> world = Node::Create("World");
    const CameraPtr camera =
        cameras.CreateCamera(1, CameraTypes::FreeView, Node::Create("Camera", world)->Add<gfx::Camera>());
    camera->SetSize(6.4f);
    cameras.AddCamera(camera);
    cameras.SetCamera(camera);
    const Ref<Node> holder = Node::Create("Terrain", world);
    holder->Add<OmbrixTerrain>()->Init(map);

    const Vec3 farCorner = Vec3(map->width(), -map->height(), 0) / float{OmbrixCamera::pixelPerUnit};
    int mostClips = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            camera->SetPosition(farCorner * std::abs(2.0f * static_cast<float>(frame) / kFrames - 1));
            Scene::Inst().RunFrame(1.0 / 30);
            mostClips = std::max(mostClips, holder->childCount());
        }
    }
    state.counters["mostClips"] = mostClips;
    state.counters["resourcesHeld"] = ResManager::Inst().resourceCount();
    cameras.RemoveCamera(camera);
    world->DestroyNow();
}
BENCHMARK(CrossMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix
