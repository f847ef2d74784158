#pragma once

#include <atomic>

#include "host/base/types.h"

namespace ombrix {

/// One id counter per tag type: 1, 2, 3, ... for the whole run.
template <class Tag>
class OmbrixGUID {
public:
    static constexpr u32 invalidGUID = 0;

    static u32 Build() { return ++_guidNumber; }

private:
    // Atomic because table rows, and the time rules in them, are also built on a worker.
    static inline std::atomic<u32> _guidNumber{invalidGUID};
};

}  // namespace ombrix
