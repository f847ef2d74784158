#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "engine/storage/package_installer.h"
#include "engine/storage/storage.h"
#include "host/system/environment.h"
#include "pack/release.h"
#include "process_memory.h"

// Unpacking a 256 MB package may hold no more than its largest entry and 16 MB: see the counter `extraMB`.
namespace ombrix {
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kLargestEntry = 32 * kMegabyte;
constexpr size_t kPackageSize = 256 * kMegabyte;

void WritePackage(const std::string& path) {
    sys::FileWriter file(path, sys::FileWriter::Mode::Replace);
    file.Write(pack::EncodeEntry({"1", sys::Bytes(kLargestEntry, 1)}));
    for (size_t size = kLargestEntry; size < kPackageSize; size += kMegabyte) {
        file.Write(pack::EncodeEntry({std::to_string(size), sys::Bytes(kMegabyte, 2)}));
    }
    file.Commit();
}

/// Lowers the process's peak of resident memory to what it holds now.
void ForgetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

void UnpackPackage(benchmark::State& state) {
    const sys::TempFolder device;
    sys::Environment::SetDataFolder(device.path());
    OmbrixStorage::Init("Android");
    const Package package = ResRelease{101}.ToPackage(true);
    WritePackage(OmbrixStorage::localResPackagePath() + package.name);

    ForgetPeak();
    const double before = PeakMegabytes();
    for (auto _ : state) {
        const InstallOutcome outcome = PackageInstaller({}).Install({package});
        if (!outcome.error.empty()) state.SkipWithError(outcome.error.c_str());
    }
    state.SetBytesProcessed(kPackageSize);
    state.counters["extraMB"] = PeakMegabytes() - before;
    state.counters["largestEntryMB"] = kLargestEntry / kMegabyte;
}
// Installing uses the package up.
BENCHMARK(UnpackPackage)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix
