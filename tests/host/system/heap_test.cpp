#include <gmock/gmock.h>

#include "host/system/heap.h"

namespace ombrix::sys {
namespace {

TEST(Heap, HugePagesAreAddedToTheTunablesUnlessTheyChoseThePagesAlready) {
    const struct {
        const char* tunables;
        std::optional<std::string> wanted;
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
    };
    for (const auto& [tunables, wanted] : cases) {
        EXPECT_EQ(TunablesWithHugePageHeap(tunables), wanted) << (tunables ? tunables : "unset");
    }
}

}  // namespace
}  // namespace ombrix::sys
