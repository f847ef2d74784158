/*
 * Ends the process on a finding and supplies the helpers that build seeds and take inputs apart.
 * Constructing a target begins the console capture, whose handler sends faults to `Require`, the
 * same way out that targets use for their own checks. An abort, unlike an exception, cannot be
 * caught by a target on the way.
 */
#include "support/target.h"

#include <cstdlib>

namespace ombrix::fuzz {
namespace {

/// Nonsense names art and texts that the content lacks, which is no mistake of the code.
bool IsAboutMissingContent(std::string_view fault) {
    return fault.starts_with("missing ") || fault.starts_with("There is no sprite ");
}

void OnConsoleLine(console::Level level, std::string_view text) {
    if (level == console::Level::Fault) Require(IsAboutMissingContent(text), text);
}

}  // namespace

Target::Target() : _console(OnConsoleLine) {}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "finding: {}\n", promise);
    std::abort();
}

u8 TakeByte(sys::ByteView& input) {
    if (input.empty()) return 0;
    const u8 first = input.front();
    // Shortens the caller's view only; the bytes beneath stay as they are.
    input = input.subspan(1);
    return first;
}

sys::Bytes Prefixed(u8 first, sys::ByteView rest) {
    sys::Bytes seed{first};
    seed.insert(seed.end(), rest.begin(), rest.end());
    return seed;
}

sys::Bytes CopyOf(sys::ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

Corpus Texts(std::initializer_list<std::string_view> texts) {
    Corpus corpus;
    // A view made from a plain literal ends before its first zero byte, so `Prefixed` is the way
    // to a seed that starts with 0.
    for (const std::string_view text : texts) corpus.push_back(CopyOf(sys::AsBytes(text)));
    return corpus;
}

}  // namespace ombrix::fuzz
