#pragma once

#include <span>
#include <vector>

#include "host/base/types.h"

namespace ombrix {

/// A piece of encoded voice. Its byte form is the data's length (i32), `samples`, then the data.
struct OmbrixVoiceFrame {
    u16 samples = 0;
    std::vector<u8> encodedData;

    std::vector<u8> ToByteArray() const;
    /// False, with nothing changed, when the header is cut short or gives a length that `source` does not hold.
    [[nodiscard]] bool LoadFrom(std::span<const u8> source);
};

}  // namespace ombrix
