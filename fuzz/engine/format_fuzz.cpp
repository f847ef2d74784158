/*
 * Runs arbitrary patterns through `Format` with one fixed list of arguments, and checks that a
 * pattern without braces comes back unchanged.
 */
#include "engine/core/format.h"
#include "engine/storage/storage.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is a pattern, filled with the awkward values of each kind.
class FormatTarget : public Target {
    Corpus Seeds() override {
        // The arguments in `Run` have the indices 0 to 10, so `{10}` names the last of them and
        // `{99}` one that does not exist.
        return Texts(
            {"Need level {0}", "{0:00}:{1:D2} {{braces}}", "{3:F2}M {4:N0} {2:x2} {5:0.##}%", "{8}{9}{10}{99}"});
    }

    void Run(sys::ByteView input) override {
        using Real = std::numeric_limits<double>;
        const std::string_view pattern = sys::AsText(input);
        const std::string text = Format(pattern, 7, INT64_MIN, UINT64_MAX, -0.005f, Real::max(), Real::denorm_min(),
                                        Real::quiet_NaN(), -Real::infinity(), "{0}", true, StorageStatus::Completed);
        if (pattern.find_first_of("{}") == pattern.npos) Require(text == pattern, "plain text stays as it is");
    }
};

OMBRIX_FUZZ_TARGET(FormatTarget)

}  // namespace ombrix::fuzz
