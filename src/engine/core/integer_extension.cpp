#include "engine/core/integer_extension.h"

#include "engine/core/format.h"

namespace ombrix::IntegerExtension {

std::string ToVerison(u64 version) {
    // Versions are build dates, and the year 19 is shown as major version 1.
    constexpr u64 kMajorUnit = 190'000'000'000;
    return Format("{0}.{1:D2}.{2:D2}.{3:D4}", version / kMajorUnit, version / 100'000'000 % 100,
                  version / 1'000'000 % 100, version / 100 % 10'000);
}

}  // namespace ombrix::IntegerExtension
