/*
 * Names the byte containers and views text as bytes or back without copying, so a view lasts only
 * as long as the data behind it.
 */
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/base/types.h"

namespace ombrix::sys {

using Bytes = std::vector<u8>;
using ByteView = std::span<const u8>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace ombrix::sys
