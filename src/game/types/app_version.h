#pragma once

#include "host/base/types.h"

namespace ombrix {

/// The client's version, which the resource update compares with the server's.
constexpr u64 kAppVersion = 190617222828;

}  // namespace ombrix
