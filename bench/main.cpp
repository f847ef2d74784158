#include <benchmark/benchmark.h>

#include "host/system/heap.h"

// The benchmarks run as the client does, with the heap on huge pages.
int main(int argc, char** argv) {
    ombrix::sys::RunWithHugePageHeap(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
