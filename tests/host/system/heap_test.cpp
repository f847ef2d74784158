#include <gmock/gmock.h>

#include "host/system/heap.h"

namespace ombrix::sys {
namespace {

TEST(Heap, HugePagesAreAddedToTheTunablesUnlessTheyChoseThePagesAlreadyOrCannotChooseThem) {
    const struct {
        const char* tunables;
        bool privileged;
        std::optional<std::string> wanted;
    } cases[] = {
        {nullptr, false, "glibc.malloc.hugetlb=1"},
        {"", false, "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", false, "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", false, std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", false, std::nullopt},
        // The C library drops the setting for a program with more rights, which would then start itself forever.
        {nullptr, true, std::nullopt},
        {"glibc.malloc.arena_max=2", true, std::nullopt},
    };
    for (const auto& [tunables, privileged, wanted] : cases) {
        EXPECT_EQ(TunablesWithHugePageHeap(tunables, privileged), wanted)
            << (tunables ? tunables : "unset") << (privileged ? ", privileged" : "");
    }
}

}  // namespace
}  // namespace ombrix::sys
