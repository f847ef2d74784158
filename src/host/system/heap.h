#pragma once

#include <optional>
#include <string>

namespace ombrix::sys {

/// What `GLIBC_TUNABLES` must say so that the C library puts its heap on huge pages, given what it says now (null when
/// it is unset): the same, with that setting added. Nothing when it sets the heap's pages already, either way, or when
/// the program runs with more rights than its user, which the C library does not let that setting reach.
std::optional<std::string> TunablesWithHugePageHeap(const char* tunables, bool privileged);

/// Starts the program again with its heap on huge pages, unless it runs so already, the environment chose otherwise,
/// or the system cannot; returns only in those cases. Call it first thing in `main`, before any thread or file is
/// open. Thousands of units keep objects all over the heap that each frame reads, and on small pages many of those
/// reads miss the processor's cache of page translations.
void RunWithHugePageHeap(char** argv);

}  // namespace ombrix::sys
