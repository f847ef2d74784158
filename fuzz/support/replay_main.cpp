#include "host/system/files.h"
#include "support/target.h"

/// Runs a target on the files named, or without any on its seeds, whole and cut in half.
int main(int argc, char** argv) {
    using namespace ombrix;

    const auto target = fuzz::MakeTarget();
    for (const char* file : std::span(argv + 1, argc - 1)) target->Run(sys::ReadFile(file).value());
    if (argc > 1) return 0;

    const fuzz::Corpus seeds = target->Seeds();
    fuzz::Require(!seeds.empty(), "the target has seeds");
    for (const sys::ByteView seed : seeds) {
        target->Run(seed);
        target->Run(seed.first(seed.size() / 2));
    }
}
