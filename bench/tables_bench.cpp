/*
 * Measures loading a generated table package and looking up its item rows, each next to a plain
 * baseline. The package is built once and kept. PackageReady puts a copy of it through the table
 * pool and the factory, while PackageBareZlib only inflates the blocks that Streams has cut out
 * beforehand. Both lookup benchmarks load the package themselves and then run the same loop with a
 * different find function.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <unordered_map>

#include "engine/core/encrypt_helper.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_factory.h"
#include "host/system/compression.h"
#include "pack/tables/table_packer.h"

// Two pairs to compare: loading a package against bare zlib on its blocks (at most 1.5 times as long), and a repeated
// row lookup against std::unordered_map (at most twice as long).
namespace ombrix {
namespace {

// Has to match the id range 1..40000 of the item table below: the lookups ask for each id up to
// it, and the map's find does not check for a missing one. It must also fit into u16.
constexpr u16 kItemCount = 40'000;

/// 100,000 rows of items, growth steps and texts.
const ByteArray& Package() {
    // Item gives 40,000 rows, numerical 40 * 10 * 100 = 40,000 and language 20,000. Being static,
    // the package is packed on the first call only, which each benchmark makes outside its timed
    // part.
    static const ByteArray package = pack::PackTables(std::vector<pack::TableSource>{
        {"item", "item",
         "id\tname\tlevel\tsaleCapitals\tattributes\ticon\tdesc\n"
         "1..40000\t{=id%3 ? Jade, Iron, Silk} Charm {=id}\t{=id%200}\t$0|{=id*7}\tHP|{=id*13};DC|{=id*3}\t"
         "Item{=id%900}\tA charm of the {=id%97}th order that adds {=id*13} health to whoever wears it."},
        {"numerical", "numerical",
         "type\tsubtype\tlevel\tname\tmaterials\tattributes\n"
         "1..40\t0..9\t1..100\tStage {=level/10}\t{=1000+type}|{=level*3};$0|{=level^2*type}\t"
         "HP|{=level*type*11};DC|{=level*type+subtype}"},
        {"language", "language", "id\ttextCn\n1..20000\tReach level {0} to open chapter {=id*31%997} of tale {=id}."},
    });
    return package;
}

void LoadPackage(ByteArray package) {
    DataConfigTablePool::Inst().Load(std::move(package));
    benchmark::DoNotOptimize(DataConfigFactory::Load());
}

// Cuts the package into the zlib stream of each block. Reading moves the position, hence the copy.
std::vector<sys::Bytes> Streams() {
    std::vector<sys::Bytes> streams;
    for (ByteArray package = Package(); package.bytesAvailable() > 0;) {
        package.ReadString();
        // The stored size counts the block's header too, so that is taken off to get the length of
        // the stream alone.
        sys::Bytes& stream = streams.emplace_back(package.ReadUInt32() - DataConfigTablePool::kBlockHeaderSize);
        package.ReadUInt64();
        package.ReadBytes(stream, 0, static_cast<i32>(stream.size()));
        // Done here, before any timing, so that the baseline's loop has nothing but inflating in
        // it.
        EncryptHelper::EncryptBytes(DataConfigTablePool::SecryptKey(), stream);
    }
    return streams;
}

void PackageReady(benchmark::State& state) {
    for (auto _ : state) {
        // Neither copying the package nor dropping the last round's tables is part of a start-up.
        state.PauseTiming();
        ByteArray package = Package();
        DataConfigTablePool::Inst().Load(ByteArray());
        DataConfigTablePool::Inst().Init();
        state.ResumeTiming();
        LoadPackage(std::move(package));
    }
}

void PackageBareZlib(benchmark::State& state) {
    const std::vector<sys::Bytes> streams = Streams();
    for (auto _ : state) {
        for (const sys::Bytes& stream : streams) {
            benchmark::DoNotOptimize(sys::Inflate(stream, ByteArray::kMaxInflatedSize));
        }
    }
}

// The fixed seed gives both benchmarks the same shuffled order. Each pass counts as 40,000
// iterations, so the time reported is that of a single lookup.
void LookUpEveryItem(benchmark::State& state, auto find) {
    std::vector<u16> ids(kItemCount);
    std::iota(ids.begin(), ids.end(), 1);
    std::ranges::shuffle(ids, std::mt19937(1));
    while (state.KeepRunningBatch(kItemCount)) {
        for (const u16 id : ids) benchmark::DoNotOptimize(find(id));
    }
}

void LookupRow(benchmark::State& state) {
    LoadPackage(Package());
    // Goes through all items once before the timing, so that the loop sees repeated lookups only.
    DataConfigFactory::GetAllItem();
    LookUpEveryItem(state, [](u16 id) { return DataConfigFactory::GetItem(id); });
}

void LookupUnorderedMap(benchmark::State& state) {
    LoadPackage(Package());
    std::unordered_map<u16, const DCItem*> items;
    for (const DCItem* item : DataConfigFactory::GetAllItem()) items[item->id] = item;
    LookUpEveryItem(state, [&](u16 id) { return items.find(id)->second; });
}

BENCHMARK(PackageReady)->Unit(benchmark::kMillisecond);
BENCHMARK(PackageBareZlib)->Unit(benchmark::kMillisecond);
BENCHMARK(LookupRow);
BENCHMARK(LookupUnorderedMap);

}  // namespace
}  // namespace ombrix
