#include "host/system/heap.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace ombrix::sys {
namespace {

constexpr std::string_view kHeapPages = "glibc.malloc.hugetlb";
/// Asks for huge pages where the system has them to give, and ordinary pages elsewhere.
constexpr std::string_view kTransparentHugePages = "glibc.malloc.hugetlb=1";

}  // namespace

std::optional<std::string> TunablesWithHugePageHeap(const char* tunables, bool privileged) {
    if (privileged) return std::nullopt;
    const std::string_view current = tunables == nullptr ? std::string_view() : tunables;
    if (current.find(kHeapPages) != std::string_view::npos) return std::nullopt;
    std::string wanted(current);
    if (!wanted.empty()) wanted += ':';
    wanted += kTransparentHugePages;
    return wanted;
}

void RunWithHugePageHeap(char** argv) {
#ifdef __GLIBC__
    const char* const before = std::getenv("GLIBC_TUNABLES");
    const std::optional<std::string> tunables = TunablesWithHugePageHeap(before, getauxval(AT_SECURE) != 0);
    if (!tunables) return;
    // The program's own path: started through the link in /proc, the process would be called "exe".
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    const std::optional<std::string> kept = before == nullptr ? std::nullopt : std::optional<std::string>(before);
    if (setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
    execv(program.c_str(), argv);
    // Where the program cannot start itself again, it runs on as it is, in the environment it was given.
    if (kept) {
        setenv("GLIBC_TUNABLES", kept->c_str(), 1);
    } else {
        unsetenv("GLIBC_TUNABLES");
    }
#else
    (void)argv;
#endif
}

}  // namespace ombrix::sys
