#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/byte_array.h"

// Literal bytes in tests are written as "0A FF 01".
namespace ombrix {

/// Blanks are ignored; anything else that is not a pair of hexadecimal digits throws.
std::vector<u8> FromHex(std::string_view hex);

/// Upper-case pairs with a blank between them.
std::string Hex(std::span<const u8> bytes);

inline std::string Hex(const ByteArray& bytes) {
    return Hex(bytes.bytes());
}

}  // namespace ombrix
