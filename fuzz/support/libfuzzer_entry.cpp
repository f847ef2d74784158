#include "host/system/files.h"
#include "support/target.h"

using namespace ombrix;

namespace {

/// Never freed: libFuzzer leaves through exit(), where the target would outlive the managers that it uses.
fuzz::Target* target = nullptr;

}  // namespace

/// Writes the seeds into the corpus folder, when the command line names one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    target = fuzz::MakeTarget().release();

    const std::span arguments(*argv + 1, *argc - 1);
    const auto corpus = std::ranges::find_if(arguments, sys::FolderExists);
    if (corpus == arguments.end()) return 0;
    for (int number = 0; const sys::Bytes& seed : target->Seeds()) {
        sys::WriteFile(fmt::format("{}/seed-{}", *corpus, ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    target->Run({data, size});
    return 0;
}
