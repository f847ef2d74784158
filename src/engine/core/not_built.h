#pragma once

#include "host/base/log.h"

/// Stands where a call belongs whose target has not been written yet. Each mark warns once.
#define NOT_BUILT(operation)                                                                                     \
    static_cast<void>([] {                                                                                       \
        [[maybe_unused]] static const bool warned = (::ombrix::console::Warning("not built: " operation), true); \
    }())
